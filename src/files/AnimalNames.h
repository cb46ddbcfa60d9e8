#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/RuntimeFolders.h"

namespace kwibo {

// The names of the animal pictures, as screen readers say them, from a small
// table beside the pictures, so a replaced picture is renamed by editing a
// line. One "file=name" per line ("dier0.gif=vis"); blanks around either part
// are dropped, and empty lines, lines starting with '#' and lines without '='
// are passed over. When a file is named twice its first line counts. A name
// is one line of plain text, as a player's name is (oneLineName).
using AnimalNames = std::map<std::string, std::string, std::less<>>;

// Only this many lines and bytes of the table are read; a line cut off at
// either bound is left out. Both leave room for long comments.
constexpr std::size_t kMaxAnimalNamesLines = 1000;
constexpr std::size_t kMaxAnimalNamesBytes = 256 * 1024;

// Beeld/namen.txt of the run-time folders.
std::filesystem::path animalNamesPath(const RuntimeFolders& folders);

// The table in UTF-8 text.
AnimalNames parseAnimalNames(std::string_view text);

// The table in a file, each line decoded on its own like every text file
// (a UTF-16 file as a whole), so that a broken line costs that line only;
// empty when the file is missing, unreadable or not a regular file.
AnimalNames readAnimalNames(const std::filesystem::path& path);

}  // namespace kwibo
