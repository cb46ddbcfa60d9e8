/*
 * Spreads a window over its display and keeps it there. showFillingScreen picks the display,
 * creates the native window and gives it one ScreenFiller, which fills the display again on the
 * window's screenChanged and the display's availableGeometryChanged signals.
 */
#include "widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kwibo {
namespace {

const QString kName = QStringLiteral("screenFiller");

// Keeps a window on the whole available area of its display.
class ScreenFiller : public QObject {
public:
    // The native window must exist before this runs, as its signals are connected here. The filler
    // is a child of the window and dies with it.
    explicit ScreenFiller(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(kName);
        QWindow* handle = window->windowHandle();
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            watch(screen);
            fill();
        });
        watch(handle->screen());
    }

    void fill()
    {
        if (!screen_)
            return;
        window_->setGeometry(screen_->availableGeometry());
        window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    }

private:
    void watch(QScreen* screen)
    {
        // Without this, a size change of the display the window has left would still refill the
        // window.
        if (screen_)
            disconnect(screen_, nullptr, this, nullptr);
        screen_ = screen;
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFiller::fill);
    }

    QWidget* window_;
    // Becomes null when the display is removed, and fill() then does nothing.
    QPointer<QScreen> screen_;
};

}  // namespace

void showFillingScreen(QWidget* window, const QWidget* near)
{
    QScreen* screen = near ? near->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window->setScreen(screen);
    window->winId();  // creates the native window, and its handle, on that display
    // Found by name, so showing the window again does not add a second filler.
    if (!window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        new ScreenFiller(window);
    window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void centreOn(QWidget& window, const QRect& area)
{
    // For an area of 800 x 600 at (0, 0) and a window of 200 x 100, this is (399, 299) - (99, 49)
    // = (300, 250).
    window.move(area.center() - window.rect().center());
}

}  // namespace kwibo
