#include <QApplication>

#include <malloc.h>

#include <vector>

#include "base/RuntimeFolders.h"
#include "game/Game.h"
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

    // The windows carry the menu entry's name, so that the desktop's dock and
    // window switcher tie them to the entry and its icon: on Wayland as the app
    // id, on X11 as the instance half of WM_CLASS, which Qt takes from -name.
    // A -name of the caller's own comes later and wins.
    char desktopEntry[] = "example.lumoki.kwibo";
    char nameOption[] = "-name";
    std::vector<char*> arguments{argv[0], nameOption, desktopEntry};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    // The fonts are looked up on a second thread meanwhile.
    auto fontConfiguration = kwibo::startReadingFontConfiguration();
    QApplication app(argumentCount, arguments.data());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopEntry));
    kwibo::fillFontDatabaseAhead(fontConfiguration);
    kwibo::prepareApplication(app);
    kwibo::Game game(kwibo::RuntimeFolders(kwibo::runningProgramFolder()));
    kwibo::showSplash(game);
    return app.exec();
}
