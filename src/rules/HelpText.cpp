/*
 * Turns help-file bytes into a bounded list of lines and works out where scrolling lines sit, how
 * they are coloured and what gradient lies behind them. readHelpLines does the disk work and hands
 * the bytes to readHelpText, which works on memory alone; either can find that text was left out.
 * The drawing functions keep no state: helpTextColour and helpScrollRestarts take a line top such
 * as helpLineTop computes.
 */
#include "rules/HelpText.h"

#include "base/FileBytes.h"
#include "base/ProgramFolder.h"
#include "base/Rounding.h"
#include "base/TextEncoding.h"
#include "base/WarnOnce.h"

#include <algorithm>
#include <system_error>

namespace kwibo {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

std::uint32_t rgb(int red, int green, int blue)
{
    // Red goes in the lowest byte. Nothing is masked, so each part must already lie in 0..255.
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8
           | static_cast<std::uint32_t>(blue) << 16;
}

}  // namespace

std::filesystem::path helpFilePath()
{
    return runtimeFile("Data", "Help.txt");
}

HelpFile readHelpText(std::string_view bytes)
{
    HelpFile help;
    help.status = HelpFileStatus::Read;
    const std::string text = decodeText(bytes);
    std::string_view rest = text;
    // Empty lines inside the text count, but a final LF adds none: "a\n\nb\n" gives "a", "" and
    // "b".
    while (!rest.empty() && help.lines.size() < kMaxHelpLines) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line is shown centred, so a long one keeps its middle: the part
        // on screen is the part a whole line would show there.
        help.lines.emplace_back(middleCharacters(line, kMaxHelpLineCharacters));
    }
    help.cut = !rest.empty();
    return help;
}

HelpFile readHelpLines(const std::filesystem::path& path)
{
    std::error_code error;
    // Only a definite absence is Missing; when the check itself fails, the read below decides.
    if (!std::filesystem::exists(path, error) && !error)
        return {};
    const auto head = readFileHead(path, kMaxHelpFileBytes);
    if (!head)
        return {HelpFileStatus::Unreadable, {}, false};
    // The byte limit can fall inside a multi-byte character, so the broken end goes before
    // decoding.
    HelpFile help = readHelpText(head->cut ? withoutCutCharacter(head->bytes) : head->bytes);
    help.cut = help.cut || head->cut;
    if (help.cut)
        warnOnce("long help " + path.string(),
                 path.string() + " goes past 1 MiB or 3000 lines; only its first part is shown");
    return help;
}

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
    // Between 30 and 245 the blue product is above 255 and is held there, so only red and green
    // fade: a top of 94 gives 102, 102, 255.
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
    // Five units of height cost 5 * 255 / h of blue: a height of 100 gives steps of -12.75 and 21
    // bands.
    const float step = static_cast<float>(-1275.0 / h);
    for (int y = 0; y <= h; y += 5) {
        bands.push_back({-1, y - 1, w, y + 5, static_cast<int>(roundHalfEven(blue))});
        blue += step;
    }
    return bands;
}

}  // namespace kwibo
