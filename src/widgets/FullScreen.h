#pragma once

class QWidget;

namespace kwibo {

// F11 switches the window into full screen, where it has no title bar, so a
// child cannot close it by accident, and back to the state it had before
// (maximised or not). Its layout follows the new size as after any resize.
void addFullScreenKey(QWidget& window);

}  // namespace kwibo
