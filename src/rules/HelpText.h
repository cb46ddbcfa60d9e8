#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kwibo {

// The bounds of the help reader: the help screen shows at most 3000 lines, and
// no line longer than 500 characters fits its window.
constexpr int kMaxHelpLines = 3000;
constexpr std::size_t kMaxHelpLineCharacters = 500;
constexpr std::size_t kMaxHelpFileBytes = 1024 * 1024;

// runtimeFile("Data", "Help.txt")
std::filesystem::path helpFilePath();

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
// that goes past a bound gives one warning on standard error.
HelpFile readHelpLines(const std::filesystem::path& path);

// The top of line i (1-based) in pixels of the text buffer, in single precision.
float helpLineTop(double fontSize, int lineNumber, std::int32_t scrollOffset);

// The text colour (&H00BBGGRR&) of a line whose top is at y: white low down,
// fading through blue to black near the top.
std::uint32_t helpTextColour(float lineTop);

// True when the last line has left the top edge and the text starts again.
bool helpScrollRestarts(float lineTop, int lineNumber, int lineCount);

// One band of the background gradient: a filled box from (left, top) to
// (right, bottom) in RGB(0, 0, blue), in the unit of the surface.
struct GradientBand {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int blue = 0;
    bool operator==(const GradientBand&) const = default;
};

// The bands of the gradient for a surface of width x height, drawn in order,
// each overlapping the one before by one unit: pure blue at the top to black
// at the bottom. The blue is carried in single precision as it falls.
std::vector<GradientBand> gradientBands(double width, double height);

}  // namespace kwibo
