#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kwibo {

// The SHA-256 of some bytes, in lower-case hex.
std::string sha256Hex(std::string_view bytes);

// The SHA-256 of a regular file's content, in lower-case hex, read a block at
// a time; empty when it is not a regular file or cannot be read.
std::string fileSha256(const std::filesystem::path& path);

// Whether `file` is still the file that a list names: the list, a text file
// of at most 64 KiB, has a line "<sha256>  <name>" with the file's name and the
// SHA-256 of its content (a line starting with '#' is a comment). The game's
// tools write such lists beside the files they made, so that a file a parent
// replaced is told from the one the tools made.
bool listedWithItsHash(const std::filesystem::path& list, const std::filesystem::path& file);

}  // namespace kwibo
