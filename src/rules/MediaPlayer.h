#pragma once

#include <string>

namespace kwibo {

// The background-music player: one current file, a play count, a play state.
class MediaPlayer {
public:
    static constexpr int Stopped = 0;
    static constexpr int Playing = 2;

    virtual ~MediaPlayer() = default;

    virtual void setFileName(const std::string& path) = 0;
    virtual void setPlayCount(int count) = 0;
    // Playing (2) while a tune sounds, Stopped (0) otherwise; other values are
    // passing states such as opening a file.
    virtual int playState() const = 0;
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
