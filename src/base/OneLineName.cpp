#include "base/OneLineName.h"

#include "base/TextEncoding.h"

namespace kwibo {
namespace {

// The length in bytes of the line-breaking character that starts at `pos`
// (a control character or a line or paragraph separator), or 0.
std::size_t lineBreakingLength(std::string_view text, std::size_t pos)
{
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    const auto next = [&](std::size_t i) {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0;
    };
    if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F)  // U+0080..U+009F
        return 2;
    if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9))  // U+2028, U+2029
        return 3;
    return 0;
}

}  // namespace

std::string oneLineName(std::string_view utf8)
{
    std::string name;
    name.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (const std::size_t length = lineBreakingLength(utf8, pos)) {
            name += ' ';
            pos += length;
        } else {
            name += utf8[pos++];
        }
    }
    name.resize(firstCharacters(name, kMaxNameCharacters).size());
    return name;
}

}  // namespace kwibo
