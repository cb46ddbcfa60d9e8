/*
 * Keeps a single hidden music host and passes the music calls on to its player. The slot is a
 * QPointer, which turns null when the host is deleted, so the next frmMuziek() makes a new one.
 */
#include "screens/MusicHost.h"

#include <QPointer>

#include "screens/Services.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"

namespace kwibo {
namespace {

QPointer<MusicHost>& hostSlot()
{
    static QPointer<MusicHost> host;
    return host;
}

}  // namespace

MusicHost::MusicHost()
{
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    Form_Load();
}

MusicHost::~MusicHost()
{
    Form_Unload();
}

MediaPlayer& MusicHost::MediaPlayer1()
{
    return mediaPlayer();
}

void MusicHost::Form_Load()
{
    // The player is passed explicitly because this runs inside the constructor, before the slot is
    // filled: the versions without arguments would call frmMuziek(), find no host and build
    // another, without end.
    kwibo::StartMusic(MediaPlayer1());
    kwibo::ToggleMusic(MediaPlayer1());
    kwibo::ToggleMusic(MediaPlayer1());
}

void MusicHost::Form_Unload()
{
    if (MediaPlayer1().playState() == PlayState::Playing)
        MediaPlayer1().stop();
}

MusicHost& frmMuziek()
{
    auto& host = hostSlot();
    if (!host)
        host = new MusicHost;
    return *host;
}

bool musicHostLoaded()
{
    return !hostSlot().isNull();
}

void StartMusic()
{
    StartMusic(frmMuziek().MediaPlayer1());
}

void ToggleMusic()
{
    ToggleMusic(frmMuziek().MediaPlayer1());
}

void PlayChosenMusic()
{
    auto& host = frmMuziek();
    PlayChosenMusic(host.MediaPlayer1(), host.txtMuziek.toStdString());
}

}  // namespace kwibo
