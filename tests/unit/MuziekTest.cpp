/*
 * Drives the music functions against a recording player and compares the exact sequence of calls,
 * or the play state after a number of passes. The fixture makes the current directory a folder
 * without tunes, so the expected paths lie in the program folder. Because the recorder keeps
 * adding to its list, tests that loop over cases clear it before each one.
 */
#include "media/Muziek.h"

#include "base/RuntimeFolders.h"
#include "support/StandIns.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;
using fixtures::writeFile;
using Calls = std::vector<std::string>;

// The program folder and the current directory are two different folders.
class MuziekTest : public ::testing::Test {
protected:
    // The directory must exist before it can become the current one.
    void SetUp() override
    {
        fs::create_directories(currentDirectory());
        fs::current_path(currentDirectory());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time that goes.
    void TearDown() override { fs::current_path(previousCurrent); }

    fs::path currentDirectory() const { return folder.path() / "elders"; }
    fs::path programDirectory() const { return folder.path() / "kwibo"; }
    std::string inProgramFolder(const std::string& file) const
    {
        return (programDirectory() / "Geluid" / file).string();
    }

    // Read during construction, before SetUp changes the current directory.
    fs::path previousCurrent = fs::current_path();
    // Must be declared before folders, whose initialiser builds its path from this one.
    TempFolder folder;
    const RuntimeFolders folders{programDirectory()};
    testing::RecordingMediaPlayer player;
};

TEST_F(MuziekTest, ChosenTuneIsPlayedTwentyTimes)
{
    const struct { int chosenTune; const char* file; } cases[] = {
        {1, "wilucome.mid"}, {2, "ballet.mid"}, {3, "highreel.mid"}, {4, "furelise2.mid"},
        {5, "duits.mid"}, {6, "singingrain.mid"}, {7, "pipeswed.mid"}, {8, "cooleys.mid"},
    };
    for (const auto& c : cases) {
        player.calls.clear();
        PlayChosenMusic(player, folders, c.chosenTune);
        EXPECT_EQ(player.calls, (Calls{"stop", "file " + inProgramFolder(c.file), "count 20", "play"}))
            << "tune " << c.chosenTune;
    }
}

// Numbers outside 1 to 8 make no "file" call, so the player starts again with the file it already
// had.
TEST_F(MuziekTest, NumberWithoutTuneKeepsTheFile)
{
    for (int chosenTune : {9, 0, -1}) {
        player.calls.clear();
        PlayChosenMusic(player, folders, chosenTune);
        EXPECT_EQ(player.calls, (Calls{"stop", "count 20", "play"})) << chosenTune;
    }
}

TEST_F(MuziekTest, StartMusicPlaysTheStartUpTuneUntilStopped)
{
    StartMusic(player, folders);
    // Unlike a chosen tune, this one has no "stop" before it, and its count of -1 sets no end.
    EXPECT_EQ(player.calls, (Calls{"file " + inProgramFolder("cooleys.mid"), "count -1", "play"}));
}

TEST_F(MuziekTest, TheStartUpTunePlaysOnUntilSwitchedOffOrAnotherIsChosen)
{
    const auto endPasses = [this](int passes) {
        for (int pass = 0; pass < passes; ++pass)
            player.endPass();
    };
    StartMusic(player, folders);
    endPasses(100);
    EXPECT_EQ(player.playState(), PlayState::Playing) << "the start-up tune ended by itself";

    // Switching off and on only sends "stop" and "play", so the endless count from StartMusic is
    // still in force.
    ToggleMusic(player);
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    ToggleMusic(player);
    endPasses(100);
    EXPECT_EQ(player.playState(), PlayState::Playing) << "switched on again, it ended by itself";

    // Choosing a tune replaces the endless count by 20: the 19th pass leaves it playing and the
    // 20th stops it.
    PlayChosenMusic(player, folders, 3);
    endPasses(19);
    EXPECT_EQ(player.playState(), PlayState::Playing);
    endPasses(1);
    EXPECT_EQ(player.playState(), PlayState::Stopped) << "a chosen tune ends after its twenty passes";
}

// States other than Playing and Stopped, here 1, 3 and 6, must lead to no call at all.
TEST_F(MuziekTest, ToggleActsOnlyWhenPlayingOrStopped)
{
    const struct { PlayState state; Calls calls; } cases[] = {
        {PlayState::Playing, {"stop"}},
        {PlayState::Stopped, {"play"}},
        {PlayState{1}, {}},
        {PlayState{3}, {}},
        {PlayState{6}, {}},
    };
    for (const auto& c : cases) {
        player.calls.clear();
        // Set directly, so that reaching the state leaves no call in the record.
        player.state = c.state;
        ToggleMusic(player);
        EXPECT_EQ(player.calls, c.calls) << "state " << static_cast<int>(c.state);
    }
}

}  // namespace
}  // namespace kwibo
