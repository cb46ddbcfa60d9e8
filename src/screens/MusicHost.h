#pragma once

#include <QString>
#include <QWidget>

namespace kwibo {

class MediaPlayer;

// The hidden form that owns the background music for the whole run. It is
// never shown; its load starts the start-up tune.
class MusicHost : public QWidget {
    Q_OBJECT
public:
    MusicHost();
    ~MusicHost() override;

    MediaPlayer& MediaPlayer1();

    // The chosen tune number, written by the music panels.
    QString txtMuziek = QStringLiteral("7");

private:
    void Form_Load();
    void Form_Unload();
};

// The one music host, created and loaded (hidden) on first use.
MusicHost& frmMuziek();
bool musicHostLoaded();

// The music procedures, acting on the host's player.
void StartMusic();
void ToggleMusic();
void PlayChosenMusic();

}  // namespace kwibo
