// Plays many turns of exercise 1 offscreen through the screen's own handlers
// (Starten, the memorising tick, clicks on the grid, "Juist ?" and OK) and
// prints the resident memory every 100 turns, to show whether a long game
// grows. Sound effects are switched off on the settings panel, as a player
// can, so a turn takes milliseconds; the table is saved every turn.
//
//   soak [turns]   (default 1000)

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/RuntimeFolders.h"
#include "game/Game.h"
#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "support/TestPeer.h"

namespace {

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

QWidget* part(const QWidget* screen, const QString& name)
{
    auto* widget = screen->findChild<QWidget*>(name);
    if (!widget) {
        std::fprintf(stderr, "soak: no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return widget;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Presses OK in every result box as soon as it opens.
void answerBoxesWithOk(QTimer& watch)
{
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int turns = argc > 1 ? std::atoi(argv[1]) : 1000;

    // The game's pictures and sounds, and a score file of the run's own.
    const auto folder = std::filesystem::temp_directory_path() / ("kwibo-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Data");
    for (const char* assets : {"Beeld", "Geluid"})
        std::filesystem::create_directory_symlink(std::filesystem::path(KWIBO_SOURCE_DIR) / "assets" / assets,
                                                  folder / assets);

    kwibo::Game game{kwibo::RuntimeFolders(folder)};
    game.PlayerName = QStringLiteral("soak");
    std::unique_ptr<kwibo::ExerciseScreen> screen(kwibo::createExerciseScreen(kwibo::exerciseOne(), game));
    click(part(screen.get(), QStringLiteral("imgInstellen")));
    click(part(screen.get(), QStringLiteral("chkGeluid")));
    click(part(screen.get(), QStringLiteral("cmdInstellen")));
    QTimer watch;
    answerBoxesWithOk(watch);

    std::printf("turn  resident_kB\n%4d  %ld\n", 0, residentKilobytes());
    click(part(screen.get(), QStringLiteral("cmdStarten")));
    for (int turn = 1; turn <= turns; ++turn) {
        kwibo::TestPeer::on_tmrTijd_timeout(*screen);
        const int shown = kwibo::TestPeer::turn(*screen).solution()[0];
        click(part(screen.get(), QStringLiteral("imgDier") + QString::number(shown)));
        click(part(screen.get(), QStringLiteral("imgDier") + QString::number((shown + 1) % 9)));
        // The check starts the next turn when its box is closed.
        click(part(screen.get(), QStringLiteral("cmdControleer")));
        if (turn % 100 == 0) {
            std::printf("%4d  %ld\n", turn, residentKilobytes());
            std::fflush(stdout);
        }
    }
    std::printf("score %d after %d turns\n", kwibo::TestPeer::turn(*screen).Score(), turns);

    screen.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
