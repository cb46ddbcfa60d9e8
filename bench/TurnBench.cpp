// Starting a turn of exercise 1 with the committed animal pictures: drawing
// the numbers, reading the pictures from disk and showing the scene. It must
// stay well inside one frame so the scene appears at once.

#include <benchmark/benchmark.h>

#include "support/OffscreenMain.h"

#include <QRegularExpression>

#include <memory>

#include "base/ProgramFolder.h"
#include "screens/ExerciseScreen.h"
#include "widgets/ImageBox.h"

namespace {

void StartTurnExerciseOne(benchmark::State& state)
{
    std::unique_ptr<kwibo::ExerciseScreen> screen(kwibo::createExerciseScreen(kwibo::exerciseOne()));
    for (auto _ : state)
        screen->StartTurn();
    for (const kwibo::ImageBox* slot : screen->findChildren<kwibo::ImageBox*>(QRegularExpression("^imgDier\\d$")))
        if (slot->pixmap().isNull())
            state.SkipWithError("an animal picture could not be read");
}

BENCHMARK(StartTurnExerciseOne)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv, [] { kwibo::setProgramFolder(KWIBO_SOURCE_DIR "/assets"); });
}
