#pragma once

#include <array>
#include <string_view>

namespace kwibo::asset {

// The file names that the program reads from its run-time folders, each
// written once here; RuntimeFolders joins them with their folder. The
// backgrounds and the animal pictures of each exercise stand in its exercise
// table, the spoken guide's phrases with what it says.

// The folders.
inline constexpr char kPictureFolder[] = "Beeld";
inline constexpr char kSoundFolder[] = "Geluid";
inline constexpr char kDataFolder[] = "Data";
// In Geluid: the folder of the spoken guide's phrases.
inline constexpr char kSpeechFolder[] = "spraak";

// In Beeld.
inline constexpr char kTitlePicture[] = "kwibo.gif";
inline constexpr char kAnimalNames[] = "namen.txt";

// In Geluid: the sound effects after a check, and the tunes 1 to 8.
inline constexpr char kGoodSound[] = "goed.wav";
inline constexpr char kWrongSound[] = "fout.wav";
inline constexpr std::array<std::string_view, 8> kTunes = {
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid",
};

// In Data.
inline constexpr char kHelpText[] = "Help.txt";
inline constexpr char kScoreTable[] = "scores1.dat";

}  // namespace kwibo::asset
