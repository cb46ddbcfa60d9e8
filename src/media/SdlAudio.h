#pragma once

#include "media/MediaPlayer.h"

#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace kwibo {

// Opens the audio device and the MIDI synthesiser on first use. Returns false
// when there is no device; the game then stays silent.
bool openAudio();

// Stops every sound and shuts SDL_mixer and SDL down; a later openAudio opens
// them again. Players must have released their music first (destroy them).
void closeAudio();

// Background music through SDL2_mixer; MIDI is rendered by FluidSynth with a
// General MIDI sound font.
class SdlMediaPlayer : public MediaPlayer {
public:
    ~SdlMediaPlayer() override;

    void setFileName(const std::string& path) override;
    void setPlayCount(int count) override;
    PlayState playState() const override;
    void play() override;
    void stop() override;

private:
    void releaseMusic();

    std::string fileName_;
    std::string loadedName_;
    int playCount_ = 1;
    _Mix_Music* music_ = nullptr;
};

// Plays sound effects from memory and waits until they have sounded; speaks
// on a channel of its own without waiting.
class SdlSoundOutput : public SoundOutput {
public:
    SdlSoundOutput() = default;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
    ~SdlSoundOutput() override;

    void playSync(const std::string& wavImage) override;
    void speak(const std::vector<std::string>& wavImages) override;
    void stopSpeaking() override;

private:
    // The phrases converted to the device's format, one after another; the
    // speech chunk plays from this buffer.
    std::vector<unsigned char> speech_;
    Mix_Chunk* speechChunk_ = nullptr;
};

}  // namespace kwibo
