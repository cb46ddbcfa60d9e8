// Counts how many times the music player plays a tune through: a tiny MIDI
// file of one short note and a long rest is played with a play count, and a
// hook on SDL_mixer's output finds each note as a burst of sound between
// silences. Runs in a process of its own, on SDL's dummy audio driver, which
// mixes in real time without a sound card.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "media/SdlAudio.h"

namespace kwibo {
namespace {

// One pass: middle C for 0.2 s, then a rest until 1.0 s (tempo 120, 480 ticks a beat).
const unsigned char kOneNoteTune[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
    'M', 'T', 'r', 'k', 0, 0, 0, 24,
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo: 500000 microseconds a beat
    0x00, 0xC0, 0x00,                          // piano
    0x00, 0x90, 0x3C, 0x64,                    // note on
    0x81, 0x40, 0x80, 0x3C, 0x40,              // 192 ticks later: note off
    0x86, 0x00, 0xFF, 0x2F, 0x00,              // 768 ticks later: end of the tune
};
constexpr double kPassSeconds = 1.0;

// Keeps the loudness of the mixed output, one value per 10 ms.
class OutputRecorder {
public:
    OutputRecorder() { Mix_SetPostMix(&OutputRecorder::hear, this); }
    ~OutputRecorder() { Mix_SetPostMix(nullptr, nullptr); }

    void clear()
    {
        const std::lock_guard lock(mutex_);
        levels_.clear();
        sum_ = 0;
        count_ = 0;
    }
    std::vector<double> levels()
    {
        const std::lock_guard lock(mutex_);
        return levels_;
    }

private:
    static void hear(void* self, Uint8* stream, int length)
    {
        static_cast<OutputRecorder*>(self)->add(reinterpret_cast<const std::int16_t*>(stream),
                                                length / static_cast<int>(sizeof(std::int16_t)));
    }
    void add(const std::int16_t* samples, int count)
    {
        // Stereo at 44100 Hz: 882 values are 10 ms.
        const std::lock_guard lock(mutex_);
        for (int i = 0; i < count; ++i) {
            sum_ += double(samples[i]) * samples[i];
            if (++count_ == 882) {
                levels_.push_back(std::sqrt(sum_ / count_));
                sum_ = 0;
                count_ = 0;
            }
        }
    }

    std::mutex mutex_;
    std::vector<double> levels_;
    double sum_ = 0;
    int count_ = 0;
};

// The starts of the bursts of sound, in 10 ms steps: a burst starts where the
// level rises above a quarter of the loudest level after at least 150 ms
// below a twentieth of it. A step between the two is neither quiet nor loud:
// the step that holds a note's start often holds only its first part, and the
// rise through it keeps the quiet before it.
constexpr int kQuietSteps = 15;

std::vector<int> burstStarts(const std::vector<double>& levels)
{
    double loudest = 0;
    for (const double level : levels)
        loudest = std::max(loudest, level);
    std::vector<int> starts;
    int quietSteps = kQuietSteps;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (levels[i] < loudest / 20) {
            ++quietSteps;
        } else if (levels[i] > loudest / 4) {
            if (quietSteps >= kQuietSteps)
                starts.push_back(i);
            quietSteps = 0;
        }
    }
    return starts;
}

bool anythingHeard(const std::vector<double>& levels)
{
    return std::any_of(levels.begin(), levels.end(), [](double level) { return level > 0; });
}

// A stretch of equal levels, in 10 ms steps.
struct Stretch {
    int steps;
    double level;
};

TEST(BurstStarts, FindsEachRiseAfterQuietOnce)
{
    const struct {
        const char* what;
        std::vector<Stretch> stretches;
        std::vector<int> starts;
    } cases[] = {
        {"two notes after silence", {{20, 0}, {5, 1}, {80, 0}, {5, 1}, {10, 0}}, {20, 105}},
        {"a note at the very start", {{5, 1}, {50, 0}}, {0}},
        {"each note's first step between a twentieth and a quarter",
         {{20, 0}, {1, 0.1}, {5, 1}, {80, 0}, {1, 0.2}, {5, 1}, {10, 0}},
         {21, 107}},
        {"a rise after less than 150 ms of quiet is the same burst", {{20, 0}, {5, 1}, {14, 0}, {5, 1}, {30, 0}}, {20}},
        {"a dip that stays above a twentieth is the same burst", {{20, 0}, {5, 1}, {40, 0.1}, {5, 1}, {30, 0}}, {20}},
        {"a level that never rises above a quarter is no burst", {{20, 0}, {5, 0.2}, {30, 0}, {5, 1}, {10, 0}}, {55}},
    };
    for (const auto& c : cases) {
        std::vector<double> levels;
        for (const Stretch& stretch : c.stretches)
            levels.insert(levels.end(), stretch.steps, stretch.level);
        EXPECT_EQ(burstStarts(levels), c.starts) << c.what;
    }
}

TEST(TunePasses, ThePlayCountIsTheNumberOfPassesHeard)
{
    SdlAudio audio;
    ASSERT_TRUE(audio.open()) << "no audio device, not even the dummy one";
    const std::filesystem::path tune = std::filesystem::temp_directory_path() / "kwibo-one-note.mid";
    std::ofstream(tune, std::ios::binary).write(reinterpret_cast<const char*>(kOneNoteTune), sizeof kOneNoteTune);

    OutputRecorder recorder;
    SdlMediaPlayer music(audio);
    music.setFileName(tune.string());
    for (const int count : {1, 3}) {
        SCOPED_TRACE("play count " + std::to_string(count));
        music.setPlayCount(count);
        // In whole CI runs on a shared machine a tune was now and then heard
        // as silence from start to end, for no cause found. A play in which
        // nothing at all was heard is played once more; a play with sound is
        // never retried, so a wrong number of passes still fails.
        std::vector<double> levels;
        for (int attempt = 0; attempt < 2 && !anythingHeard(levels); ++attempt) {
            recorder.clear();
            music.play();
            ASSERT_EQ(music.playState(), PlayState::Playing);

            const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(count * kPassSeconds + 5);
            while (music.playState() == PlayState::Playing && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(music.playState(), PlayState::Stopped) << "the tune did not end";
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            levels = recorder.levels();
        }

        const std::vector<int> starts = burstStarts(levels);
        ASSERT_EQ(starts.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_NEAR((starts[i] - starts[i - 1]) / 100.0, kPassSeconds, 0.15) << "pass " << i + 1;
    }
    std::filesystem::remove(tune);
}

}  // namespace
}  // namespace kwibo
