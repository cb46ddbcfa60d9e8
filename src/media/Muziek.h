#pragma once

#include "base/RuntimeFolders.h"
#include "media/MediaPlayer.h"

#include <string_view>

namespace kwibo {

constexpr int kFirstTune = 1;
constexpr int kLastTune = 8;
constexpr int kStartUpTune = 8;  // not offered in the music panel
constexpr int kChosenTunePlayCount = 20;

// The MIDI file of tune 1..8; empty for any other number.
std::string_view tuneFileName(int tuneNumber);

// Sets the start-up tune and starts playing it, again and again until the
// music button stops it or a chosen tune takes its place: background music
// goes on until someone ends it.
void StartMusic(MediaPlayer& player, const RuntimeFolders& folders);
// The music button: stops when playing, starts when stopped, else nothing.
void ToggleMusic(MediaPlayer& player);
// Stops, takes the chosen tune (a number without a tune keeps the current
// file), and plays it 20 times.
void PlayChosenMusic(MediaPlayer& player, const RuntimeFolders& folders, int chosenTune);

}  // namespace kwibo
