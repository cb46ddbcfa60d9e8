#include "media/Muziek.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace kwibo {
namespace {

constexpr std::array<std::string_view, kLastTune> kTuneFiles = {
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid",
};

// The number at the start of a text after leading blanks, 0 when there is none.
double leadingNumber(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return 0.0;
    double value = 0.0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string_view tuneFileName(int tuneNumber)
{
    if (tuneNumber < kFirstTune || tuneNumber > kLastTune)
        return {};
    return kTuneFiles[static_cast<std::size_t>(tuneNumber - kFirstTune)];
}

std::string tunePath(const RuntimeFolders& folders, std::string_view fileName)
{
    std::error_code error;
    const auto inCurrentDirectory = std::filesystem::current_path(error) / "Geluid" / fileName;
    if (!error && std::filesystem::exists(inCurrentDirectory, error))
        return inCurrentDirectory.string();
    return folders.file("Geluid", std::string(fileName)).string();
}

void StartMusic(MediaPlayer& player, const RuntimeFolders& folders)
{
    player.setFileName(tunePath(folders, tuneFileName(kStartUpTune)));
    player.setPlayCount(kPlayUntilStopped);
    player.play();
}

void ToggleMusic(MediaPlayer& player)
{
    if (player.playState() == PlayState::Playing) {
        player.stop();
        return;
    }
    if (player.playState() == PlayState::Stopped)
        player.play();
}

void PlayChosenMusic(MediaPlayer& player, const RuntimeFolders& folders, const std::string& txtMuziek)
{
    player.stop();
    const double chosen = leadingNumber(txtMuziek);
    for (int tune = kFirstTune; tune <= kLastTune; ++tune) {
        if (chosen == tune)
            player.setFileName(tunePath(folders, tuneFileName(tune)));
    }
    player.setPlayCount(kChosenTunePlayCount);
    player.play();
}

}  // namespace kwibo
