#pragma once

#include <cstdint>
#include <vector>

namespace kwibo {

// The help screen's painting: where each line of the scrolling text stands,
// its colour, when the scroll starts again, and the background's gradient.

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
