// The one way the screens make themselves heard: the sound switch silences
// the effects and the phrases alike, and switched off it stops the speech;
// a phrase whose file is missing is left out with one warning.

#include "media/GameSounds.h"

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "rules/Settings.h"
#include "support/StandIns.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kwibo {
namespace {

using Spoken = std::vector<std::vector<std::string>>;

class GameSoundsTest : public ::testing::Test {
protected:
    GameSoundsTest()
    {
        fixtures::writeFile(folder.path() / "Geluid" / "goed.wav", "RIFF goed");
        fixtures::writeFile(folder.path() / "Geluid" / "fout.wav", "RIFF fout");
        fixtures::writeFile(folder.path() / "Geluid" / "spraak" / "kijk.wav", "RIFF kijk");
        fixtures::writeFile(folder.path() / "Geluid" / "spraak" / "knap.wav", "RIFF knap");
    }

    // The image of a file as the sound output gets it: its bytes, then filler.
    static std::string heard(const std::string& image) { return image.substr(0, image.find('\0')); }

    fixtures::TempFolder folder;
    const RuntimeFolders folders{folder.path()};
    Settings settings;
    Warnings warnings;
    testing::RecordingSoundOutput output;
    GameSounds sounds{output, settings, folders, warnings};
};

TEST_F(GameSoundsTest, TheSwitchSilencesEffectsAndPhrasesAndStopsTheSpeech)
{
    const struct {
        const char* what;
        bool on;
        std::vector<std::string> played;
        Spoken spoken;  // after speaking "kijk.wav" and switching to `on`
    } cases[] = {
        {"on", true, {"RIFF goed", "RIFF fout"}, {{"RIFF kijk"}}},
        {"off", false, {}, {{"stop"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        output.played.clear();
        output.spoken.clear();
        sounds.loadSounds();
        sounds.setEnabled(c.on);
        EXPECT_EQ(sounds.enabled(), c.on);
        EXPECT_EQ(settings.soundEffects, c.on);
        sounds.play(Sound::Good);
        sounds.play(Sound::Wrong);
        EXPECT_EQ(sounds.speak({"kijk.wav"}), c.on);
        std::vector<std::string> played;
        for (const std::string& image : output.played)
            played.push_back(heard(image));
        EXPECT_EQ(played, c.played);
        Spoken spoken;
        for (const auto& call : output.spoken) {
            spoken.emplace_back();
            for (const std::string& image : call)
                spoken.back().push_back(heard(image));
        }
        EXPECT_EQ(spoken, c.spoken);
    }
}

TEST_F(GameSoundsTest, AMissingPhraseIsLeftOutWithOneWarning)
{
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(sounds.speak({"kijk.wav", "weg.wav", "knap.wav"}));
    EXPECT_FALSE(sounds.speak({"weg.wav"}));
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(output.spoken.size(), 1u) << "a speech of missing phrases alone is not started";
    ASSERT_EQ(output.spoken[0].size(), 2u);
    EXPECT_EQ(heard(output.spoken[0][0]), "RIFF kijk");
    EXPECT_EQ(heard(output.spoken[0][1]), "RIFF knap");
    const std::string missing = (folder.path() / "Geluid" / "spraak" / "weg.wav").string();
    EXPECT_EQ(stderrText, "kwibo: the speech file " + missing + " is missing; that moment stays silent\n");
}

}  // namespace
}  // namespace kwibo
