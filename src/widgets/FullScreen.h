#pragma once

class QWidget;

namespace kwibo {

// F11 switches the window between maximised and full screen, where it has no
// title bar, so a child cannot close it by accident. Its layout follows the
// new size as after any resize.
void addFullScreenKey(QWidget& window);
void toggleFullScreen(QWidget& window);

}  // namespace kwibo
