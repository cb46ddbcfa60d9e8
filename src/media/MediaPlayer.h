#pragma once

#include <string>
#include <vector>

namespace kwibo {

// A media player's state: Playing while a tune sounds, Stopped otherwise.
// Other values are passing states, such as opening a file.
enum class PlayState { Stopped = 0, Playing = 2 };

// The play count of a tune that plays again and again until it is stopped.
constexpr int kPlayUntilStopped = -1;

// The background-music player: one current file, a play count, a play state.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    virtual void setFileName(const std::string& path) = 0;
    // How many times in a row play() plays the file, or kPlayUntilStopped.
    virtual void setPlayCount(int count) = 0;
    virtual PlayState playState() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// Plays WAV files held in memory: sound effects synchronously, speech in the
// background.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a complete WAV image and returns when it has ended.
    virtual void playSync(const std::string& wavImage) = 0;
    // Starts speaking the phrases, one after another, and returns at once.
    // Speech that still sounds stops first, so there is never more than one
    // voice. The music is turned down while the phrases sound. An empty or
    // unplayable image is silence.
    virtual void speak(const std::vector<std::string>& wavImages) = 0;
    // Stops the speech at once; the music comes back up.
    virtual void stopSpeaking() = 0;
    // Lets go of speech that has finished sounding. Returns whether no speech
    // is held any more: false while it still sounds.
    virtual bool releaseFinishedSpeech() = 0;
};

}  // namespace kwibo
