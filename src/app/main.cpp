#include <QApplication>

#include "screens/Game.h"
#include "screens/Services.h"
#include "screens/Startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kwibo::prepareApplication(app);
    kwibo::Game game;
    kwibo::showSplash(game);
    const int status = app.exec();
    // The thank-you screen has shut the audio down already; any other way out
    // of the event loop has not.
    kwibo::shutDownAudio();
    return status;
}
