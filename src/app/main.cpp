#include <QApplication>

#include <malloc.h>

#include "base/RuntimeFolders.h"
#include "screens/Game.h"
#include "screens/Startup.h"
#include "widgets/FontWarmUp.h"

int main(int argc, char* argv[])
{
    // Large blocks (decoded pictures, the synthesiser's samples, sound
    // buffers) are mapped from the system one by one and given back when
    // freed. Left to itself, the C library raises this bound after the first
    // large block is freed and then carves the next ones from the heap, whose
    // pages it keeps after they are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // One heap for every thread: the few worker threads (picture decoding,
    // fonts, audio) would each keep an arena of their own with what they
    // freed, about a megabyte in all.
    mallopt(M_ARENA_MAX, 1);

    // The fonts are looked up on a second thread meanwhile.
    auto fontConfiguration = kwibo::startReadingFontConfiguration();
    QApplication app(argc, argv);
    kwibo::fillFontDatabaseAhead(fontConfiguration);
    kwibo::prepareApplication(app);
    kwibo::Game game(kwibo::RuntimeFolders(kwibo::runningProgramFolder()));
    kwibo::showSplash(game);
    return app.exec();
}
