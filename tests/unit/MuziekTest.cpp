#include "rules/Muziek.h"

#include "base/ProgramFolder.h"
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

// Records what is asked of the player; reports the play state it is given.
class RecordingPlayer : public MediaPlayer {
public:
    void setFileName(const std::string& path) override { calls.push_back("file " + path); }
    void setPlayCount(int count) override { calls.push_back("count " + std::to_string(count)); }
    int playState() const override { return state; }
    void play() override { calls.push_back("play"); }
    void stop() override { calls.push_back("stop"); }

    int state = Stopped;
    Calls calls;
};

// The program folder and the current directory are two different folders.
class MuziekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(currentDirectory());
        fs::current_path(currentDirectory());
        setProgramFolder(programDirectory());
    }
    void TearDown() override
    {
        fs::current_path(previousCurrent);
        setProgramFolder(previousProgram);
    }

    fs::path currentDirectory() const { return folder.path() / "elders"; }
    fs::path programDirectory() const { return folder.path() / "kwibo"; }
    std::string inProgramFolder(const std::string& file) const
    {
        return (programDirectory() / "Geluid" / file).string();
    }

    fs::path previousCurrent = fs::current_path();
    fs::path previousProgram = programFolder();
    TempFolder folder;
    RecordingPlayer player;
};

TEST_F(MuziekTest, ChosenTuneIsPlayedTwentyTimes)
{
    const struct { const char* txtMuziek; const char* file; } cases[] = {
        {"1", "wilucome.mid"}, {"2", "ballet.mid"}, {"3", "highreel.mid"}, {"4", "furelise2.mid"},
        {"5", "duits.mid"}, {"6", "singingrain.mid"}, {"7", "pipeswed.mid"}, {"8", "cooleys.mid"},
    };
    for (const auto& c : cases) {
        player.calls.clear();
        PlayChosenMusic(player, c.txtMuziek);
        EXPECT_EQ(player.calls, (Calls{"stop", "file " + inProgramFolder(c.file), "count 20", "play"}))
            << "tune " << c.txtMuziek;
    }
}

TEST_F(MuziekTest, NumberWithoutTuneKeepsTheFile)
{
    for (const char* txtMuziek : {"9", "0", "", "zeven"}) {
        player.calls.clear();
        PlayChosenMusic(player, txtMuziek);
        EXPECT_EQ(player.calls, (Calls{"stop", "count 20", "play"})) << '"' << txtMuziek << '"';
    }
}

TEST_F(MuziekTest, StartMusicPlaysTheStartUpTune)
{
    StartMusic(player);
    EXPECT_EQ(player.calls, (Calls{"file " + inProgramFolder("cooleys.mid"), "play"}));
}

TEST_F(MuziekTest, ToggleActsOnlyWhenPlayingOrStopped)
{
    const struct { int state; Calls calls; } cases[] = {
        {MediaPlayer::Playing, {"stop"}},
        {MediaPlayer::Stopped, {"play"}},
        {1, {}},
        {3, {}},
        {6, {}},
    };
    for (const auto& c : cases) {
        player.calls.clear();
        player.state = c.state;
        ToggleMusic(player);
        EXPECT_EQ(player.calls, c.calls) << "state " << c.state;
    }
}

TEST_F(MuziekTest, TunesAreLookedUpInTheCurrentDirectoryFirst)
{
    writeFile(currentDirectory() / "Geluid" / "ballet.mid", "MThd");
    writeFile(programDirectory() / "Geluid" / "ballet.mid", "MThd");
    writeFile(programDirectory() / "Geluid" / "duits.mid", "MThd");
    EXPECT_EQ(tunePath("ballet.mid"), (currentDirectory() / "Geluid" / "ballet.mid").string());
    EXPECT_EQ(tunePath("duits.mid"), inProgramFolder("duits.mid"));
}

}  // namespace
}  // namespace kwibo
