// How exactly the turn's clocks keep time on exercise 1, in real time with
// the event loop running as in the game: the memorising time (6000 ms, from
// the start of a turn until the answer frame opens) and the answer
// countdown's steps (1000 ms each) from its first tick to its third, over
// TURNS turns (default 50). Each turn is checked with "Juist ?" after the
// third tick and its result box closed with Enter, which starts the next
// turn. The first turn starts a second after the screen showed, as after the
// name box. Reports the shortest, median and
// longest of each in milliseconds. Run it on one core too:
//   taskset -c 0 ClockBench
// A turn takes nine seconds: 50 turns are seven and a half minutes.

#include <benchmark/benchmark.h>

#include "support/Controls.h"
#include "support/OffscreenMain.h"
#include "support/TestGame.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include <unistd.h>

#include "screens/ExerciseScreen.h"

namespace {

constexpr int kCountdownTicks = 3;

// A program folder of the benchmark's own, with the game's pictures from the
// source tree, so the checks save their top-10 there and never in a tree.
struct ProgramFolder {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kwibo-clock-bench-" + std::to_string(::getpid()));
    ProgramFolder()
    {
        std::filesystem::create_directories(path / "Data");
        for (const char* folder : {"Beeld", "Geluid"})
            std::filesystem::create_directory_symlink(KWIBO_SOURCE_DIR "/assets/" + std::string(folder), path / folder);
    }
    ~ProgramFolder() { std::filesystem::remove_all(path); }
};

int turnCount()
{
    const char* turns = std::getenv("TURNS");
    return turns ? std::max(1, std::atoi(turns)) : 50;
}

// Hears each tick of a timer as it arrives, before the timer's handlers run:
// the first opening of the answer frame takes its time after the tick.
class TickWatch : public QObject {
public:
    TickWatch(QTimer& timer, std::function<void()> onTick) : onTick_(std::move(onTick)) { timer.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            onTick_();
        return false;
    }

private:
    std::function<void()> onTick_;
};

void reportSpread(benchmark::State& state, const char* name, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters[std::string(name) + "_min_ms"] = ms.front();
    state.counters[std::string(name) + "_median_ms"] = ms[ms.size() / 2];
    state.counters[std::string(name) + "_max_ms"] = ms.back();
}

void TurnClocks(benchmark::State& state)
{
    const ProgramFolder folder;
    kwibo::testing::TestGame game(folder.path);
    std::unique_ptr<kwibo::ExerciseScreen> screen(kwibo::createExerciseScreen(kwibo::exerciseOne(), game));
    screen->resize(1544, 1080);
    screen->show();
    auto* memorising = screen->findChild<QTimer*>(QStringLiteral("tmrTijd"));
    auto* countdown = screen->findChild<QTimer*>(QStringLiteral("tmrTijd2"));
    auto* check = screen->findChild<QAbstractButton*>(QStringLiteral("cmdControleer"));
    if (!memorising || !countdown || !check) {
        state.SkipWithError("the screen has no clocks or no check button");
        return;
    }

    std::vector<double> memorisingMs;
    std::vector<double> stepMs;
    QElapsedTimer clock;
    QEventLoop loop;
    int ticks = 0;
    const TickWatch memorisingTicks(*memorising, [&] {
        memorisingMs.push_back(clock.nsecsElapsed() / 1e6);
        ticks = 0;
    });
    // The countdown starts inside the memorising tick, after this benchmark
    // heard it: its steps count from its own first tick.
    const TickWatch countdownTicks(*countdown, [&] {
        if (ticks++ > 0)
            stepMs.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        if (ticks == kCountdownTicks)
            loop.quit();
    });

    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    screen->StartTurn();
    clock.start();
    for (auto _ : state) {
        loop.exec();
        // The check's result box starts the next turn when it is closed.
        kwibo::testing::answerNextBox();
        check->click();
        clock.start();
    }
    reportSpread(state, "memorising", memorisingMs);
    reportSpread(state, "countdown_step", stepMs);
}

BENCHMARK(TurnClocks)->Iterations(turnCount())->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
