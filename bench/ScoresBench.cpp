// The high-score steps at the end of every turn of an exercise screen: load,
// insert, save (temporary file and rename) and load again, refilling the
// top-10 list each time.

#include <benchmark/benchmark.h>

#include "support/OffscreenMain.h"
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "files/HighScoreFile.h"
#include "game/Game.h"
#include "screens/ScoresScreen.h"

namespace {

// A program folder holding a full score file; removed when the run ends.
class ScoreFolder {
public:
    ScoreFolder()
    {
        std::filesystem::create_directories(path_ / "Data");
        std::ofstream file(path_ / "Data" / "scores1.dat", std::ios::binary);
        for (int i = 1; i <= 10; ++i)
            file << "\"speler " << i << "\"," << 200 - 10 * i << ',' << 1 + i % 2 << "\r\n";
    }
    ~ScoreFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("kwibo-bench-" + std::to_string(::getpid()));
};

void TurnScoreSteps(benchmark::State& state)
{
    ScoreFolder folder;
    kwibo::Game game{kwibo::RuntimeFolders(folder.path())};
    kwibo::HighScoreFile file(folder.path() / "Data" / "scores1.dat", game.warnings);
    kwibo::HighScoreTable table;
    kwibo::ScoresScreen top(game);
    QListWidget& list = *top.lstScores;

    // A running score above the file's best grows every turn, so it enters the
    // table as entry 1 each time and every entry moves down.
    int score = 1000;
    for (auto _ : state) {
        file.load(table);
        kwibo::showScoreLines(list, table);
        std::string name = "Zoë";
        table.InsertScore(name, ++score, 1);
        file.save(table);
        file.load(table);
        kwibo::showScoreLines(list, table);
    }
    if (table.entries[0].score != score || table.entries[0].name != "Zoë")
        state.SkipWithError("the running score did not reach the saved table");
}
BENCHMARK(TurnScoreSteps)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
