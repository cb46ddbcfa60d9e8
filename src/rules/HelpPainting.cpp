/*
 * Computes the help screen's text positions, colours and gradient as plain values, without
 * drawing. A line's top from helpLineTop is the input for both its colour and the restart test.
 */
#include "rules/HelpPainting.h"

#include "base/Rounding.h"

#include <algorithm>

namespace kwibo {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

// Red goes in the lowest byte; each part must be 0..255, or it spills into the next.
std::uint32_t rgb(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8
           | static_cast<std::uint32_t>(blue) << 16;
}

}  // namespace

float helpLineTop(double fontSize, int lineNumber, std::int32_t scrollOffset)
{
    return static_cast<float>(fontSize * lineNumber + 6.0 * lineNumber + scrollOffset);
}

std::uint32_t helpTextColour(float lineTop)
{
    if (lineTop >= 245)
        return kWhite;
    if (lineTop <= 30)
        return kBlack;
    // A top of 94 gives red and green 102, while blue, 958.8 before the limit, becomes 255.
    const int fade = std::min(255, static_cast<int>(roundHalfEven(255.0 / 235.0 * lineTop)));
    const int blue = std::min(255, static_cast<int>(roundHalfEven(255.0 / 25.0 * lineTop)));
    return rgb(fade, fade, blue);
}

bool helpScrollRestarts(float lineTop, int lineNumber, int lineCount)
{
    return lineTop < -25 && lineNumber == lineCount;
}

std::vector<GradientBand> gradientBands(double width, double height)
{
    const int w = static_cast<int>(roundHalfEven(width));
    const int h = static_cast<int>(roundHalfEven(height));
    std::vector<GradientBand> bands;
    float blue = 255.0f;
    // Blue falls by 255 over h / 5 steps: height 100 gives a step of -12.75 and 21 bands, the last
    // with blue 0.
    const float step = static_cast<float>(-1275.0 / h);
    for (int y = 0; y <= h; y += 5) {
        bands.push_back({-1, y - 1, w, y + 5, static_cast<int>(roundHalfEven(blue))});
        blue += step;
    }
    return bands;
}

}  // namespace kwibo
