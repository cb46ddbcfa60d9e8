// Runs in a process of its own with SDL's disk audio driver, which writes the
// mixed output to a file: a tune and the good sound together stay below full
// scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "base/Warnings.h"
#include "media/LoadSound.h"
#include "media/SdlAudio.h"

namespace kwibo {
namespace {

// Starts the tune, plays the effect twice over it, then reads the recording back and looks for its
// largest sample.
TEST(AudioLevel, TuneAndGoodSoundTogetherStayBelowFullScale)
{
    // SDL's disk driver takes its output path from this same variable, so the test reads the file
    // that the driver wrote.
    const char* output = std::getenv("SDL_DISKAUDIOFILE");
    ASSERT_NE(output, nullptr);
    SdlAudio audio;
    ASSERT_TRUE(audio.open());

    SdlMediaPlayer music(audio);
    music.setFileName(KWIBO_SOURCE_DIR "/assets/Geluid/cooleys.mid");
    music.play();
    ASSERT_EQ(music.playState(), PlayState::Playing);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Warnings warnings;
    SdlSoundOutput effects(audio, warnings);
    const std::string good = LoadSound(KWIBO_SOURCE_DIR "/assets/Geluid/goed.wav");
    ASSERT_FALSE(good.empty());
    // The tune is stopped only after both effects, so they are mixed with it.
    effects.playSync(good);
    effects.playSync(good);
    music.stop();

    std::ifstream file(output, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Fails on an empty or very short recording, below 176400 bytes, before any peak is judged.
    ASSERT_GT(bytes.size(), 44100u * 4u);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low one first. Going through uint8_t stops a negative char from
        // spreading its sign bits: FF 7F gives 32767 and 00 80 gives -32768.
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        // Widened to int first, so that -32768 can become 32768.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    RecordProperty("peak", peak);
    std::printf("peak sample %d of 32767 (%.1f dBFS)\n", peak, 20.0 * std::log10(peak / 32767.0));
    // Without this lower bound, a silent recording would pass the check below.
    EXPECT_GT(peak, 1000) << "nothing was heard";
    // The limit is 29490, about 0.9 dB under full scale.
    EXPECT_LT(peak, 32767 * 9 / 10) << "the mix comes too close to clipping";
}

}  // namespace
}  // namespace kwibo
