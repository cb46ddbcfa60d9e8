// The floor for start-up and memory figures: a bare Qt Widgets window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(433, 339);
    window.show();
    return app.exec();
}
