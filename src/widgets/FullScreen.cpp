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
    if (window.isFullScreen())
        window.showMaximized();
    else
        window.showFullScreen();
}

}  // namespace kwibo
