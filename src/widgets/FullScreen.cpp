#include "widgets/FullScreen.h"

#include <QRect>
#include <QShortcut>
#include <QWidget>

namespace kwibo {

void addFullScreenKey(QWidget& window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    key->setObjectName(QStringLiteral("fullScreenKey"));
    // Into full screen only the full-screen flag changes, so that a maximised
    // window stays maximised underneath and leaving is one step back to it,
    // which every window manager and compositor accepts. Some window managers
    // drop the maximised flag while the window fills the screen and then
    // refuse to maximise a window without a maximise button: the window asks
    // for its place and size from before, and to be maximised again.
    QObject::connect(key, &QShortcut::activated, &window,
                     [&window, stateBefore = Qt::WindowStates(), placeBefore = QRect()]() mutable {
                         const Qt::WindowStates now = window.windowState();
                         if (!(now & Qt::WindowFullScreen)) {
                             stateBefore = now;
                             placeBefore = window.geometry();
                             window.setWindowState(now | Qt::WindowFullScreen);
                             return;
                         }
                         window.setWindowState(now & ~Qt::WindowFullScreen);
                         if ((stateBefore & Qt::WindowMaximized) && !window.isMaximized()) {
                             window.setGeometry(placeBefore);
                             window.setWindowState(stateBefore);
                         }
                     });
}

}  // namespace kwibo
