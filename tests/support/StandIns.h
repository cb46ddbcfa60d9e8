#pragma once

#include <functional>
#include <string>
#include <vector>

#include "media/MediaPlayer.h"

namespace kwibo::testing {

// A media player that records what it was asked and plays nothing. A test
// ends a pass of the tune when it likes (endPass), without waiting for it;
// after its play count of passes the player stops, as a real one does.
class RecordingMediaPlayer : public MediaPlayer {
public:
    void setFileName(const std::string& path) override { fileName = path; calls.push_back("file " + path); }
    void setPlayCount(int count) override { playCount = count; calls.push_back("count " + std::to_string(count)); }
    PlayState playState() const override { return state; }
    void play() override
    {
        state = PlayState::Playing;
        passesLeft = playCount;
        calls.push_back("play");
    }
    void stop() override { state = PlayState::Stopped; calls.push_back("stop"); }

    void endPass()
    {
        if (state == PlayState::Playing && playCount != kPlayUntilStopped && --passesLeft <= 0)
            state = PlayState::Stopped;
    }

    std::string fileName;
    int playCount = 1;
    int passesLeft = 0;
    PlayState state = PlayState::Stopped;
    std::vector<std::string> calls;
};

// A sound output that records the images it was given: the effects it
// played, and each call to speak with its phrases, or "stop". A test may look
// at the screen while an effect plays (whilePlaying). Speech counts as
// sounding until a test says it has finished; then a release lets go of it.
class RecordingSoundOutput : public SoundOutput {
public:
    void playSync(const std::string& wavImage) override
    {
        played.push_back(wavImage);
        if (whilePlaying)
            whilePlaying();
    }
    void speak(const std::vector<std::string>& wavImages) override { spoken.push_back(wavImages); }
    void stopSpeaking() override { spoken.push_back({"stop"}); }
    bool releaseFinishedSpeech() override
    {
        if (!speechFinished)
            return false;
        ++releases;
        return true;
    }

    std::vector<std::string> played;
    std::vector<std::vector<std::string>> spoken;
    bool speechFinished = false;
    int releases = 0;
    std::function<void()> whilePlaying;
};

}  // namespace kwibo::testing
