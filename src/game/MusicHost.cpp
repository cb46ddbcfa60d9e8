/*
 * Ties the background music to the lifetime of a hidden widget: construction starts the tune,
 * destruction stops one that is playing, and the calls between go to free functions that act on
 * the shared player.
 */
#include "game/MusicHost.h"

#include "media/Muziek.h"

namespace kwibo {

MusicHost::MusicHost(MediaPlayer& player, const Settings& settings, const RuntimeFolders& folders)
    : player_(player), settings_(settings), folders_(folders)
{
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    Form_Load();
}

MusicHost::~MusicHost()
{
    Form_Unload();
}

void MusicHost::Form_Load()
{
    startUpTune();
}

void MusicHost::Form_Unload()
{
    if (player_.playState() == PlayState::Playing)
        player_.stop();
}

void MusicHost::StartMusic()
{
    // The kwibo:: is needed: inside the class the plain name finds the member, which takes no
    // arguments.
    kwibo::StartMusic(player_, folders_);
}

void MusicHost::ToggleMusic()
{
    kwibo::ToggleMusic(player_);
}

void MusicHost::PlayChosenMusic()
{
    kwibo::PlayChosenMusic(player_, folders_, settings_.chosenTune);
}

void MusicHost::startUpTune()
{
    StartMusic();
    ToggleMusic();
    ToggleMusic();
}

}  // namespace kwibo
