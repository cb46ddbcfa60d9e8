/*
 * Keeps the media player, sound output, link opener and program ender in function-local statics,
 * reached through slot functions that return references. The audio getters fill an empty slot on
 * demand and the setters replace what a slot holds, so an object set beforehand keeps the SDL one
 * from being made. The default ender shuts the audio down before it asks for the exit.
 */
#include "screens/Services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "media/SdlAudio.h"

namespace kwibo {
namespace {

std::unique_ptr<MediaPlayer>& playerSlot()
{
    static std::unique_ptr<MediaPlayer> player;
    return player;
}

std::unique_ptr<SoundOutput>& soundSlot()
{
    static std::unique_ptr<SoundOutput> output;
    return output;
}

std::function<void(const QUrl&)>& linkSlot()
{
    static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

std::function<void()>& enderSlot()
{
    static std::function<void()> ender = [] {
        shutDownAudio();
        // This only tells the event loop to return, so the code that called endProgram() still
        // runs on afterwards.
        QCoreApplication::exit(0);
    };
    return ender;
}

}  // namespace

MediaPlayer& mediaPlayer()
{
    auto& player = playerSlot();
    // The slot is null before first use, after a null was set and after shutDownAudio(); a call
    // then makes a new player. The returned reference lasts only until the slot is next set or
    // reset.
    if (!player)
        player = std::make_unique<SdlMediaPlayer>();
    return *player;
}

void setMediaPlayer(std::unique_ptr<MediaPlayer> player)
{
    playerSlot() = std::move(player);
}

SoundOutput& soundOutput()
{
    auto& output = soundSlot();
    if (!output)
        output = std::make_unique<SdlSoundOutput>();
    return *output;
}

void setSoundOutput(std::unique_ptr<SoundOutput> output)
{
    soundSlot() = std::move(output);
}

void openLink(const QUrl& url)
{
    linkSlot()(url);
}

void setLinkOpener(std::function<void(const QUrl&)> opener)
{
    linkSlot() = std::move(opener);
}

void shutDownAudio()
{
    // The player frees its music; then the mixer and SDL can close.
    playerSlot().reset();
    soundSlot().reset();
    closeAudio();
}

}  // namespace kwibo

namespace kwibo {

void endProgram()
{
    enderSlot()();
}

void setProgramEnder(std::function<void()> ender)
{
    enderSlot() = std::move(ender);
}

}  // namespace kwibo
