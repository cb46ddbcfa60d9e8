// The cost of the help screen: one scroll step (compose the frame from 100
// lines over the gradient and copy it to the visible surface), and the
// processor share of an open help screen ticking on its real timer.

#include <benchmark/benchmark.h>

#include "support/OffscreenMain.h"
#include "support/TestPeer.h"
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "screens/HelpScreen.h"

namespace {

constexpr int kLines = 100;

// A program folder whose Help.txt holds 100 lines: the shipped help text,
// started again from its top when it runs out.
std::filesystem::path writeHelpFolder()
{
    std::ifstream shipped(std::filesystem::path(KWIBO_SOURCE_DIR) / "assets" / "Data" / "Help.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(shipped, line);)
        lines.push_back(line + "\n");
    if (lines.empty())
        lines.push_back("Klik op de dieren die je zag en daarna op Juist ?\r\n");

    const auto folder = std::filesystem::temp_directory_path() / "kwibo-help-bench";
    std::filesystem::create_directories(folder / "Data");
    std::ofstream help(folder / "Data" / "Help.txt", std::ios::binary);
    for (int i = 0; i < kLines; ++i)
        help << lines[i % lines.size()];
    return folder;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void HelpTick(benchmark::State& state)
{
    const kwibo::RuntimeFolders folders(writeHelpFolder());
    kwibo::Warnings warnings;
    kwibo::HelpScreen* help = kwibo::openHelpScreen(folders, warnings);
    kwibo::TestPeer::tmrVeld(*help).stop();
    for (auto _ : state) {
        // Lines 34 to 50 lie in the buffer; the rest are drawn all the same and clipped.
        kwibo::TestPeer::ScrollOffset(*help) = -600;
        kwibo::TestPeer::on_tmrVeld_timeout(*help);
    }
    state.counters["lines"] = static_cast<double>(kwibo::TestPeer::HelpLines(*help).size());
    kwibo::closeHelpScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(HelpTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenHelpScreenFor20Seconds(benchmark::State& state)
{
    const kwibo::RuntimeFolders folders(writeHelpFolder());
    kwibo::Warnings warnings;
    for (auto _ : state) {
        // Start with the window full of text, as it is for most of a pass.
        kwibo::TestPeer::ScrollOffset(*kwibo::openHelpScreen(folders, warnings)) = 0;
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(20), &loop, &QEventLoop::quit);
        const double before = processorSeconds();
        loop.exec();
        state.counters["cpu_percent"] = (processorSeconds() - before) / 20.0 * 100.0;
        kwibo::closeHelpScreens();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(OpenHelpScreenFor20Seconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
