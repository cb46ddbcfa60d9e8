/*
 * Checks which high-score file the game uses: the shipped one beside the pictures, or the player's
 * own in a per-user folder. perUserScoreFolder derives that folder from two environment values,
 * chooseScoreFile weighs it against the tree kind and a write test, and scoreFilePath does the
 * whole from RuntimeFolders. Choosing can have effects on disk, since it may make the per-user
 * folder and start its table with the shipped records. Several tests therefore go on to load and
 * save through HighScoreFile and check that the shipped file keeps its bytes.
 */
#include "base/ScoreFileLocation.h"

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "files/HighScoreFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

// The tests rely on the order: Juf Anna is entries[0] and Meester Bram entries[1] after loading.
const std::string ShippedRecords = "\"Juf Anna\",12,1\r\n\"Meester Bram\",7,2\r\n";

// Only an absolute path is accepted from either variable. An unset, empty or relative
// XDG_DATA_HOME falls back to HOME with .local/share, and if HOME does not serve either, the
// result is an empty path, meaning no per-user folder.
TEST(ScoreFileLocation, PerUserFolderFollowsXdgDataHomeThenHome)
{
    const struct {
        const char* what;
        const char* xdgDataHome;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"XDG_DATA_HOME set", "/data/anna", "/home/anna", "/data/anna/kwibo"},
        {"XDG_DATA_HOME unset", nullptr, "/home/anna", "/home/anna/.local/share/kwibo"},
        {"XDG_DATA_HOME empty", "", "/home/anna", "/home/anna/.local/share/kwibo"},
        {"XDG_DATA_HOME relative is ignored", "data", "/home/anna", "/home/anna/.local/share/kwibo"},
        {"no HOME and no XDG_DATA_HOME", nullptr, nullptr, ""},
        {"relative HOME", nullptr, "anna", ""},
        {"XDG_DATA_HOME set without HOME", "/data/anna", nullptr, "/data/anna/kwibo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(perUserScoreFolder(c.xdgDataHome, c.home), c.expected);
    }
}

// A program folder with Data/ and a user folder under one fresh folder. Places
// named read-only are made read-only for real (chmod, which stops a normal
// user) and also refused by the write test (which stops root as well).
class ScoreFileChoiceTest : public ::testing::Test {
protected:
    // Only the program's Data folder is made here; the user folder must come from the code under
    // test or from a test that needs it.
    void SetUp() override { fs::create_directories(data()); }

    fs::path data() const { return folder.path() / "program" / "Data"; }
    fs::path shipped() const { return data() / "scores1.dat"; }
    fs::path userFolder() const { return folder.path() / "home" / ".local" / "share" / "kwibo"; }

    void makeReadOnly(const fs::path& path)
    {
        // Takes away the write bits alone, so the file or folder can still be read.
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // The set holds exact paths: marking a folder does not mark the files in it, so a test
        // that wants both refused has to name both.
        readOnly.insert(path);
    }

    // The default kind lets the write test decide whether the shipped table can be used. The
    // installed kind must rule that table out whatever the write test says.
    fs::path choose(const fs::path& user, TreeKind kind = TreeKind::BesideProgram)
    {
        return chooseScoreFile(
            folder.path() / "program", kind, user,
            [this](const fs::path& path) { return !readOnly.contains(path) && mayWrite(path); }, warnings);
    }

    TempFolder folder;
    std::set<fs::path> readOnly;
    Warnings warnings;
};

// If the table exists, its own write permission decides, even in a read-only folder, where it can
// be rewritten in place. If it does not exist, the folder's permission decides, because the save
// has to make the file.
TEST_F(ScoreFileChoiceTest, TheTableStaysBesideThePicturesWhenASaveCanLandThere)
{
    const struct {
        const char* what;
        bool shippedExists;
        bool folderReadOnly;
        bool fileReadOnly;
        bool staysBeside;
    } cases[] = {
        {"writable Data folder and file (portable copy)", true, false, false, true},
        {"writable Data folder without a table yet (the save makes it)", false, false, false, true},
        {"read-only Data folder, writable file (rewritten in place)", true, true, false, true},
        {"writable Data folder, read-only file (the save leaves it alone)", true, false, true, false},
        {"read-only Data folder and file", true, true, true, false},
        {"read-only Data folder without a table", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have made the per-user folder, which would spoil the check that it
        // exists only when used.
        fs::remove_all(folder.path() / "home");
        if (c.shippedExists)
            writeFile(shipped(), ShippedRecords);
        if (c.fileReadOnly)
            makeReadOnly(shipped());
        if (c.folderReadOnly)
            makeReadOnly(data());

        const auto chosen = choose(userFolder());

        EXPECT_EQ(chosen, c.staysBeside ? shipped() : userFolder() / "scores1.dat");
        EXPECT_EQ(fs::exists(userFolder()), !c.staysBeside) << "a per-user folder only when it is used";
        // Removing a file needs write permission on its folder, so that comes back first.
        fs::permissions(data(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove(shipped());
        // Otherwise the write test would go on refusing these paths in the next case.
        readOnly.clear();
    }
}

// The player's table starts as a copy of the shipped one only if the shipped one holds records and
// the player has no file yet. Without records to copy, the folder is made but no file, and an
// existing file is never overwritten.
TEST_F(ScoreFileChoiceTest, ReadOnlyInstallationUsesThePlayersOwnFile)
{
    const struct {
        const char* what;
        std::optional<std::string> shippedBytes;  // nullopt: no shipped file
        std::optional<std::string> userBytes;     // nullopt: no per-user file yet
        std::optional<std::string> expectedUserBytes;
    } cases[] = {
        {"empty shipped table: the first save makes the file", "", std::nullopt, std::nullopt},
        {"no shipped table", std::nullopt, std::nullopt, std::nullopt},
        {"shipped records start a new table", ShippedRecords, std::nullopt, ShippedRecords},
        {"blank lines are no records", "\r\n \r\n", std::nullopt, std::nullopt},
        {"an existing table is kept", ShippedRecords, "\"Sanne\",30,1\r\n", "\"Sanne\",30,1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the folder read-only, and its contents could not be removed like
        // that.
        fs::permissions(data(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(data());
        fs::remove_all(folder.path() / "home");
        readOnly.clear();
        fs::create_directories(data());
        if (c.shippedBytes)
            writeFile(shipped(), *c.shippedBytes);
        if (c.userBytes)
            writeFile(userFolder() / "scores1.dat", *c.userBytes);
        if (c.shippedBytes)
            makeReadOnly(shipped());
        // Comes last, because the files above could not be made in a read-only folder.
        makeReadOnly(data());

        const auto chosen = choose(userFolder());

        EXPECT_EQ(chosen, userFolder() / "scores1.dat");
        EXPECT_TRUE(fs::is_directory(userFolder())) << "the folder is ready for the first save";
        if (c.expectedUserBytes) {
            EXPECT_EQ(readFile(chosen), *c.expectedUserBytes);
            // The shipped file is read-only here, so a copy that kept its mode could not take the
            // player's first save.
            EXPECT_NE(fs::status(chosen).permissions() & fs::perms::owner_write, fs::perms::none)
                << "the player's table does not take over the shipped file's read-only mode";
        } else {
            EXPECT_FALSE(fs::exists(chosen));
        }
        if (c.shippedBytes) {
            EXPECT_EQ(readFile(shipped()), *c.shippedBytes) << "the shipped table is never changed";
        }
    }
}

// Follows the chosen path through real use: the copied records load, a changed name is saved, and
// the shipped file stays as it was.
TEST_F(ScoreFileChoiceTest, NewPerUserTableSavesAndLoadsThroughTheHighScoreFile)
{
    writeFile(shipped(), ShippedRecords);
    makeReadOnly(shipped());
    makeReadOnly(data());

    HighScoreFile file(choose(userFolder()), warnings);
    HighScoreTable table;
    ASSERT_TRUE(file.load(table));
    EXPECT_EQ(table.entries[1].name, "Meester Bram");
    table.entries[0].name = "Sanne";
    ASSERT_TRUE(file.save(table));

    HighScoreTable reread;
    // A second HighScoreFile on the expected path shows that the change reached the disk, and
    // reached it in the per-user folder.
    ASSERT_TRUE(HighScoreFile(userFolder() / "scores1.dat", warnings).load(reread));
    EXPECT_EQ(reread.entries[0].name, "Sanne");
    EXPECT_EQ(readFile(shipped()), ShippedRecords);
}

// When no per-user table can be kept, a portable copy falls back on the shipped file although that
// cannot be written, so that the players at least see its records.
TEST_F(ScoreFileChoiceTest, UnusableHomeLeavesTheShippedTableToShow)
{
    writeFile(shipped(), ShippedRecords);
    // A regular file in the place of the home makes creating folders below it fail for root too,
    // whom permission bits do not stop.
    writeFile(folder.path() / "not-a-folder", "a file where the home should be");
    fs::create_directories(folder.path() / "read-only-home");
    makeReadOnly(shipped());
    makeReadOnly(data());
    makeReadOnly(folder.path() / "read-only-home");
    // Root can still make the folder in a read-only home; the write test then
    // refuses it, as it would refuse every other user.
    readOnly.insert(folder.path() / "read-only-home" / ".local" / "share" / "kwibo");

    const struct {
        const char* what;
        fs::path user;
    } cases[] = {
        {"no home at all", fs::path()},
        {"home is a file, so no folder can be made in it", folder.path() / "not-a-folder" / ".local" / "share" / "kwibo"},
        {"read-only home", folder.path() / "read-only-home" / ".local" / "share" / "kwibo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chosen = choose(c.user);
        EXPECT_EQ(chosen, shipped());

        HighScoreTable table;
        HighScoreFile file(chosen, warnings);
        EXPECT_TRUE(file.load(table));
        EXPECT_EQ(table.entries[0].name, "Juf Anna");
    }
}

// Root may write everywhere, so an installed tree is told by its kind, never by
// what this process may write: every case here leaves the shipped files
// writable, as they are for root.
TEST_F(ScoreFileChoiceTest, AnInstalledTreeIsNeverWrittenWhoeverRunsTheProgram)
{
    const struct {
        const char* what;
        std::optional<std::string> shippedBytes;  // nullopt: no shipped file
        std::optional<std::string> expectedUserBytes;
    } cases[] = {
        {"empty shipped table", "", std::nullopt},
        {"no shipped table, writable Data folder", std::nullopt, std::nullopt},
        {"shipped records start the player's table", ShippedRecords, ShippedRecords},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.path() / "home");
        fs::remove(shipped());
        if (c.shippedBytes)
            writeFile(shipped(), *c.shippedBytes);

        // Nothing was made read-only in this test, so only the Installed argument keeps the choice
        // away from the shipped table.
        const auto chosen = choose(userFolder(), TreeKind::Installed);

        ASSERT_EQ(chosen, userFolder() / "scores1.dat");
        HighScoreFile file(chosen, warnings);
        HighScoreTable table;
        // Loading must succeed in all three cases, also when there were no records to start from.
        EXPECT_TRUE(file.load(table));
        if (c.expectedUserBytes) {
            EXPECT_EQ(readFile(chosen), *c.expectedUserBytes);
        }
        // The save has to write something real, so that a write to the wrong place would show up
        // in the checks of the shipped file below.
        table.entries[0].name = "Sanne";
        table.entries[0].score = 30;
        ASSERT_TRUE(file.save(table));
        if (c.shippedBytes)
            EXPECT_EQ(readFile(shipped()), *c.shippedBytes) << "the shipped table is never changed";
        else
            EXPECT_FALSE(fs::exists(shipped())) << "no table is made in the installed tree";
    }
}

// Here the fallback differs from that of a portable copy: the shipped table is not handed out,
// even just for showing, and an empty path stands for having no table.
TEST_F(ScoreFileChoiceTest, AnInstalledTreeWithoutAUsableHomeKeepsNoTable)
{
    writeFile(shipped(), ShippedRecords);
    writeFile(folder.path() / "not-a-folder", "a file where the home should be");

    const struct {
        const char* what;
        fs::path user;
    } cases[] = {
        {"no home at all", fs::path()},
        {"home is a file, so no folder can be made in it", folder.path() / "not-a-folder" / ".local" / "share" / "kwibo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chosen = choose(c.user, TreeKind::Installed);
        EXPECT_EQ(chosen, fs::path());

        // An empty path is a valid argument: load succeeds and gives blank entries, while save
        // reports failure.
        HighScoreFile file(chosen, warnings);
        HighScoreTable table;
        EXPECT_TRUE(file.load(table)) << "an empty table, read cleanly";
        EXPECT_EQ(table.entries[0].name, "");
        table.entries[0].name = "Sanne";
        EXPECT_FALSE(file.save(table));
        EXPECT_EQ(readFile(shipped()), ShippedRecords) << "the shipped table is never changed";
    }
}

// The whole way from the program's folder: an installed layout with writable
// shipped files gives the player's own table under XDG_DATA_HOME.
TEST(ScoreFilePath, AnInstalledProgramKeepsThePlayersOwnTable)
{
    TempFolder prefix;
    fs::create_directories(prefix.path() / "bin");
    // Beeld under share/kwibo, with none in bin, is what makes this an installed tree.
    fs::create_directories(prefix.path() / "share" / "kwibo" / "Beeld");
    writeFile(prefix.path() / "share" / "kwibo" / "Data" / "scores1.dat", "");
    const char* xdgBefore = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv call below may make the pointer from getenv invalid.
    const std::optional<std::string> savedXdg = xdgBefore ? std::optional<std::string>(xdgBefore) : std::nullopt;
    ::setenv("XDG_DATA_HOME", (prefix.path() / "data").c_str(), 1);

    Warnings warnings;
    const auto installed = scoreFilePath(RuntimeFolders(prefix.path() / "bin"), warnings);
    // Beeld directly in the program's folder makes this a portable copy, which must keep its own
    // Data folder although XDG_DATA_HOME is still set.
    fs::create_directories(prefix.path() / "portable" / "Beeld");
    fs::create_directories(prefix.path() / "portable" / "Data");
    const auto portable = scoreFilePath(RuntimeFolders(prefix.path() / "portable"), warnings);

    // Both paths have been worked out by now. The environment is shared by the whole process, so
    // the old value returns before the checks, and a variable that was unset becomes unset again.
    if (savedXdg)
        ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(installed, prefix.path() / "data" / "kwibo" / "scores1.dat");
    EXPECT_EQ(portable, prefix.path() / "portable" / "Data" / "scores1.dat");
}

// A player's table that already exists is chosen even if neither it nor its folder can be written.
// The shipped table would be the wrong one to show, since it lacks the player's records.
TEST_F(ScoreFileChoiceTest, PlayersOwnTableInAReadOnlyHomeIsShownAsItIs)
{
    writeFile(shipped(), "");
    makeReadOnly(shipped());
    makeReadOnly(data());
    const std::string records = "\"Sanne\",30,1\r\n";
    const fs::path own = userFolder() / "scores1.dat";
    writeFile(own, records);
    // The table is written first and then closed to writing, followed by its folder.
    makeReadOnly(own);
    makeReadOnly(userFolder());

    const auto chosen = choose(userFolder());

    EXPECT_EQ(chosen, own);
    HighScoreFile file(chosen, warnings);
    HighScoreTable table;
    EXPECT_TRUE(file.load(table));
    EXPECT_EQ(table.entries[0].name, "Sanne");
    table.entries[1].name = "Bo";
    // The failed save must leave the file's bytes alone, which the last check confirms.
    EXPECT_FALSE(file.save(table)) << "the table is shown, not saved";
    EXPECT_EQ(readFile(own), records);
}

}  // namespace
}  // namespace kwibo
