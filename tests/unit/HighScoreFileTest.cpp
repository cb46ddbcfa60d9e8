#include "rules/HighScoreFile.h"

#include "base/ProgramFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

const std::string EmptyRecord = "\"\",0,0\r\n";

std::string repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

class HighScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder.path() / "Data");
        path = folder.path() / "Data" / "scores1.dat";
    }

    static HighScoreTable prefilledTable()
    {
        HighScoreTable table;
        for (int i = 1; i <= 10; ++i) {
            table.HighNames[i] = "old" + std::to_string(i);
            table.HighScores[i] = 50 - i;
            table.HighTypes[i] = 2;
        }
        return table;
    }

    TempFolder folder;
    fs::path path;
};

TEST_F(HighScoreFileTest, PathLiesInTheDataFolderOfTheProgram)
{
    const fs::path before = programFolder();
    setProgramFolder(folder.path());
    EXPECT_EQ(highScoreFilePath(), folder.path() / "Data" / "scores1.dat");
    setProgramFolder(before);
}

TEST_F(HighScoreFileTest, SavesTheExactRecords)
{
    HighScoreTable table;
    table.HighNames[1] = "vriendje";
    table.HighScores[1] = 12;
    table.HighTypes[1] = 1;
    HighScoreFile file(path);
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path), "\"vriendje\",12,1\r\n" + repeat(EmptyRecord, 9));
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(path.string() + ".bak"));
}

TEST_F(HighScoreFileTest, NamesSurviveSaveAndLoad)
{
    HighScoreTable table;
    const std::string names[] = {"Jan, Piet", "  Anna  Bo ", "Zo\xC3\xAB", "Ot\"to", "a,b,c"};
    for (int i = 0; i < 5; ++i) {
        table.HighNames[i + 1] = names[i];
        table.HighScores[i + 1] = 9 - i;
        table.HighTypes[i + 1] = 1 + i % 2;
    }
    HighScoreFile file(path);
    ASSERT_TRUE(file.save(table));
    EXPECT_NE(readFile(path).find("\"Zo\xEB\",7,1\r\n"), std::string::npos) << "Windows-1252 on disk";

    HighScoreTable loaded;
    EXPECT_TRUE(file.load(loaded));
    table.HighNames[4] = "Ot'to";
    EXPECT_EQ(loaded.HighNames, table.HighNames);
    EXPECT_EQ(loaded.HighScores, table.HighScores);
    EXPECT_EQ(loaded.HighTypes, table.HighTypes);
}

TEST_F(HighScoreFileTest, NamesOutsideWindows1252AreSavedAsUtf8)
{
    HighScoreTable table;
    table.HighNames[1] = "Zo\xC3\xAB";
    table.HighNames[2] = "\xC5\x81ukasz";
    HighScoreFile file(path);
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path).substr(0, 9), "\"Zo\xC3\xAB\",0,");
    HighScoreTable loaded;
    file.load(loaded);
    EXPECT_EQ(loaded.HighNames, table.HighNames);
}

TEST_F(HighScoreFileTest, MissingOrEmptyFileLeavesTheEntriesAsTheyWere)
{
    HighScoreFile file(path);
    for (const bool empty : {false, true}) {
        if (empty)
            writeFile(path, "");
        HighScoreTable table = prefilledTable();
        EXPECT_TRUE(file.load(table)) << "empty " << empty;
        EXPECT_EQ(table.HighNames, prefilledTable().HighNames) << "empty " << empty;
        EXPECT_EQ(table.HighScores, prefilledTable().HighScores) << "empty " << empty;
    }
    fs::remove(path);
    ASSERT_TRUE(file.save(HighScoreTable{}));
    EXPECT_EQ(readFile(path), repeat(EmptyRecord, 10));
}

TEST_F(HighScoreFileTest, FewerRecordsFillTheFirstEntries)
{
    writeFile(path, "\"Bo\",8,2\r\n\"Al\",3,1\r\n");
    HighScoreTable table = prefilledTable();
    HighScoreFile file(path);
    EXPECT_TRUE(file.load(table));
    EXPECT_EQ(table.HighNames[1], "Bo");
    EXPECT_EQ(table.HighScores[1], 8);
    EXPECT_EQ(table.HighTypes[1], 2);
    EXPECT_EQ(table.HighNames[2], "Al");
    EXPECT_EQ(table.HighNames[3], "old3");
    EXPECT_EQ(table.HighScores[10], 40);
}

TEST_F(HighScoreFileTest, RecordsPastTheTenthAreIgnoredAndTheOriginalIsKept)
{
    std::string original;
    for (int i = 1; i <= 11; ++i)
        original += "\"p" + std::to_string(i) + "\"," + std::to_string(20 - i) + ",1\r\n";
    writeFile(path, original);
    HighScoreTable table;
    HighScoreFile file(path);
    EXPECT_FALSE(file.load(table));
    EXPECT_EQ(table.HighNames[10], "p10");
    EXPECT_EQ(table.HighScores[10], 10);

    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
    EXPECT_EQ(readFile(path).find("p11"), std::string::npos);
}

TEST_F(HighScoreFileTest, HandEditedLinesAreReadLeniently)
{
    const std::string original =
        "  \"Anna\" , 7 , 1  \n"
        "Bo Peep,5,2\n"
        "this line has no fields\n"
        "\"Cas\",veel,1\r\n"
        "\r\n"
        "\"Dirk\",3,\r\n";
    writeFile(path, original);
    HighScoreTable table = prefilledTable();
    HighScoreFile file(path);
    EXPECT_FALSE(file.load(table));

    const struct { int entry; const char* name; double score; double type; } expected[] = {
        {1, "Anna", 7, 1}, {2, "Bo Peep", 5, 2}, {3, "Cas", 0, 1}, {4, "Dirk", 3, 0}, {5, "old5", 45, 2},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(table.HighNames[e.entry], e.name) << "entry " << e.entry;
        EXPECT_EQ(table.HighScores[e.entry], e.score) << "entry " << e.entry;
        EXPECT_EQ(table.HighTypes[e.entry], e.type) << "entry " << e.entry;
    }

    // The first save keeps the hand edit; later saves of a clean file leave that copy alone.
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
    EXPECT_TRUE(file.load(table));
    table.HighScores[1] = 99;
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
}

TEST_F(HighScoreFileTest, CleanFileMakesNoCopy)
{
    writeFile(path, "\"Bo\",8,2\r\n" + repeat(EmptyRecord, 9));
    HighScoreTable table;
    HighScoreFile file(path);
    EXPECT_TRUE(file.load(table));
    ASSERT_TRUE(file.save(table));
    EXPECT_FALSE(fs::exists(path.string() + ".bak"));
}

TEST_F(HighScoreFileTest, ReadOnlyFolderLeavesTheOldFileIntact)
{
    const std::string original = "\"Bo\",8,2\r\n";
    writeFile(path, original);
    fs::permissions(folder.path() / "Data", fs::perms::owner_read | fs::perms::owner_exec);
    if (::access((folder.path() / "Data").c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with privileges that write into read-only folders";

    HighScoreTable table;
    table.HighScores[1] = 99;
    EXPECT_FALSE(HighScoreFile(path).save(table));
    EXPECT_EQ(readFile(path), original);
}

TEST_F(HighScoreFileTest, FullDiskLeavesTheOldFileIntact)
{
    // The temporary file beside the table leads to /dev/full, where every write
    // fails as on a full disk, whatever the user's privileges.
    const std::string original = "\"Bo\",8,2\r\n";
    writeFile(path, original);
    fs::create_symlink("/dev/full", path.string() + ".tmp");

    HighScoreTable table;
    table.HighScores[1] = 99;
    EXPECT_FALSE(HighScoreFile(path).save(table));
    EXPECT_EQ(readFile(path), original);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".tmp")));
}

}  // namespace
}  // namespace kwibo
