#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/ListedFile.h"
#include "media/SdlAudio.h"
#include "support/TestPeer.h"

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
        if (!audio_.open())
            GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
        ASSERT_TRUE(folder_.isValid());
        midiPath_ = folder_.filePath(QStringLiteral("note.mid")).toStdString();
        std::ofstream(midiPath_, std::ios::binary) << shortMidi();
    }

    Warnings warnings_;
    SdlAudio audio_;
    QTemporaryDir folder_;
    std::string midiPath_;
};

TEST_F(SdlAudioTest, TunePlaysThenStopsAfterItsPlayCount)
{
    SdlMediaPlayer player(audio_);
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    player.setFileName(midiPath_);
    player.setPlayCount(2);
    player.play();
    EXPECT_EQ(player.playState(), PlayState::Playing);
    EXPECT_TRUE(waitForState(player, PlayState::Stopped, 10s));
}

TEST_F(SdlAudioTest, ATuneToPlayUntilStoppedPlaysOnPastTheEndOfASinglePlay)
{
    SdlMediaPlayer player(audio_);
    player.setFileName(midiPath_);
    player.setPlayCount(1);
    player.play();  // loads the tune and its sound font first
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitForState(player, PlayState::Stopped, 10s));
    // One play to its end, the synthesiser's fading last note included.
    const auto onePlay = std::chrono::steady_clock::now() - start;

    player.setPlayCount(kPlayUntilStopped);
    player.play();
    std::this_thread::sleep_for(onePlay * 3 / 2);
    EXPECT_EQ(player.playState(), PlayState::Playing) << "it ended as a single play does";
    player.stop();
    EXPECT_EQ(player.playState(), PlayState::Stopped);
}

TEST_F(SdlAudioTest, StopEndsPlayingAndPlayStartsAgain)
{
    SdlMediaPlayer player(audio_);
    player.setFileName(midiPath_);
    player.setPlayCount(20);
    player.play();
    player.stop();
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    player.play();
    EXPECT_EQ(player.playState(), PlayState::Playing);
    player.stop();
}

// A tune plays with its own small font beside it only while the font is there
// and the list names the tune with the tune's hash; otherwise with the full
// font.
TEST_F(SdlAudioTest, OnlyATuneListedBesideTheSmallFontPlaysWithIt)
{
    const std::filesystem::path fullFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!std::filesystem::exists(fullFont))
        GTEST_SKIP() << "TimGM6mb is not installed";
    const std::filesystem::path folder = folder_.path().toStdString();
    const std::filesystem::path tune = midiPath_;
    const std::filesystem::path smallFont = folder / "note.sf2";
    const std::string listed = sha256Hex(shortMidi()) + "  note.mid\n";
    const struct {
        const char* what;
        bool font;         // note.sf2 is there
        std::string list;  // instrumenten.txt; empty for none
        std::string tune;  // the tune's content
        std::filesystem::path played;
    } cases[] = {
        {"listed with its hash", true, listed, shortMidi(), smallFont},
        {"replaced after it was listed", true, listed, shortMidi() + "extra", fullFont},
        {"no list", true, "", shortMidi(), fullFont},
        {"listed, but no small font", false, listed, shortMidi(), fullFont},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(smallFont);
        std::filesystem::remove(folder / "instrumenten.txt");
        if (c.font)
            std::filesystem::copy_file(fullFont, smallFont);
        if (!c.list.empty())
            std::ofstream(folder / "instrumenten.txt", std::ios::binary) << c.list;
        std::ofstream(tune, std::ios::binary) << c.tune;
        EXPECT_EQ(soundFontFor(tune), c.played.string()) << c.what;
    }
}

TEST_F(SdlAudioTest, MissingOrBrokenTuneStaysSilent)
{
    SdlMediaPlayer player(audio_);
    for (const std::string& path : {std::string("/nonexistent/tune.mid"), folder_.path().toStdString()}) {
        player.setFileName(path);
        player.play();
        EXPECT_EQ(player.playState(), PlayState::Stopped) << path;
    }
}

TEST_F(SdlAudioTest, SoundFromMemoryReturnsWhenItHasSounded)
{
    SdlSoundOutput output(audio_, warnings_);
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

// The converted length of a WAV image as the mixer plays it.
Uint32 mixedBytes(const std::string& wavImage)
{
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wavImage.data(), int(wavImage.size())), 1);
    const Uint32 length = chunk ? chunk->alen : 0;
    Mix_FreeChunk(chunk);
    return length;
}

// The mixer is open: the device runs and mixes, if only silence.
bool deviceOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// The channels that sound; none while the device rests.
int channelsPlaying(int channel)
{
    return deviceOpen() ? Mix_Playing(channel) : 0;
}

bool waitUntilSilent(int channel, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (channelsPlaying(channel) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    return !channelsPlaying(channel);
}

// Speech sounds on a channel of its own: the one channel that plays while
// nothing else does.
int speechChannelsPlaying()
{
    return channelsPlaying(-1);
}

TEST_F(SdlAudioTest, SpeechReturnsAtOnceAndTurnsTheMusicDownUntilItEnds)
{
    const int normal = Mix_VolumeMusic(-1);
    SdlSoundOutput output(audio_, warnings_);
    const auto start = std::chrono::steady_clock::now();
    output.speak({silentWav(22050 * 4 / 10)});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << "speech must not wait for its end";
    EXPECT_EQ(speechChannelsPlaying(), 1);
    EXPECT_LT(Mix_VolumeMusic(-1), normal / 2) << "the music is not turned down";

    ASSERT_TRUE(waitUntilSilent(-1, 5s));
    EXPECT_EQ(Mix_VolumeMusic(-1), normal) << "the music is not back up after the speech";
}

// The output lets go of its speech only once it has sounded: a release while
// it sounds keeps it, and it sounds on to its end.
TEST_F(SdlAudioTest, SpeechIsLetGoOnlyOnceItHasSounded)
{
    SdlSoundOutput output(audio_, warnings_);
    EXPECT_TRUE(output.releaseFinishedSpeech()) << "nothing was said";
    output.speak({silentWav(22050 * 4 / 10)});
    EXPECT_FALSE(output.releaseFinishedSpeech()) << "let go while it still sounds";
    EXPECT_EQ(speechChannelsPlaying(), 1) << "the release cut the speech off";
    ASSERT_TRUE(waitUntilSilent(-1, 5s));
    EXPECT_TRUE(output.releaseFinishedSpeech());
    EXPECT_EQ(TestPeer::speechCapacity(output), 0U) << "the speech's samples are still held";
    output.speak({silentWav(22050 * 4 / 10)});
    EXPECT_EQ(speechChannelsPlaying(), 1) << "no speech after a release";
    output.stopSpeaking();
    EXPECT_EQ(TestPeer::speechCapacity(output), 0U) << "the speech's samples are still held after stopping";
}

TEST_F(SdlAudioTest, ANewPhraseReplacesTheOneThatSoundsAndPhrasesFollowEachOther)
{
    const int normal = Mix_VolumeMusic(-1);
    const std::string longPhrase = silentWav(22050 * 3);
    const std::string shortPhrase = silentWav(2205);
    const std::string otherPhrase = silentWav(4410);
    SdlSoundOutput output(audio_, warnings_);
    output.speak({longPhrase});
    output.speak({shortPhrase, otherPhrase});
    EXPECT_EQ(speechChannelsPlaying(), 1) << "two voices at once";
    EXPECT_LT(Mix_VolumeMusic(-1), normal / 2) << "the replaced phrase brought the music back up";
    const Mix_Chunk* playing = nullptr;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (channelsPlaying(channel))
            playing = Mix_GetChunk(channel);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->alen, mixedBytes(shortPhrase) + mixedBytes(otherPhrase)) << "not the two new phrases in a row";

    output.stopSpeaking();
    EXPECT_EQ(speechChannelsPlaying(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), normal);
}

TEST_F(SdlAudioTest, EffectsSoundBesideTheSpeechWithoutEndingIt)
{
    SdlSoundOutput output(audio_, warnings_);
    output.speak({silentWav(22050 * 2)});
    output.playSync(silentWav(2205));
    EXPECT_EQ(speechChannelsPlaying(), 1) << "the effect stopped the speech";
    output.stopSpeaking();
}

TEST_F(SdlAudioTest, BrokenOrEmptySpeechIsSilenceWithOneWarning)
{
    const int normal = Mix_VolumeMusic(-1);
    SdlSoundOutput output(audio_, warnings_);
    ::testing::internal::CaptureStderr();
    output.speak({std::string(), "RIFF but no wave"});
    EXPECT_EQ(speechChannelsPlaying(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), normal);
    output.speak({"not a wav file either"});
    const std::string good = silentWav(22050);
    output.speak({"broken", good});
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(speechChannelsPlaying(), 1) << "the playable phrase after a broken one is spoken";
    int lines = 0;
    for (std::size_t at = warnings.find("kwibo:"); at != std::string::npos; at = warnings.find("kwibo:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1) << warnings;
    output.stopSpeaking();
}

TEST_F(SdlAudioTest, SpeechStopsWhenItsOutputGoes)
{
    {
        SdlSoundOutput output(audio_, warnings_);
        output.speak({silentWav(22050 * 2)});
        ASSERT_EQ(speechChannelsPlaying(), 1);
    }
    EXPECT_EQ(speechChannelsPlaying(), 0) << "speech played on from a freed buffer";
}

// A quiet game leaves the device closed, so nothing mixes silence: after an
// effect, after the speech, with the music off. The next sound opens it again
// and plays from its start; an effect under the music leaves it open.
TEST_F(SdlAudioTest, TheDeviceRestsWhileNothingSoundsAndWakesForTheNextSound)
{
    SdlSoundOutput output(audio_, warnings_);
    SdlMediaPlayer player(audio_);
    player.setFileName(midiPath_);
    player.setPlayCount(20);

    output.playSync(silentWav(2205));
    EXPECT_FALSE(deviceOpen()) << "open after an effect";

    const std::string phrase = silentWav(22050 / 5);
    output.speak({phrase});
    ASSERT_TRUE(deviceOpen()) << "the speech did not wake the device";
    ASSERT_EQ(speechChannelsPlaying(), 1);
    EXPECT_EQ(Mix_GetChunk(0)->alen, mixedBytes(phrase)) << "the phrase lost its start";
    ASSERT_TRUE(waitUntilSilent(-1, 5s));
    EXPECT_TRUE(output.releaseFinishedSpeech());
    EXPECT_FALSE(deviceOpen()) << "open after the speech";

    player.play();
    ASSERT_EQ(player.playState(), PlayState::Playing) << "the music did not wake the device";
    output.playSync(silentWav(2205));
    EXPECT_TRUE(deviceOpen()) << "an effect closed the device under the music";
    EXPECT_EQ(player.playState(), PlayState::Playing) << "an effect stopped the music";
    player.stop();
    EXPECT_FALSE(deviceOpen()) << "open with the music off";
    player.play();
    EXPECT_EQ(player.playState(), PlayState::Playing) << "the music did not start again";
    player.stop();
}

TEST_F(SdlAudioTest, ClosingStopsTheMusicAndSdlUntilTheNextUse)
{
    auto player = std::make_unique<SdlMediaPlayer>(audio_);
    player->setFileName(midiPath_);
    player->setPlayCount(20);
    player->play();
    ASSERT_EQ(player->playState(), PlayState::Playing);

    player.reset();  // a player lets go of its music first
    audio_.close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is closed";
    audio_.close();  // a second call does nothing

    // The next sound opens the audio again.
    SdlMediaPlayer next(audio_);
    next.setFileName(midiPath_);
    next.play();
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(next.playState(), PlayState::Playing);
}

}  // namespace
}  // namespace kwibo
