#include "media/Muziek.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace kwibo {
namespace {

constexpr std::array<std::string_view, kLastTune> kTuneFiles = {
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid",
};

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

void PlayChosenMusic(MediaPlayer& player, const RuntimeFolders& folders, int chosenTune)
{
    player.stop();
    if (const std::string_view file = tuneFileName(chosenTune); !file.empty())
        player.setFileName(tunePath(folders, file));
    player.setPlayCount(kChosenTunePlayCount);
    player.play();
}

}  // namespace kwibo
