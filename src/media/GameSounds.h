#pragma once

#include <string>

#include "base/RuntimeFolders.h"
#include "media/MediaPlayer.h"
#include "rules/Settings.h"
#include "rules/Sound.h"

namespace kwibo {

// The game's sound effects: "goed.wav" and "fout.wav" of the Geluid folder,
// held in memory and played when the settings have sound effects on.
class GameSounds {
public:
    GameSounds(SoundOutput& output, const Settings& settings, const RuntimeFolders& folders)
        : output_(output), settings_(settings), folders_(folders)
    {
    }

    // Reads both files afresh; the load sequence does, so a replaced file is heard.
    void loadSounds();
    // Plays the sound and returns when it has ended; nothing when sound effects are off.
    void play(Sound sound);

private:
    SoundOutput& output_;
    const Settings& settings_;
    const RuntimeFolders& folders_;
    std::string GoodSound;
    std::string WrongSound;
};

}  // namespace kwibo
