// Starting a turn of exercise 1 with the committed animal pictures (their
// sharp PNGs): drawing the numbers, reading the pictures from disk and
// showing the scene, with the screen shown at 800 x 560, 1544 x 1080,
// 3088 x 2160 and 3840 x 2160 (scales 1, 1.93 and 3.86). It must stay well
// inside one frame so the scene appears at once: warm, with the screen's
// picture cache holding the pictures at their sizes (every turn after the
// first), and cold, the first turn of a screen just shown, whose work ahead
// (decoding the pictures from when it is built, making them at the grid's and
// the scene's sizes from when it is shown) has only just started. Also a
// relayout of the shown screen from scale 1 to scale 2. The repetitions are
// the caller's: --benchmark_repetitions=11 gives medians that a busy shared
// machine disturbs less.

#include <benchmark/benchmark.h>

#include "support/OffscreenMain.h"

#include <QApplication>
#include <QRegularExpression>

#include <memory>

#include "base/RuntimeFolders.h"
#include "game/Game.h"
#include "screens/ExerciseScreen.h"
#include "widgets/ImageBox.h"

namespace {

// The game's own pictures and sounds, from the source tree.
kwibo::RuntimeFolders shippedAssets()
{
    return kwibo::RuntimeFolders(KWIBO_SOURCE_DIR "/assets");
}

std::unique_ptr<kwibo::ExerciseScreen> shownScreen(kwibo::Game& game, QSize client)
{
    std::unique_ptr<kwibo::ExerciseScreen> screen(kwibo::createExerciseScreen(kwibo::exerciseOne(), game));
    screen->resize(client);
    screen->show();
    QApplication::processEvents();
    return screen;
}

void StartTurnExerciseOne(benchmark::State& state)
{
    kwibo::Game game(shippedAssets());
    auto screen = shownScreen(game, QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    for (auto _ : state)
        screen->StartTurn();
    for (const kwibo::ImageBox* slot : screen->findChildren<kwibo::ImageBox*>(QRegularExpression("^imgDier\\d$")))
        if (slot->pixmap().isNull())
            state.SkipWithError("an animal picture could not be read");
}

BENCHMARK(StartTurnExerciseOne)
    ->Args({800, 560})
    ->Args({1544, 1080})
    ->Args({3088, 2160})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

// The first turn of a new screen, right after it is shown: the cache takes
// what its workers made since the screen was built and waits for the rest.
void StartFirstTurnColdCache(benchmark::State& state)
{
    const QSize client(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<kwibo::Game>(shippedAssets());
        auto screen = shownScreen(*game, client);
        state.ResumeTiming();
        screen->StartTurn();
        state.PauseTiming();
        // The game too is put away untimed: it closes its audio.
        screen.reset();
        game.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(StartFirstTurnColdCache)
    ->Args({800, 560})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->ReportAggregatesOnly(true);

// One relayout from scale 1 to scale 2 per iteration; the way back is not timed.
void RelayoutOneToTwo(benchmark::State& state)
{
    kwibo::Game game(shippedAssets());
    auto screen = shownScreen(game, {800, 560});
    screen->StartTurn();
    for (auto _ : state) {
        screen->resize(1600, 1120);
        state.PauseTiming();
        screen->resize(800, 560);
        state.ResumeTiming();
    }
}

BENCHMARK(RelayoutOneToTwo)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
