#pragma once

#include "rules/MediaPlayer.h"

#include <string>

struct _Mix_Music;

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

// Plays a WAV image from memory and waits until it has sounded.
class SdlSoundOutput : public SoundOutput {
public:
    void playSync(const std::string& wavImage) override;
};

}  // namespace kwibo
