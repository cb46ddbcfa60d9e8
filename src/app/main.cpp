#include <QApplication>

#include "screens/Startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kwibo::prepareApplication(app);
    kwibo::showSplash();
    return app.exec();
}
