#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "media/SdlAudio.h"
#include "screens/Services.h"

namespace kwibo {
namespace {

using namespace std::chrono_literals;

// One quarter-second note: a whole MIDI file of 34 bytes.
std::string shortMidi()
{
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
        'M', 'T', 'r', 'k', 0, 0, 0, 12,
        0x00, 0x90, 60, 100, 0x30, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00,
    };
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A mono 16-bit WAV of `samples` silent samples at 22050 Hz.
std::string silentWav(std::uint32_t samples)
{
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    const std::uint32_t dataSize = samples * 2;
    return "RIFF" + le32(36 + dataSize) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(22050) +
           le32(44100) + le16(2) + le16(16) + "data" + le32(dataSize) + std::string(dataSize, '\0');
}

bool waitForState(const MediaPlayer& player, PlayState state, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (player.playState() == state)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return player.playState() == state;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!openAudio())
            GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
        ASSERT_TRUE(folder_.isValid());
        midiPath_ = folder_.filePath(QStringLiteral("note.mid")).toStdString();
        std::ofstream(midiPath_, std::ios::binary) << shortMidi();
    }

    QTemporaryDir folder_;
    std::string midiPath_;
};

TEST_F(SdlAudioTest, TunePlaysThenStopsAfterItsPlayCount)
{
    SdlMediaPlayer player;
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    player.setFileName(midiPath_);
    player.setPlayCount(2);
    player.play();
    EXPECT_EQ(player.playState(), PlayState::Playing);
    EXPECT_TRUE(waitForState(player, PlayState::Stopped, 10s));
}

TEST_F(SdlAudioTest, StopEndsPlayingAndPlayStartsAgain)
{
    SdlMediaPlayer player;
    player.setFileName(midiPath_);
    player.setPlayCount(20);
    player.play();
    player.stop();
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    player.play();
    EXPECT_EQ(player.playState(), PlayState::Playing);
    player.stop();
}

TEST_F(SdlAudioTest, MissingOrBrokenTuneStaysSilent)
{
    SdlMediaPlayer player;
    for (const std::string& path : {std::string("/nonexistent/tune.mid"), folder_.path().toStdString()}) {
        player.setFileName(path);
        player.play();
        EXPECT_EQ(player.playState(), PlayState::Stopped) << path;
    }
}

TEST_F(SdlAudioTest, SoundFromMemoryReturnsWhenItHasSounded)
{
    SdlSoundOutput output;
    output.playSync(std::string());
    output.playSync("not a wav file");
    std::string image = silentWav(2205);
    image += std::string(1024 - image.size() % 1024, '\0');  // the filler of a sound image
    const auto start = std::chrono::steady_clock::now();
    output.playSync(image);
    // 100 ms of sound; the mixer lets go of a chunk up to one device buffer
    // before its end is heard, so the bound leaves room for that.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
}

TEST_F(SdlAudioTest, ShutDownStopsTheMusicAndClosesSdlUntilTheNextUse)
{
    setMediaPlayer(std::make_unique<SdlMediaPlayer>());
    mediaPlayer().setFileName(midiPath_);
    mediaPlayer().setPlayCount(20);
    mediaPlayer().play();
    ASSERT_EQ(mediaPlayer().playState(), PlayState::Playing);

    shutDownAudio();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is closed";
    EXPECT_EQ(mediaPlayer().playState(), PlayState::Stopped) << "a fresh player, nothing playing";
    shutDownAudio();  // a second call does nothing

    // The next sound opens the audio again.
    EXPECT_TRUE(openAudio());
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    mediaPlayer().setFileName(midiPath_);
    mediaPlayer().play();
    EXPECT_EQ(mediaPlayer().playState(), PlayState::Playing);
    setMediaPlayer(nullptr);
}

}  // namespace
}  // namespace kwibo
