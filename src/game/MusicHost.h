#pragma once

#include <QWidget>

#include "base/RuntimeFolders.h"
#include "media/MediaPlayer.h"
#include "rules/Settings.h"

namespace kwibo {

// The hidden form that owns the background music for the whole run. It is
// never shown; its load starts the start-up tune. Its procedures act on the
// game's player, with the tunes of the run-time folders.
class MusicHost : public QWidget {
    Q_OBJECT
public:
    MusicHost(MediaPlayer& player, const Settings& settings, const RuntimeFolders& folders);
    ~MusicHost() override;

    MediaPlayer& MediaPlayer1() { return player_; }

    void StartMusic();
    void ToggleMusic();
    // Plays the tune the settings name as chosen.
    void PlayChosenMusic();
    // StartMusic and ToggleMusic twice: the host's load does this, and the
    // start-up once more as the first screen appears. The two toggles cancel
    // out: a tune that plays is stopped and started again, and one still
    // opening its file (neither playing nor stopped) is left alone, so either
    // way the start-up tune plays on.
    void startUpTune();

private:
    void Form_Load();
    void Form_Unload();

    MediaPlayer& player_;
    const Settings& settings_;
    const RuntimeFolders& folders_;
};

}  // namespace kwibo
