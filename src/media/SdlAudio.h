#pragma once

#include "base/Warnings.h"
#include "media/MediaPlayer.h"

#include <filesystem>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace kwibo {

// The audio device with the MIDI synthesiser. SDL keeps one per process, so
// a program makes one of these and hands it to its players.
class SdlAudio {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    // Opens the device on first use, and again after it rested. Returns
    // false when there is none; the game then stays silent.
    bool open();
    // Closes the device while no channel sounds and no tune is loaded: an
    // open device mixes silence about 86 times a second, also when nothing
    // plays. SDL and the libraries stay, so the next open() takes a few
    // milliseconds.
    void restWhenSilent();
    // Stops every sound and shuts SDL_mixer and SDL down; a later open()
    // opens them again. Players must have released their music first.
    void close();

    // A tune loaded for the open device, or null. It holds the device open
    // until it is freed.
    _Mix_Music* loadMusic(const std::string& path);
    void freeMusic(_Mix_Music* music);

private:
    enum class State { Closed, Open, Resting, Unavailable };
    State state_ = State::Closed;
    int loadedTunes_ = 0;
};

// The sound font a tune plays with. Each of the game's own tunes has a font of
// its own beside it (cooleys.sf2 beside cooleys.mid) that holds only the
// instruments it plays, taken unchanged from TimGM6mb: it sounds the same, and
// the synthesiser holds a few per cent of the samples. That font is used only
// while instrumenten.txt beside the tune lists it with its SHA-256 (see
// ListedFile.h), so a tune a parent replaced plays with the full General MIDI
// font. Empty when there is no font at all (SDL_mixer then looks for its own).
std::string soundFontFor(const std::filesystem::path& tune);

// Background music through SDL2_mixer; MIDI is rendered by FluidSynth with a
// General MIDI sound font.
class SdlMediaPlayer : public MediaPlayer {
public:
    explicit SdlMediaPlayer(SdlAudio& audio) : audio_(audio) {}
    ~SdlMediaPlayer() override;

    void setFileName(const std::string& path) override;
    void setPlayCount(int count) override;
    PlayState playState() const override;
    void play() override;
    void stop() override;

private:
    void releaseMusic();

    SdlAudio& audio_;
    std::string fileName_;
    std::string loadedName_;
    int playCount_ = 1;
    _Mix_Music* music_ = nullptr;
};

// Plays sound effects from memory and waits until they have sounded; speaks
// on a channel of its own without waiting. A phrase that is no playable WAV
// image is left out, with one warning.
class SdlSoundOutput : public SoundOutput {
public:
    SdlSoundOutput(SdlAudio& audio, Warnings& warnings) : audio_(audio), warnings_(warnings) {}
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput() override;

    void playSync(const std::string& wavImage) override;
    void speak(const std::vector<std::string>& wavImages) override;
    void stopSpeaking() override;
    bool releaseFinishedSpeech() override;

private:
    friend struct TestPeer;
    // Halts the speech and lets go of its samples, leaving the device open.
    void haltSpeech();

    SdlAudio& audio_;
    Warnings& warnings_;
    // The phrases converted to the device's format, one after another; the
    // speech chunk plays from this buffer.
    std::vector<unsigned char> speech_;
    Mix_Chunk* speechChunk_ = nullptr;
};

}  // namespace kwibo
