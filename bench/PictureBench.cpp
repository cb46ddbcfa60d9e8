// A parent's own picture: a 6000 x 4000 PNG of noise as animal dier0.gif of
// exercise 1, in a program folder of the run's own. Measured:
//  - NameBoxComes: creating and showing the screen, after which the name box opens;
//  - FirstTurnAfterNameBox: "Starten" after 1.5 s in the name box (the event
//    loop runs meanwhile, as it does while a child types);
//  - FirstTurnAtOnce: "Starten" at once after the screen shows (the worst case);
//  - LaterTurn and Relayout: the next turns, and a relayout to a size not seen before.
// Every first-turn iteration puts a freshly written copy of the picture in
// place, so nothing decoded earlier can be used again.
// MemoryAfter300Sizes (committed pictures): resident memory after one turn,
// at the largest of 300 distinct window sizes that follow, and back at the
// first size; run it on its own (--benchmark_filter) so the figures are this
// process's alone.

#include <benchmark/benchmark.h>

#include "support/OffscreenMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "base/RuntimeFolders.h"
#include "game/Game.h"
#include "screens/ExerciseScreen.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::temp_directory_path() / ("kwibo-picture-bench-" + std::to_string(::getpid()));

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

fs::path noisePicture(int variant)
{
    return kFolder / ("noise" + std::to_string(variant) + ".png");
}

void writeNoisePictures()
{
    for (int variant = 0; variant < 2; ++variant) {
        QImage noise(6000, 4000, QImage::Format_RGB32);
        QRandomGenerator random(static_cast<quint32>(variant + 1));
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate() | 0xFF000000u;
        }
        noise.save(QString::fromStdString(noisePicture(variant).string()), "PNG");
    }
}

// A program folder with the committed pictures and sounds, dier0.gif replaced
// by the noise picture when `withNoise` is set.
void makeProgramFolder()
{
    fs::remove_all(kFolder);
    fs::create_directories(kFolder / "Data");
    fs::copy(fs::path(KWIBO_SOURCE_DIR) / "assets" / "Beeld", kFolder / "Beeld");
    fs::create_directory_symlink(fs::path(KWIBO_SOURCE_DIR) / "assets" / "Geluid", kFolder / "Geluid");
    writeNoisePictures();
}

void putNoiseInPlace(int variant)
{
    const fs::path animal = kFolder / "Beeld" / "dier0.gif";
    fs::remove(animal);
    fs::copy_file(noisePicture(variant), animal);
}

void restoreAnimal()
{
    fs::copy_file(fs::path(KWIBO_SOURCE_DIR) / "assets" / "Beeld" / "dier0.gif", kFolder / "Beeld" / "dier0.gif",
                  fs::copy_options::overwrite_existing);
}

std::unique_ptr<kwibo::ExerciseScreen> shownScreen(kwibo::Game& game)
{
    std::unique_ptr<kwibo::ExerciseScreen> screen(kwibo::createExerciseScreen(kwibo::exerciseOne(), game));
    screen->resize(1024, 717);
    screen->show();
    QApplication::processEvents();
    return screen;
}

void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

int variantCounter = 0;

void NameBoxComes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        putNoiseInPlace(variantCounter++ % 2);
        state.ResumeTiming();
        kwibo::Game game{kwibo::RuntimeFolders(kFolder)};
        auto screen = shownScreen(game);
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}

void firstTurn(benchmark::State& state, int nameBoxMilliseconds)
{
    double resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        putNoiseInPlace(variantCounter++ % 2);
        kwibo::Game game{kwibo::RuntimeFolders(kFolder)};
        auto screen = shownScreen(game);
        runEventsFor(nameBoxMilliseconds);
        state.ResumeTiming();
        screen->StartTurn();
        state.PauseTiming();
        resident = residentMegabytes();
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
}

void FirstTurnAfterNameBox(benchmark::State& state)
{
    firstTurn(state, 1500);
}

void FirstTurnAtOnce(benchmark::State& state)
{
    firstTurn(state, 0);
}

void LaterTurn(benchmark::State& state)
{
    putNoiseInPlace(variantCounter++ % 2);
    kwibo::Game game{kwibo::RuntimeFolders(kFolder)};
    auto screen = shownScreen(game);
    screen->StartTurn();
    for (auto _ : state)
        screen->StartTurn();
}

void Relayout(benchmark::State& state)
{
    putNoiseInPlace(variantCounter++ % 2);
    kwibo::Game game{kwibo::RuntimeFolders(kFolder)};
    auto screen = shownScreen(game);
    screen->StartTurn();
    int step = 0;
    for (auto _ : state) {
        ++step;
        screen->resize(1024 + 8 * step, 717 + 6 * step);
    }
}

void MemoryAfter300Sizes(benchmark::State& state)
{
    restoreAnimal();
    for (auto _ : state) {
        kwibo::Game game{kwibo::RuntimeFolders(kFolder)};
        auto screen = shownScreen(game);
        screen->StartTurn();
        QApplication::processEvents();
        state.counters["before_MB"] = residentMegabytes();
        // A resize of the shown screen lays it out at once; no events run, so
        // the turn's clock does not end the turn meanwhile.
        for (int i = 1; i <= 300; ++i)
            screen->resize(800 + 4 * i, 560 + 3 * i);
        state.counters["largest_MB"] = residentMegabytes();
        // Back at the first size, where "before" was measured.
        screen->resize(1024, 717);
        state.counters["after_MB"] = residentMegabytes();
        // What the allocator keeps of freed memory is not held by the game.
        malloc_trim(0);
        state.counters["after_trim_MB"] = residentMegabytes();
    }
}

BENCHMARK(NameBoxComes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstTurnAfterNameBox)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstTurnAtOnce)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LaterTurn)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Relayout)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MemoryAfter300Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    const int result = runOffscreenBenchmarks(argc, argv, makeProgramFolder);
    fs::remove_all(kFolder);
    return result;
}
