#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "game/HighScores.h"
#include "media/GameSounds.h"
#include "media/MediaPlayer.h"
#include "rules/RandomNumbers.h"
#include "rules/Settings.h"

namespace kwibo {

class MusicHost;
class SdlAudio;

// What the whole run shares between its screens: made once by main() and
// handed to the screens that read or change it. Tests make one with a program
// folder of their own and stand-ins for the player, the sound output, the
// desktop and the program's end.
class Game {
public:
    // The real platform: SDL audio, links handed to the desktop, and an end
    // that leaves the event loop.
    explicit Game(const RuntimeFolders& runtimeFolders);
    // Stand-ins; a link or the end does nothing until a test sets its own.
    Game(const RuntimeFolders& runtimeFolders, std::unique_ptr<MediaPlayer> player,
         std::unique_ptr<SoundOutput> output);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Where the program's pictures, sounds and data files are.
    const RuntimeFolders folders;
    // The run's warnings on standard error, each cause once.
    Warnings warnings;

    // The player's name, as typed at start-up.
    QString PlayerName;
    Settings settings;
    HighScores scores{folders, warnings};
    GameRandom random;

    MediaPlayer& player() { return *player_; }
    // The sound effects and the spoken guide, with the sound switch.
    GameSounds& sounds() { return sounds_; }

    // The hidden music host, loaded on first use; its load starts the
    // start-up tune. It stays loaded for the rest of the run.
    MusicHost& frmMuziek();
    bool musicHostLoaded() const { return frmMuziek_ != nullptr; }

    // Hands a mail or web link to the desktop.
    std::function<void(const QUrl&)> openLink;
    // Ends the program at once, with exit status 0, its music stopped.
    std::function<void()> endProgram;

protected:
    // The platform's sound output, for the stand-in of tests; screens make
    // themselves heard through sounds().
    SoundOutput& soundOutput() { return *output_; }

private:
    // Declared first, so it closes after the players have let go of it.
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<MediaPlayer> player_;
    std::unique_ptr<SoundOutput> output_;
    GameSounds sounds_{*output_, settings, folders, warnings};
    std::unique_ptr<MusicHost> frmMuziek_;
};

}  // namespace kwibo
