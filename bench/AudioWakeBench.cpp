// How soon a sound is heard when the audio device rests (closed while nothing
// sounds): from the call that starts it to the first mixed buffer that holds
// a sound sample, for a phrase and for the start-up tune after the music
// button (its first note comes with the tune's first event). A child would notice more than 50 ms. SDL's dummy driver
// unless SDL_AUDIODRIVER says otherwise; the device's own latency (one buffer,
// 11.6 ms) comes on top on real hardware.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/Warnings.h"
#include "media/SdlAudio.h"

namespace {

using Clock = std::chrono::steady_clock;

// The moment the mixer first wrote a sample other than silence, in
// nanoseconds of the steady clock; 0 until then. Set on the audio thread.
std::atomic<std::int64_t> firstSound{0};

void SDLCALL noteFirstSound(void*, Uint8* stream, int length)
{
    if (firstSound.load() != 0)
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        if (samples[i] != 0) {
            firstSound.store(Clock::now().time_since_epoch().count());
            return;
        }
    }
}

// Waits for the first sound after `start`; the seconds it took, or a
// negative number when none came within a second.
double secondsToFirstSound(Clock::time_point start)
{
    while (firstSound.load() == 0 && Clock::now() - start < std::chrono::seconds(1))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const std::int64_t at = firstSound.load();
    if (at == 0)
        return -1;
    return std::chrono::duration<double>(Clock::time_point(Clock::duration(at)) - start).count();
}

void measureWake(benchmark::State& state, kwibo::SdlAudio& audio, auto&& startSound, auto&& silence)
{
    if (!audio.open()) {
        state.SkipWithError("no audio device");
        return;
    }
    Mix_SetPostMix(noteFirstSound, nullptr);
    for (auto _ : state) {
        silence();
        firstSound.store(0);
        const auto start = Clock::now();
        startSound();
        const double seconds = secondsToFirstSound(start);
        if (seconds < 0) {
            state.SkipWithError("no sound within a second");
            break;
        }
        state.SetIterationTime(seconds);
    }
    silence();
}

// A phrase that sounds from its very first sample (the game's own begin with
// 50 ms of silence): a fifth of a second of a 441 Hz square wave, mono WAV.
std::string squareWave()
{
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 5;
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string data;
    for (std::uint32_t i = 0; i < kSamples; ++i)
        data += le16((i / 25) % 2 ? 0xE0C0 : 0x1F40);  // -8000 and 8000
    return "RIFF" + le32(36 + kSamples * 2) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(kRate) +
           le32(kRate * 2) + le16(2) + le16(16) + "data" + le32(kSamples * 2) + data;
}

void SpeechFromRest(benchmark::State& state)
{
    kwibo::Warnings warnings;
    kwibo::SdlAudio audio;
    kwibo::SdlSoundOutput output(audio, warnings);
    const std::string phrase = squareWave();
    measureWake(state, audio, [&] { output.speak({phrase}); }, [&] { output.stopSpeaking(); });
}

void MusicFromRest(benchmark::State& state)
{
    kwibo::SdlAudio audio;
    kwibo::SdlMediaPlayer player(audio);
    player.setFileName(KWIBO_SOURCE_DIR "/assets/Geluid/cooleys.mid");
    player.setPlayCount(kwibo::kPlayUntilStopped);
    measureWake(state, audio, [&] { player.play(); }, [&] { player.stop(); });
}

BENCHMARK(SpeechFromRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(MusicFromRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
