#include "widgets/FullScreen.h"

#include <QShortcut>
#include <QWidget>

namespace kwibo {

void addFullScreenKey(QWidget& window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    key->setObjectName(QStringLiteral("fullScreenKey"));
    QObject::connect(key, &QShortcut::activated, &window, [&window] { toggleFullScreen(window); });
}

void toggleFullScreen(QWidget& window)
{
    // Only the full-screen flag changes, in one new state: a maximised window
    // stays maximised underneath, so leaving full screen is a single step back
    // to it that every window manager and compositor accepts. Going back
    // through showMaximized() left the window unmaximised under some, and made
    // others reject the size of the window in between.
    window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
}

}  // namespace kwibo
