#pragma once

#include <functional>
#include <memory>

class QUrl;

namespace kwibo {

class MediaPlayer;
class SoundOutput;

// The platform objects of the process. The program uses the real ones; tests
// install stand-ins that record what was asked of them.
MediaPlayer& mediaPlayer();
void setMediaPlayer(std::unique_ptr<MediaPlayer> player);

SoundOutput& soundOutput();
void setSoundOutput(std::unique_ptr<SoundOutput> output);

// Hands a mail or web link to the desktop.
void openLink(const QUrl& url);
void setLinkOpener(std::function<void(const QUrl&)> opener);

// Stops the music, releases the players and shuts the audio down.
void shutDownAudio();

// Ends the program at once, with exit status 0, its audio shut down.
void endProgram();
void setProgramEnder(std::function<void()> ender);

}  // namespace kwibo
