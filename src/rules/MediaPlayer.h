#pragma once

#include <string>

namespace kwibo {

// A media player's state: Playing while a tune sounds, Stopped otherwise.
// Other values are passing states, such as opening a file.
enum class PlayState { Stopped = 0, Playing = 2 };

// The background-music player: one current file, a play count, a play state.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    virtual void setFileName(const std::string& path) = 0;
    virtual void setPlayCount(int count) = 0;
    virtual PlayState playState() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// Plays a complete WAV file held in memory and returns when it has ended.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void playSync(const std::string& wavImage) = 0;
};

}  // namespace kwibo
