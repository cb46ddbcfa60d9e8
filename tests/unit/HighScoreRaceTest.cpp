// Two copies of the game finishing turns into one table at the same moments,
// and a third copy reading it meanwhile: each copy runs in its own process
// with its own file handles, as two windows or two children on one account do.

#include "files/HighScoreFile.h"

#include "base/FileBytes.h"
#include "base/TextEncoding.h"
#include "base/Warnings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

constexpr int kSavesPerCopy = 300;

// What the saves say the table must be: every record saved so far, entered
// in the order of the saves. Each copy appends "score name" to this log right
// after its save, while it still holds the lock.
HighScoreTable tableOfTheLog(const fs::path& log)
{
    HighScoreTable table;
    std::ifstream in(log);
    double score = 0;
    for (std::string name; in >> score >> name;)
        table.InsertScore(name, score, 1);
    return table;
}

bool sameRecords(const HighScoreTable& a, const HighScoreTable& b)
{
    return a.entries == b.entries;
}

void writeCounts(const fs::path& file, int first, int second)
{
    std::ofstream(file) << first << ' ' << second << '\n';
}

std::pair<int, int> readCounts(const fs::path& file)
{
    std::ifstream in(file);
    int first = -1;
    int second = -1;
    in >> first >> second;
    return {first, second};
}

// One copy of the game: the check's load, insert and save under the table's
// lock, kSavesPerCopy times. Counts the saves that failed and the loads that
// did not hold every record saved before.
[[noreturn]] void runWriter(const fs::path& table, const fs::path& log, int copy, const fs::path& counts)
{
    Warnings warnings;
    HighScoreFile file(table, warnings);
    int failedSaves = 0;
    int staleLoads = 0;
    for (int i = 0; i < kSavesPerCopy; ++i) {
        const auto lock = file.lock();
        HighScoreTable loaded;
        file.load(loaded);
        if (!sameRecords(loaded, tableOfTheLog(log)))
            ++staleLoads;
        const double score = 2 * i + copy + 1;
        std::string name = "copy" + std::to_string(copy) + "-" + std::to_string(i);
        loaded.InsertScore(name, score, 1);
        if (file.save(loaded))
            std::ofstream(log, std::ios::app) << score << ' ' << name << '\n';
        else
            ++failedSaves;
    }
    writeCounts(counts, failedSaves, staleLoads);
    std::fflush(nullptr);
    ::_exit(0);
}

// A copy that shows the top-10 list: reads the table, without any lock, until
// the writers are done. Counts the reads and those that were not a whole
// table of ten clean records.
[[noreturn]] void runReader(const fs::path& table, const fs::path& done, const fs::path& counts)
{
    int reads = 0;
    int brokenReads = 0;
    while (!fs::exists(done)) {
        const auto head = readFileHead(table, kMaxHighScoreFileBytes);
        HighScoreTable loaded;
        const HighScoreReadResult result = head ? readHighScoreRecords(decodeText(head->bytes), loaded)
                                                : HighScoreReadResult{0, false};
        ++reads;
        if (!result.clean || result.recordsRead != HighScoreTable::kEntryCount)
            ++brokenReads;
    }
    writeCounts(counts, reads, brokenReads);
    std::fflush(nullptr);
    ::_exit(0);
}

bool exitedCleanly(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HighScoreRace, TwoCopiesSavingAtOnceKeepEveryRecordAndReadersSeeWholeTables)
{
    TempFolder folder;
    Warnings warnings;
    const fs::path table = folder.path() / "Data" / "scores1.dat";
    const fs::path log = folder.path() / "saved.log";
    const fs::path done = folder.path() / "done";
    fs::create_directories(table.parent_path());
    ASSERT_TRUE(HighScoreFile(table, warnings).save(HighScoreTable{}));
    std::ofstream(log).flush();

    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0)
        runReader(table, done, folder.path() / "reader.counts");
    std::vector<pid_t> writers;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            runWriter(table, log, copy, folder.path() / ("writer" + std::to_string(copy) + ".counts"));
        writers.push_back(writer);
    }
    for (const pid_t writer : writers)
        EXPECT_TRUE(exitedCleanly(writer));
    std::ofstream(done).flush();
    EXPECT_TRUE(exitedCleanly(reader));

    for (int copy = 0; copy < 2; ++copy) {
        const auto [failedSaves, staleLoads] = readCounts(folder.path() / ("writer" + std::to_string(copy) + ".counts"));
        EXPECT_EQ(failedSaves, 0) << "copy " << copy << ": saves that failed";
        EXPECT_EQ(staleLoads, 0) << "copy " << copy << ": loads that missed a record saved before";
    }
    const auto [reads, brokenReads] = readCounts(folder.path() / "reader.counts");
    EXPECT_GT(reads, 0);
    EXPECT_EQ(brokenReads, 0) << "of " << reads << " reads";

    // Each copy's five newest records are the ten best; none may be missing.
    HighScoreTable final;
    EXPECT_TRUE(HighScoreFile(table, warnings).load(final));
    const HighScoreTable expected = tableOfTheLog(log);
    EXPECT_EQ(final.entries, expected.entries);
    EXPECT_EQ(final.entries[0].score, 2 * kSavesPerCopy);
    EXPECT_EQ(final.entries[9].score, 2 * kSavesPerCopy - 9);
    std::ifstream in(log);
    std::stringstream logText;
    logText << in.rdbuf();
    const std::string text = logText.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * kSavesPerCopy) << "saves recorded";
}

}  // namespace
}  // namespace kwibo
