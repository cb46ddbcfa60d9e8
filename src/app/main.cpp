#include <QApplication>

#include "screens/Game.h"
#include "screens/Startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kwibo::prepareApplication(app);
    kwibo::Game game;
    kwibo::showSplash(game);
    return app.exec();
}
