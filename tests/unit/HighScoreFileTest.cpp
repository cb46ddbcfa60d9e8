/*
 * Checks the score table on its way to disk and back: the text of the records, the choice of how
 * to save, and real files in a temporary folder. A load fills a table and returns false when the
 * file held something that a save would lose or change; the save that follows then keeps the old
 * bytes in a .bak file. Tests that expect such a copy therefore load and save through one
 * HighScoreFile. Other tests save without a load and look at what else the folder holds
 * afterwards, as a save must leave no temporary file behind. Cases that root's privileges would
 * spoil are skipped, or rest on limits that bind root too.
 */
#include "files/HighScoreFile.h"

#include "base/FileBytes.h"
#include "base/RuntimeFolders.h"
#include "base/ScoreFileLocation.h"
#include "base/Warnings.h"
#include "base/TextEncoding.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::FileSizeLimit;
using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

// What an entry that nobody has filled looks like on disk. A saved table has ten records, so the
// tests fill up their expected files with this one.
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
    // Makes the folder but not the file, so each test starts without a table and writes the one it
    // needs.
    void SetUp() override
    {
        fs::create_directories(folder.path() / "Data");
        path = folder.path() / "Data" / "scores1.dat";
    }

    // Names old1 to old10 with the scores 49 down to 40. The tests load over this table to see
    // which entries a file has replaced and which still hold what they held.
    static HighScoreTable prefilledTable()
    {
        HighScoreTable table;
        for (int i = 0; i < 10; ++i)
            table.entries[i] = {"old" + std::to_string(i + 1), 49.0 - i, 2};
        return table;
    }

    TempFolder folder;
    fs::path path;
    Warnings warnings;
};

TEST_F(HighScoreFileTest, PathLiesInTheDataFolderOfTheProgram)
{
    EXPECT_EQ(scoreFilePath(RuntimeFolders(folder.path()), warnings), folder.path() / "Data" / "scores1.dat");
}

TEST_F(HighScoreFileTest, SavesTheExactRecords)
{
    HighScoreTable table;
    table.entries[0].name = "vriendje";
    table.entries[0].score = 12;
    table.entries[0].exercise = 1;
    HighScoreFile file(path, warnings);
    ASSERT_TRUE(file.save(table));
    // Scores and exercises are held as floating-point numbers, but whole values are written
    // without a decimal point.
    EXPECT_EQ(readFile(path), "\"vriendje\",12,1\r\n" + repeat(EmptyRecord, 9));
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file left beside the table";
    EXPECT_FALSE(fs::exists(path.string() + ".bak"));
}

TEST_F(HighScoreFileTest, NamesSurviveSaveAndLoad)
{
    HighScoreTable table;
    // Names that could upset the format: commas that look like field ends, blanks at both ends, an
    // accent and a quotation mark.
    const std::string names[] = {"Jan, Piet", "  Anna  Bo ", "Zo\xC3\xAB", "Ot\"to", "a,b,c"};
    for (int i = 0; i < 5; ++i) {
        // The scores run down from 9 to 5, so the ordering done by the load leaves the entries in
        // their places and the tables can be compared whole.
        table.entries[i] = {names[i], 9.0 - i, 1.0 + i % 2};
    }
    HighScoreFile file(path, warnings);
    ASSERT_TRUE(file.save(table));
    EXPECT_NE(readFile(path).find("\"Zo\xEB\",7,1\r\n"), std::string::npos) << "Windows-1252 on disk";

    HighScoreTable loaded;
    EXPECT_TRUE(file.load(loaded));
    // A double quote would end the quoted field too early, so the save turns it into a single one.
    // It is the one change expected in the round trip.
    table.entries[3].name = "Ot'to";
    EXPECT_EQ(loaded.entries, table.entries);
}

TEST_F(HighScoreFileTest, NamesOutsideWindows1252AreSavedAsUtf8)
{
    HighScoreTable table;
    table.entries[0].name = "Zo\xC3\xAB";
    // The first letter does not exist in Windows-1252. One such name puts the whole file into
    // UTF-8, which is why the accent in the entry before it also takes two bytes in the check
    // below.
    table.entries[1].name = "\xC5\x81ukasz";
    HighScoreFile file(path, warnings);
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path).substr(0, 9), "\"Zo\xC3\xAB\",0,");
    HighScoreTable loaded;
    file.load(loaded);
    EXPECT_EQ(loaded.entries, table.entries);
}

TEST_F(HighScoreFileTest, MissingOrEmptyFileLeavesTheEntriesAsTheyWere)
{
    HighScoreFile file(path, warnings);
    // The file is missing in the first round and empty in the second. Neither counts as a damaged
    // table: the load returns true and touches nothing.
    for (const bool empty : {false, true}) {
        if (empty)
            writeFile(path, "");
        HighScoreTable table = prefilledTable();
        EXPECT_TRUE(file.load(table)) << "empty " << empty;
        EXPECT_EQ(table.entries, prefilledTable().entries) << "empty " << empty;
    }
    fs::remove(path);
    ASSERT_TRUE(file.save(HighScoreTable{}));
    EXPECT_EQ(readFile(path), repeat(EmptyRecord, 10));
}

TEST_F(HighScoreFileTest, FewerRecordsFillTheFirstEntries)
{
    writeFile(path, "\"Bo\",8,2\r\n\"Al\",3,1\r\n");
    HighScoreTable table = prefilledTable();
    HighScoreFile file(path, warnings);
    EXPECT_TRUE(file.load(table));
    EXPECT_EQ(table.entries[0].name, "Bo");
    EXPECT_EQ(table.entries[0].score, 8);
    EXPECT_EQ(table.entries[0].exercise, 2);
    EXPECT_EQ(table.entries[1].name, "Al");
    // The file has two records, so the third entry stays, although its 47 points are more than
    // either of them. Only the records read are put in order, not the table as a whole.
    EXPECT_EQ(table.entries[2].name, "old3");
    EXPECT_EQ(table.entries[9].score, 40);
}

TEST_F(HighScoreFileTest, RecordsPastTheTenthAreIgnoredAndTheOriginalIsKept)
{
    std::string original;
    // Eleven records with the scores 19 down to 9. The tenth, with 10 points, is the last that
    // fits.
    for (int i = 1; i <= 11; ++i)
        original += "\"p" + std::to_string(i) + "\"," + std::to_string(20 - i) + ",1\r\n";
    writeFile(path, original);
    HighScoreTable table;
    HighScoreFile file(path, warnings);
    // False because a save would lose the eleventh record; this is what makes the save below keep
    // a copy.
    EXPECT_FALSE(file.load(table));
    EXPECT_EQ(table.entries[9].name, "p10");
    EXPECT_EQ(table.entries[9].score, 10);

    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
    EXPECT_EQ(readFile(path).find("p11"), std::string::npos);
}

TEST_F(HighScoreFileTest, HandEditedLinesAreReadLeniently)
{
    // Each line bends the format in its own way: blanks around the fields, a name without quotes,
    // no comma at all, a word where the score belongs, nothing on the line, and an empty last
    // field. The third and the empty line are passed over; a field that is no number counts as 0.
    const std::string original =
        "  \"Anna\" , 7 , 1  \n"
        "Bo Peep,5,2\n"
        "this line has no fields\n"
        "\"Cas\",veel,1\r\n"
        "\r\n"
        "\"Dirk\",3,\r\n";
    writeFile(path, original);
    HighScoreTable table = prefilledTable();
    HighScoreFile file(path, warnings);
    EXPECT_FALSE(file.load(table));

    // Ordered by score, as every table is when it is read.
    const struct { int place; const char* name; double score; double type; } expected[] = {
        {1, "Anna", 7, 1}, {2, "Bo Peep", 5, 2}, {3, "Dirk", 3, 0}, {4, "Cas", 0, 1}, {5, "old5", 45, 2},
    };
    // Four records are read, and Dirk with 3 points moves ahead of Cas, whose score counts as 0.
    // The fifth entry shows that the rest of the table was left as it was.
    for (const auto& e : expected) {
        const HighScoreEntry& entry = table.entries[e.place - 1];
        EXPECT_EQ(entry.name, e.name) << "place " << e.place;
        EXPECT_EQ(entry.score, e.score) << "place " << e.place;
        EXPECT_EQ(entry.exercise, e.type) << "place " << e.place;
    }

    // The first save keeps the hand edit; later saves of a clean file leave that copy alone.
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
    // The file now has the form in which the program writes it, so the load finds nothing to keep.
    // If the next save made a copy all the same, it would write over the hand-edited text in the
    // .bak file.
    EXPECT_TRUE(file.load(table));
    table.entries[0].score = 99;
    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
}

TEST_F(HighScoreFileTest, CleanFileMakesNoCopy)
{
    // Ten records, just as a save writes them; nothing would be lost, so no copy is due.
    writeFile(path, "\"Bo\",8,2\r\n" + repeat(EmptyRecord, 9));
    HighScoreTable table;
    HighScoreFile file(path, warnings);
    EXPECT_TRUE(file.load(table));
    ASSERT_TRUE(file.save(table));
    EXPECT_FALSE(fs::exists(path.string() + ".bak"));
}

TEST_F(HighScoreFileTest, ReadOnlyFolderWithoutAFileGetsNone)
{
    fs::permissions(folder.path() / "Data", fs::perms::owner_read | fs::perms::owner_exec);
    // Asked after the bits are taken away. Root can still write here, and then the save would
    // rightly succeed.
    if (mayWrite(folder.path() / "Data"))
        GTEST_SKIP() << "running with privileges that write into read-only folders";

    EXPECT_FALSE(HighScoreFile(path, warnings).save(HighScoreTable{}));
    EXPECT_FALSE(fs::exists(path));
}

TEST(HighScoreRecords, EveryNameIsOneRecordThatReadsBackAsOne)
{
    const std::string longName(300, 'n');
    // Each control character gives one blank, so CR LF gives two, and a blank at the end of a name
    // stays. The last two names try to smuggle in a record with 99 points: their line breaks
    // become blanks and their double quotes single ones, so all of it stays inside one quoted
    // name.
    const struct { const char* what; std::string name; std::string stored; } cases[] = {
        {"CR", "ab\rcd", "ab cd"},
        {"LF", "ab\ncd\n", "ab cd "},
        {"CR LF", "ab\r\ncd", "ab  cd"},
        {"tab", "ab\tcd", "ab cd"},
        {"line separator", "ab\xE2\x80\xA8" "cd", "ab cd"},
        {"300 characters", longName, longName.substr(0, 255)},
        {"right-to-left", "\xD7\xA9\xD7\xA8\xD7\x94 \xD8\xB9\xD9\x84\xD9\x8A", "\xD7\xA9\xD7\xA8\xD7\x94 \xD8\xB9\xD9\x84\xD9\x8A"},
        {"forged record", "A\nX,99,1\nB", "A X,99,1 B"},
        {"forged quoted record", "A\"\r\n\"X\",99,1\r\n\"B", "A'  'X',99,1  'B"},
    };
    for (const auto& c : cases) {
        HighScoreTable table;
        table.entries[0].name = c.name;
        table.entries[0].score = 7;
        table.entries[0].exercise = 1;
        table.entries[1].name = "Bo";
        table.entries[1].score = 5;
        table.entries[1].exercise = 2;
        const std::string bytes = formatHighScoreRecords(table);
        // Ten line ends for ten entries: a break left inside a name would make it eleven.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 10) << c.what;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 10) << c.what;
        EXPECT_EQ(bytes.find('\t'), std::string::npos) << c.what;

        HighScoreTable loaded;
        // The bytes go through decodeText first because the writer chooses between Windows-1252
        // and UTF-8 by the names, while the reader takes decoded text.
        const HighScoreReadResult result = readHighScoreRecords(decodeText(bytes), loaded);
        // What the writer makes must count as clean, or each save would ask for a copy of the
        // program's own file.
        EXPECT_TRUE(result.clean) << c.what;
        EXPECT_EQ(result.recordsRead, 10) << c.what;
        EXPECT_EQ(loaded.entries[0].name, c.stored) << c.what;
        EXPECT_EQ(loaded.entries[0].score, 7) << c.what;
        EXPECT_EQ(loaded.entries[1].name, "Bo") << c.what;
        EXPECT_EQ(loaded.entries[1].score, 5) << c.what;
        EXPECT_EQ(loaded.entries[2].score, 0) << c.what;
    }
}

TEST(HighScoreRecords, RecordsAreReadHighestFirstWithEqualScoresInFileOrder)
{
    // In the second case B and D have 5 points and A, C and E have 3: each group keeps the order
    // of the file. The file has no sixth record, so the sixth name is the one the table held
    // before.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> names;  // entries from 1 on; past the records they keep what they held
    } cases[] = {
        {"ascending 0 to 9", "\"Op0\",0,1\r\n\"Op1\",1,1\r\n\"Op2\",2,1\r\n\"Op3\",3,1\r\n\"Op4\",4,1\r\n"
                             "\"Op5\",5,1\r\n\"Op6\",6,1\r\n\"Op7\",7,1\r\n\"Op8\",8,1\r\n\"Op9\",9,1\r\n",
         {"Op9", "Op8", "Op7", "Op6", "Op5", "Op4", "Op3", "Op2", "Op1", "Op0"}},
        {"ties keep their order", "\"A\",3,1\r\n\"B\",5,1\r\n\"C\",3,2\r\n\"D\",5,2\r\n\"E\",3,1\r\n",
         {"B", "D", "A", "C", "E", "old6"}},
        {"highest first already", "\"A\",9,1\r\n\"B\",9,1\r\n\"C\",2,1\r\n", {"A", "B", "C", "old4"}},
    };
    for (const auto& c : cases) {
        HighScoreTable table;
        for (int i = 0; i < 10; ++i)
            table.entries[i].name = "old" + std::to_string(i + 1);
        readHighScoreRecords(c.text, table);
        std::vector<std::string> names;
        // Goes only as far as the case lists names; the entries beyond are not checked.
        for (std::size_t i = 0; i < c.names.size(); ++i)
            names.push_back(table.entries[i].name);
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(HighScoreRecords, ScoresNoGameCanMakeAreBroughtWithinRange)
{
    // The scores allowed run from 0 to 2147483647, both ends included. 2147483648 is one too many
    // and becomes the highest; -5 becomes 0. A score brought within range makes the record unclean
    // as well, since a save would write another number than the file holds.
    const struct { const char* field; double score; bool inRange; } cases[] = {
        {"2147483647", 2147483647, true}, {"0", 0, true}, {"2147483648", 2147483647, false},
        {"1e20", 2147483647, false}, {"1e308", 2147483647, false}, {"-1e300", 0, false}, {"-5", 0, false},
    };
    for (const auto& c : cases) {
        HighScoreTable table;
        const HighScoreReadResult result =
            readHighScoreRecords("\"Anna\"," + std::string(c.field) + ",1\r\n", table);
        EXPECT_EQ(table.entries[0].score, c.score) << c.field;
        EXPECT_EQ(result.scoresInRange, c.inRange) << c.field;
        EXPECT_EQ(result.clean, c.inRange) << c.field;
    }
}

TEST(HighScoreRecords, ReaderKeepsAtMost255CharactersOfAName)
{
    HighScoreTable table;
    // Text that no save wrote, so the reader has to cut the name and clear the tab by itself. The
    // second name has no quotes and gets the same treatment.
    readHighScoreRecords("\"" + std::string(1000, 'x') + "\",5,1\r\nloose\tname,3,2\r\n", table);
    EXPECT_EQ(table.entries[0].name, std::string(255, 'x'));
    EXPECT_EQ(table.entries[0].score, 5);
    EXPECT_EQ(table.entries[1].name, "loose name");
}

TEST_F(HighScoreFileTest, TableLargerThan64KiBIsReadUpToTheBoundWithOneWarning)
{
    std::string records;
    for (int i = 1; i <= 10; ++i)
        records += "\"p" + std::to_string(i) + "\"," + std::to_string(20 - i) + ",1\r\n";
    std::string original = records;
    // The ten good records come first, well within 64 KiB. The filler lines of 1008 bytes then
    // take the file past 100 KiB, so the bound falls among them.
    while (original.size() < 100 * 1024)
        original += "\"" + std::string(1000, 'z') + "\",1,1\r\n";
    writeFile(path, original);

    // Made here because the text captured further down has the same name as the fixture's Warnings
    // object and hides it from there on.
    HighScoreFile file(path, warnings);
    HighScoreTable table;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.load(table));
    // A second load through the same object: the result is false again, but the message is not
    // repeated.
    EXPECT_FALSE(file.load(table));
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("scores1.dat"), std::string::npos) << warnings;
    EXPECT_EQ(table.entries[9].name, "p10");

    // The next save keeps the whole original beside the new table.
    ASSERT_TRUE(file.save(table));
    // The copy has the whole file, also the part past the bound that was not read, so it must come
    // from the disk and not from the text in memory.
    EXPECT_EQ(readFile(path.string() + ".bak"), original);
    EXPECT_EQ(readFile(path), records);
}

TEST_F(HighScoreFileTest, NewScoresEnterATableWhoseFileWasNotHighestFirst)
{
    // 10,000 lines, ascending from 0; only the first 64 KiB of them are read.
    std::string original;
    // The table takes the first ten records, Op0 to Op9, and then puts them in order. Op9999 has
    // more points but stands far beyond them.
    for (int i = 0; i < 10000; ++i)
        original += "\"Op" + std::to_string(i) + "\"," + std::to_string(i) + ",1\r\n";
    writeFile(path, original);

    HighScoreFile file(path, warnings);
    HighScoreTable table;
    // Loads anew in each round, so the second score enters the table that the first round saved.
    // Each insertion pushes the lowest entry out: Op0 for Kim5, then Op1 for Kim7. A new score
    // goes below an old one with the same points.
    for (const int score : {5, 7}) {
        file.load(table);
        std::string name = "Kim" + std::to_string(score);
        EXPECT_TRUE(table.InsertScore(name, score, 2)) << score;
        ASSERT_TRUE(file.save(table));
    }
    file.load(table);
    std::vector<std::string> names;
    for (const HighScoreEntry& entry : table.entries)
        names.push_back(entry.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Op9", "Op8", "Op7", "Kim7", "Op6", "Op5", "Kim5", "Op4", "Op3", "Op2"}));
    EXPECT_EQ(table.listLine(0).substr(0, 6), "1. Op9");
}

TEST_F(HighScoreFileTest, ScoresOutOfRangeAreSavedWithinItAfterOneWarning)
{
    // Ann, Bo and Cas all come down to the highest score allowed and then stand in file order.
    // That tells that scores are brought within range before the sorting: sorted by the raw
    // numbers, Cas with 1e20 would have come before Bo.
    const std::string original = "\"Ann\",1e308,1\r\n\"Bo\",2147483648,2\r\n\"Cas\",1e20,1\r\n\"Dirk\",-1e300,2\r\n";
    writeFile(path, original);
    HighScoreFile file(path, warnings);
    HighScoreTable table;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.load(table));
    // Only there to give a second chance for a message, which must not come.
    file.load(table);
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), 1) << warned;
    EXPECT_NE(warned.find("scores1.dat"), std::string::npos) << warned;

    ASSERT_TRUE(file.save(table));
    EXPECT_EQ(readFile(path), "\"Ann\",2147483647,1\r\n\"Bo\",2147483647,2\r\n\"Cas\",2147483647,1\r\n"
                              "\"Dirk\",0,2\r\n" + repeat(EmptyRecord, 6));
    EXPECT_EQ(readFile(path.string() + ".bak"), original) << "the first save keeps the old file";
}

TEST_F(HighScoreFileTest, ASaveRemovesOnlyTheStaleTemporaryFilesOfItsOwn)
{
    // What saves killed before their rename left, and files that only look like it.
    const struct { const char* what; std::string name; std::chrono::seconds age; bool removed; } cases[] = {
        {"stale table", "scores1.dat.tmp-a1b2c3d4", std::chrono::minutes(2), true},
        {"stale copy", "scores1.dat.bak.tmp-00zz99yy", std::chrono::hours(30), true},
        {"another copy's save in progress", "scores1.dat.tmp-k3k3k3k3", std::chrono::seconds(0), false},
        {"capitals", "scores1.dat.tmp-A1B2C3D4", std::chrono::minutes(2), false},
        {"seven characters", "scores1.dat.tmp-a1b2c3d", std::chrono::minutes(2), false},
        {"nine characters", "scores1.dat.tmp-a1b2c3d4e", std::chrono::minutes(2), false},
        {"another table", "scores2.dat.tmp-a1b2c3d4", std::chrono::minutes(2), false},
        {"another ending", "scores1.dat.old-a1b2c3d4", std::chrono::minutes(2), false},
    };
    // A file goes only when its name is that of the table or its copy, then ".tmp-" and exactly
    // eight small letters or digits, and when it is old enough. A fresh one may belong to a save
    // still running in another copy of the program.
    for (const auto& c : cases) {
        writeFile(path.parent_path() / c.name, std::string(120, 'x'));
        // Set after the file is written, because writing it would make its time new again.
        fs::last_write_time(path.parent_path() / c.name, fs::file_time_type::clock::now() - c.age);
    }
    ASSERT_TRUE(HighScoreFile(path, warnings).save(HighScoreTable{}));
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(path.parent_path() / c.name), !c.removed) << c.what;
    EXPECT_EQ(readFile(path), repeat(EmptyRecord, 10));
}

TEST_F(HighScoreFileTest, ByteOrderMarkIsNotPartOfTheFirstName)
{
    // With the mark left in the text the first record would not begin with its quotation mark, and
    // the mark would end up in the name.
    writeFile(path, "\xEF\xBB\xBF\"Anna\",7,1\r\n\"Zo\xC3\xAB\",5,2\r\n");
    HighScoreTable table;
    HighScoreFile file(path, warnings);
    EXPECT_TRUE(file.load(table));
    EXPECT_EQ(table.entries[0].name, "Anna");
    EXPECT_EQ(table.entries[1].name, "Zo\xC3\xAB");
    ASSERT_TRUE(file.save(table));
    // The first 15 bytes are the 12 of the first record and the start of the second: the table is
    // written back without the mark.
    EXPECT_EQ(readFile(path).substr(0, 15), "\"Anna\",7,1\r\n\"Zo");
}

TEST_F(HighScoreFileTest, SaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    const fs::path shared = folder.path() / "shared" / "table.dat";
    writeFile(shared, "\"Bo\",8,2\r\n");
    // The target is relative to the Data folder, where the link lies.
    fs::create_symlink("../shared/table.dat", path);

    HighScoreFile file(path, warnings);
    HighScoreTable table;
    ASSERT_TRUE(file.load(table));
    EXPECT_EQ(table.entries[0].name, "Bo");
    table.entries[1].name = "Al";
    table.entries[1].score = 3;
    // A rename onto the link itself would put a plain file in its place and leave the shared table
    // as it was. The save therefore has to find the target first and make its temporary file
    // beside that.
    ASSERT_TRUE(file.save(table));

    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), "../shared/table.dat");
    EXPECT_EQ(readFile(shared).substr(0, 20), "\"Bo\",8,2\r\n\"Al\",3,0\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(shared.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file left beside the target";
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "nothing but the link beside the link";
}

TEST_F(HighScoreFileTest, NewFileKeepsThePermissionBitsOfTheOldOne)
{
    for (const auto mode : {fs::perms(0600), fs::perms(0664), fs::perms(0640)}) {
        // Written afresh in each round, followed by the bits, so that each mode is tried on a file
        // that had it before the save.
        writeFile(path, "\"Bo\",8,2\r\n");
        fs::permissions(path, mode);
        ASSERT_TRUE(HighScoreFile(path, warnings).save(HighScoreTable{}));
        // The rename brings in a new file, so the old bits survive only when the save gives them
        // to the temporary file.
        EXPECT_EQ(fs::status(path).permissions(), mode) << static_cast<int>(mode);
        EXPECT_EQ(readFile(path), repeat(EmptyRecord, 10));
    }
}

TEST_F(HighScoreFileTest, ReadOnlyFileIsLeftAloneWhateverThePrivileges)
{
    const std::string original = "\"Bo\",8,2\r\n";
    writeFile(path, original);
    // A rename needs the right to write in the folder, not in the file, and would replace this one
    // in spite of its bits. The save has to look at the bits of the file itself.
    fs::permissions(path, fs::perms(0444));
    HighScoreTable table;
    table.entries[0].score = 99;
    EXPECT_FALSE(HighScoreFile(path, warnings).save(table));
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file left beside the table";
}

TEST(HighScoreSaveRoute, FollowsWhatTheFileSystemAllows)
{
    // The three values tell in turn whether the file exists, whether it is read-only and whether
    // its folder can be written. A read-only file is left alone in either folder; a file that can
    // be written in a folder that cannot is rewritten in place, as no temporary file can be made
    // beside it.
    const struct { const char* what; SaveSite site; SaveRoute route; } cases[] = {
        {"writable folder, writable file", {true, false, true}, SaveRoute::ReplaceByRename},
        {"writable folder, no file yet", {false, false, true}, SaveRoute::ReplaceByRename},
        {"writable folder, read-only file", {true, true, true}, SaveRoute::LeaveAlone},
        {"read-only folder, writable file", {true, false, false}, SaveRoute::RewriteInPlace},
        {"read-only folder, read-only file", {true, true, false}, SaveRoute::LeaveAlone},
        {"read-only folder, no file", {false, false, false}, SaveRoute::LeaveAlone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseSaveRoute(c.site), c.route) << c.what;
}

TEST_F(HighScoreFileTest, WritableFileInAReadOnlyFolderIsRewrittenInPlace)
{
    writeFile(path, "\"Bo\",8,2\r\n");
    fs::permissions(path, fs::perms(0660));
    struct stat before {};
    ::stat(path.c_str(), &before);
    // Closed only after the file is there and its state is noted; the test could not make the file
    // afterwards.
    fs::permissions(folder.path() / "Data", fs::perms::owner_read | fs::perms::owner_exec);
    if (mayWrite(folder.path() / "Data"))
        GTEST_SKIP() << "running with privileges that write into read-only folders; "
                        "HighScoreSaveRoute and FileBytes.Overwrite* cover this route";

    HighScoreTable table;
    table.entries[0].name = "Al";
    table.entries[0].score = 99;
    ASSERT_TRUE(HighScoreFile(path, warnings).save(table));
    EXPECT_EQ(readFile(path), "\"Al\",99,0\r\n" + repeat(EmptyRecord, 9));
    struct stat after {};
    ::stat(path.c_str(), &after);
    // The same inode tells that the old file was written into and not replaced, so its bits stayed
    // without any help.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(HighScoreFileTest, FullDiskLeavesTheOldFileIntact)
{
    // A limit on the size of the files this process writes makes every write
    // past it fail, as on a full disk, whatever the user's privileges.
    const std::string original = "\"Bo\",8,2\r\n";
    writeFile(path, original);
    HighScoreTable table;
    table.entries[0].score = 99;
    bool saved = true;
    {
        // An empty record takes 8 bytes and the one with 99 points takes 9, so the table needs 81
        // and fails at 40. The limit ends with the block, before the checks write anything.
        const FileSizeLimit limit(40);
        saved = HighScoreFile(path, warnings).save(table);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file left beside the table";
}

// A file system of 64 KiB of its own, for saves on a full disk; only where
// this process may mount one (root in CI).
class SmallFileSystem {
public:
    // The folder must exist before something can be mounted on it. A mount that fails is no error
    // here: the caller asks mounted() and skips the test.
    explicit SmallFileSystem(const fs::path& at)
        : at_(at)
    {
        fs::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    // Runs at the end of the test body, before the TempFolder of the fixture goes, so the folder
    // is no longer in use as a mount point when that is removed.
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount(at_.c_str());
    }
    bool mounted() const { return mounted_; }

    // Fills the file system up to `freeBytes`.
    void fillUpTo(std::uintmax_t freeBytes) const
    {
        // The ASSERT checks leave only this method and not the test that called it; they need a
        // method that returns nothing.
        const std::uintmax_t room = fs::space(at_).available;
        ASSERT_GE(room, freeBytes);
        // The room goes into the name so that a second call at another level makes a file of its
        // own. Writing over the first filler would give its room back.
        writeFile(at_ / ("filler" + std::to_string(room)), std::string(room - freeBytes, 'f'));
        ASSERT_EQ(fs::space(at_).available, freeBytes);
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

TEST_F(HighScoreFileTest, OnAFullDiskTheTableWinsOverItsBackup)
{
    const SmallFileSystem disk(folder.path() / "disk");
    // Without the small file system the calls below would fill up the disk the tests run on.
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root); FullDiskLeavesTheOldFileIntact covers failed writes";
    const fs::path table = folder.path() / "disk" / "scores1.dat";
    const fs::path backup = table.string() + ".bak";
    const std::string handEdited = "Bo Peep,8,2\n";
    writeFile(table, handEdited);
    // One block is left: room for the new table, none for a copy of the old.
    disk.fillUpTo(4096);

    HighScoreFile file(table, warnings);
    HighScoreTable loaded;
    // The name without quotes makes the load return false, so the next save wants to keep a copy.
    ASSERT_FALSE(file.load(loaded)) << "a hand-edited table asks for a copy";
    loaded.entries[1].name = "Al";
    loaded.entries[1].score = 3;
    // The new table needs the last free block for its temporary file while the old one still has
    // its own. A copy made first would take that block and the save would fail, so the copy has to
    // give way.
    ASSERT_TRUE(file.save(loaded));
    EXPECT_EQ(readFile(table), "\"Bo Peep\",8,2\r\n\"Al\",3,0\r\n" + repeat(EmptyRecord, 8));
    EXPECT_FALSE(fs::exists(backup)) << "no copy where it does not fit";
    loaded.entries[1].score = 4;
    ASSERT_TRUE(file.save(loaded)) << "later saves still fit";

    // A copy kept earlier gives way when the table needs its room.
    writeFile(backup, handEdited);
    // The copy just written has taken the last block, so there is nothing left to fill. The save
    // can only get room for its temporary file by removing that copy.
    disk.fillUpTo(0);
    loaded.entries[1].score = 5;
    ASSERT_TRUE(file.save(loaded));
    EXPECT_EQ(readFile(table).substr(0, 25), "\"Bo Peep\",8,2\r\n\"Al\",5,0\r\n");
    EXPECT_FALSE(fs::exists(backup));
}

}  // namespace
}  // namespace kwibo
