#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"

namespace kwibo {

// The bounds of the help reader: the help screen shows at most 3000 lines, and
// no line longer than 500 characters fits its window.
constexpr int kMaxHelpLines = 3000;
constexpr std::size_t kMaxHelpLineCharacters = 500;
constexpr std::size_t kMaxHelpFileBytes = 1024 * 1024;

// Data/Help.txt of the run-time folders.
std::filesystem::path helpFilePath(const RuntimeFolders& folders);

enum class HelpFileStatus { Read, Missing, Unreadable };

struct HelpFile {
    HelpFileStatus status = HelpFileStatus::Missing;
    std::vector<std::string> lines;  // UTF-8, at most kMaxHelpLines
    bool cut = false;                // the file went on past the bounds
};

// The lines of help-file bytes (LF ends, any CRs before them dropped), decoded
// like every text file: at most kMaxHelpLines lines, each cut to its middle
// kMaxHelpLineCharacters characters.
HelpFile readHelpText(std::string_view bytes);

// The lines of the help file, reading at most kMaxHelpFileBytes of it; a file
// that goes past a bound gives one warning.
HelpFile readHelpLines(const std::filesystem::path& path, Warnings& warnings);

}  // namespace kwibo
