#include "game/Game.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "game/MusicHost.h"
#include "media/SdlAudio.h"

namespace kwibo {

Game::Game(const RuntimeFolders& runtimeFolders, std::unique_ptr<MediaPlayer> player,
           std::unique_ptr<SoundOutput> output)
    : folders(runtimeFolders),
      openLink([](const QUrl&) {}),
      endProgram([] {}),
      player_(std::move(player)),
      output_(std::move(output))
{
}

Game::Game(const RuntimeFolders& runtimeFolders)
    : folders(runtimeFolders),
      openLink([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      audio_(std::make_unique<SdlAudio>()),
      player_(std::make_unique<SdlMediaPlayer>(*audio_)),
      output_(std::make_unique<SdlSoundOutput>(*audio_, warnings))
{
    // The device itself closes when the game goes, after main() has left the
    // event loop; the music stops at once.
    endProgram = [this] {
        player_->stop();
        sounds_.stopSpeaking();
        QCoreApplication::exit(0);
    };
}

Game::~Game() = default;

MusicHost& Game::frmMuziek()
{
    if (!frmMuziek_)
        frmMuziek_ = std::make_unique<MusicHost>(*player_, settings, folders);
    return *frmMuziek_;
}

}  // namespace kwibo
