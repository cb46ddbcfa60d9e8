#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kwibo {

// The names of the animal pictures, as screen readers say them, from a small
// table beside the pictures, so a replaced picture is renamed by editing a
// line. One "file=name" per line ("dier0.gif=vis"); blanks around either part
// are dropped, and empty lines, lines starting with '#' and lines without '='
// are passed over. When a file is named twice its first line counts.
using AnimalNames = std::map<std::string, std::string, std::less<>>;

// Only this much of the table is read; a line cut off at the limit is left out.
constexpr std::size_t kMaxAnimalNamesBytes = 8192;

// runtimeFile("Beeld", "namen.txt")
std::filesystem::path animalNamesPath();

// The table in UTF-8 text.
AnimalNames parseAnimalNames(std::string_view text);

// The table in a file, decoded like every text file; empty when the file is
// missing or unreadable.
AnimalNames readAnimalNames(const std::filesystem::path& path);

}  // namespace kwibo
