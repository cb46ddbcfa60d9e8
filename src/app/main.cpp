#include <QApplication>

#include "base/RuntimeFolders.h"
#include "screens/Game.h"
#include "screens/Startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kwibo::prepareApplication(app);
    kwibo::Game game(kwibo::RuntimeFolders(kwibo::runningProgramFolder()));
    kwibo::showSplash(game);
    return app.exec();
}
