#pragma once

#include <filesystem>
#include <string>

namespace kwibo {

// The sound image of a sound file: its bytes padded with zero bytes to a whole
// number of 1024-byte blocks (a whole block of them when the size is a
// multiple of 1024), leading blanks removed. It always ends in filler, so no
// trailing blank of the WAV data is ever trimmed.
// The empty string when the file cannot be read or is empty.
std::string LoadSound(const std::filesystem::path& file);

}  // namespace kwibo
