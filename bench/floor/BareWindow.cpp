// The floor for start-up and memory figures: a bare Qt Widgets window.
//
//   bare_window [--with-text]
//
// With --with-text the window holds one line of text, sized to it before the
// window shows, as a splash's labels are: its start includes reading the font
// configuration and finding a font, which a window without text never does
// before it shows.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(433, 339);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        auto* text = new QLabel(QStringLiteral("Freeware : gratis, en vrij door te geven."), &window);
        text->setFont(QFont(QStringLiteral("Arial"), 12));
        text->adjustSize();
    }
    window.show();
    return app.exec();
}
