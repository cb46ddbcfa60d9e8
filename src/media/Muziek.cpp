/*
 * Turns a tune number into a file name and drives a MediaPlayer with it. The functions keep no
 * state of their own: the file, the count and the play state live in the player passed in.
 */
#include "media/Muziek.h"

#include "base/AssetFiles.h"

namespace kwibo {

// Ties the table to the number range, so the index in tuneFileName stays within it.
static_assert(asset::kTunes.size() == kLastTune - kFirstTune + 1);

std::string_view tuneFileName(int tuneNumber)
{
    if (tuneNumber < kFirstTune || tuneNumber > kLastTune)
        return {};
    return asset::kTunes[static_cast<std::size_t>(tuneNumber - kFirstTune)];
}

void StartMusic(MediaPlayer& player, const RuntimeFolders& folders)
{
    player.setFileName(folders.tuneFile(tuneFileName(kStartUpTune)).string());
    player.setPlayCount(kPlayUntilStopped);
    player.play();
}

void ToggleMusic(MediaPlayer& player)
{
    // A passing state matches neither test, so the button then does nothing.
    if (player.playState() == PlayState::Playing) {
        player.stop();
        return;
    }
    if (player.playState() == PlayState::Stopped)
        player.play();
}

void PlayChosenMusic(MediaPlayer& player, const RuntimeFolders& folders, int chosenTune)
{
    player.stop();
    if (const std::string_view file = tuneFileName(chosenTune); !file.empty())
        player.setFileName(folders.tuneFile(file).string());
    player.setPlayCount(kChosenTunePlayCount);
    player.play();
}

}  // namespace kwibo
