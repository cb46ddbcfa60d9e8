// The game's tunes sound exactly the same with their own small sound fonts
// (Geluid/cooleys.sf2 beside cooleys.mid) as with the full TimGM6mb: each
// shipped tune is played by the music player from the assets, which takes its
// own font, and from a copy in a folder without the fonts' list, which takes
// the full one; the first seconds that SDL_mixer mixes must be the same
// samples. Runs in a process of its own on SDL's disk driver without its
// delay, which mixes as fast as it can.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "media/SdlAudio.h"

namespace kwibo {
namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(KWIBO_SOURCE_DIR) / "assets" / "Geluid";
const fs::path kFullFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Ten seconds of 44.1 kHz stereo.
constexpr std::size_t kComparedValues = 10 * 44100 * 2;

// Keeps the mixed output from its first sounding value on, up to a bound.
class OutputRecorder {
public:
    OutputRecorder() { Mix_SetPostMix(&OutputRecorder::hear, this); }
    ~OutputRecorder() { Mix_SetPostMix(nullptr, nullptr); }

    void clear()
    {
        const std::lock_guard lock(mutex_);
        values_.clear();
    }
    bool full()
    {
        const std::lock_guard lock(mutex_);
        return values_.size() >= kComparedValues;
    }
    std::vector<std::int16_t> values()
    {
        const std::lock_guard lock(mutex_);
        return values_;
    }

private:
    static void hear(void* self, Uint8* stream, int length)
    {
        auto* recorder = static_cast<OutputRecorder*>(self);
        const auto* values = reinterpret_cast<const std::int16_t*>(stream);
        const std::lock_guard lock(recorder->mutex_);
        for (int i = 0; i < length / 2 && recorder->values_.size() < kComparedValues; ++i)
            if (!recorder->values_.empty() || values[i] != 0)
                recorder->values_.push_back(values[i]);
    }

    std::mutex mutex_;
    std::vector<std::int16_t> values_;
};

std::vector<std::int16_t> firstSeconds(SdlAudio& audio, OutputRecorder& recorder, const fs::path& tune)
{
    SdlMediaPlayer player(audio);
    player.setFileName(tune.string());
    recorder.clear();
    player.play();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!recorder.full() && player.playState() == PlayState::Playing && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    player.stop();
    return recorder.values();
}

TEST(Instruments, EveryTuneSoundsTheSameWithItsOwnFontAsWithTheFullOne)
{
    if (!fs::exists(kFullFont))
        GTEST_SKIP() << "TimGM6mb is not installed";
    SdlAudio audio;
    ASSERT_TRUE(audio.open()) << "no audio device, not even the disk driver";
    const fs::path copies = fs::temp_directory_path() / ("kwibo-instruments-" + std::to_string(::getpid()));
    fs::create_directories(copies);
    OutputRecorder recorder;
    for (const char* name : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid", "duits.mid",
                             "singingrain.mid", "pipeswed.mid", "cooleys.mid"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(soundFontFor(kSounds / name), (kSounds / fs::path(name).replace_extension(".sf2")).string());
        fs::copy_file(kSounds / name, copies / name, fs::copy_options::overwrite_existing);
        ASSERT_EQ(soundFontFor(copies / name), kFullFont.string());

        const std::vector<std::int16_t> own = firstSeconds(audio, recorder, kSounds / name);
        const std::vector<std::int16_t> full = firstSeconds(audio, recorder, copies / name);
        ASSERT_EQ(own.size(), kComparedValues) << "the tune did not sound for ten seconds";
        ASSERT_EQ(full.size(), kComparedValues);
        std::size_t same = 0;
        while (same < kComparedValues && own[same] == full[same])
            ++same;
        EXPECT_EQ(same, kComparedValues) << "the sound differs from " << same / 2 / 44100.0 << " s on";
    }
    fs::remove_all(copies);
}

}  // namespace
}  // namespace kwibo
