#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "media/MediaPlayer.h"
#include "rules/Settings.h"
#include "rules/Sound.h"

namespace kwibo {

// Everything the screens make heard besides the music: the sound effects
// after a check, by event (goed.wav, fout.wav of Geluid, held in memory), and
// the spoken guide's phrases, by file name (in Geluid/spraak). It owns the
// sound switch: nothing sounds while the settings have sound effects off.
class GameSounds {
public:
    GameSounds(SoundOutput& output, Settings& settings, const RuntimeFolders& folders, Warnings& warnings)
        : output_(output), settings_(settings), folders_(folders), warnings_(warnings)
    {
    }

    // The load sequence: reads both effects afresh, so a replaced file is
    // heard, and looks for the phrases, with one warning for each missing
    // file. A phrase's file is read only when it is spoken.
    void loadSounds();

    bool enabled() const { return settings_.soundEffects; }
    // The switch; switched off, speech that still sounds stops.
    void setEnabled(bool on);

    // Plays the effect and returns when it has ended.
    void play(Sound sound);
    // Starts speaking the phrases one after another and returns at once. A
    // missing or empty file is silence for its phrase, with one warning.
    // Returns whether anything is spoken.
    bool speak(const std::vector<std::string>& phrases);
    void stopSpeaking();
    // Lets go of speech that has finished sounding; false while it still sounds.
    bool releaseFinishedSpeech();

private:
    std::filesystem::path phraseFile(const std::string& name) const;
    void warnMissing(const std::string& name);

    SoundOutput& output_;
    Settings& settings_;
    const RuntimeFolders& folders_;
    Warnings& warnings_;
    std::string GoodSound;
    std::string WrongSound;
};

}  // namespace kwibo
