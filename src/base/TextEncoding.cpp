/*
 * Converts between file bytes and the UTF-8 text used in memory, and cuts UTF-8 text without
 * splitting a character. Decoding looks for a byte-order mark first, then tests for valid UTF-8,
 * and falls back to Windows-1252, which accepts every byte. readUtf8 is the one strict reader
 * behind both the validity test and encoding, while appendUtf8 writes what the UTF-16 and
 * Windows-1252 decoders produce. The functions keep no state between calls.
 */
#include "base/TextEncoding.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kwibo {
namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes that the code page leaves
// unassigned keep their own value (a C1 control), so every byte decodes.
constexpr std::array<char32_t, 32> kHighControlsTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t windows1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlsTable[byte - 0x80];
    return byte;
}

std::optional<unsigned char> codePointToWindows1252(char32_t codePoint)
{
    // These ranges have the same number in both encodings. U+0080 to U+009F go through the table
    // instead: U+0081 is found there, but U+0080 is not, since byte 0x80 means U+20AC.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControlsTable.size(); ++i) {
        if (kHighControlsTable[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// The lead byte holds the top bits and tells the length; each later byte carries six bits. U+20AC
// becomes E2 82 AC. The value is not checked here, so callers must pass no surrogate and nothing
// above U+10FFFF.
void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Reads one UTF-8 sequence at `pos`; nullopt when it is malformed, overlong,
// a surrogate or beyond U+10FFFF. On success `pos` moves past it.
std::optional<char32_t> readUtf8(std::string_view bytes, std::size_t& pos)
{
    // The caller must make sure that pos is inside bytes; on failure pos stays where it was.
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // The whole sequence must fit before the loop below may index its later bytes.
    if (pos + length > bytes.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[pos + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // smallest rejects overlong forms: C0 80 has the shape of a two-byte sequence but decodes to
    // 0, below 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    pos += length;
    return codePoint;
}

// UTF-16 code units after a byte-order mark: a pair of surrogates makes one
// character, a surrogate without its partner becomes U+FFFD, and a last odd
// byte (a file cut at a bound) is left out.
std::string decodeUtf16(std::string_view bytes, bool littleEndian)
{
    const auto unitAt = [&](std::size_t pos) {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        return static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const char16_t unit = unitAt(pos);
        // A pair needs four bytes, so the low unit is read only when its second byte, at pos + 3,
        // is there.
        if (unit >= 0xD800 && unit <= 0xDBFF && pos + 3 < bytes.size()) {
            const char16_t low = unitAt(pos + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half gives ten bits: D83D DE00 makes 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra step of 2 skips the low half, and the loop adds its own.
                appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                pos += 2;
                continue;
            }
        }
        appendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? U'\uFFFD' : unit);
    }
    return text;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool startsWithUtf16Mark(std::string_view bytes)
{
    return bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark);
}

void appendLines(std::vector<std::string>& lines, std::string_view text, std::size_t maxLines,
                 const std::function<std::string(std::string_view)>& decode)
{
    while (!text.empty() && lines.size() < maxLines) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Text that ends in a line feed leaves nothing over, so "a\n" gives one line and not a
        // second, empty one.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(decode(line));
    }
}

}  // namespace

bool isValidUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (!readUtf8(bytes, pos))
            return false;
    }
    return true;
}

std::string decodeText(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // This test comes before the UTF-8 one and cannot clash with it, as FE and FF never occur in
    // valid UTF-8.
    if (startsWithUtf16Mark(bytes))
        return decodeUtf16(bytes.substr(2), bytes.starts_with(kUtf16LittleEndianMark));
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    // Only a starting size: most high bytes grow to two bytes, but some, such as 0x80, take three.
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        appendUtf8(text, windows1252ToCodePoint(static_cast<unsigned char>(byte)));
    return text;
}

std::vector<std::string> decodeTextLines(std::string_view bytes, std::size_t maxLines)
{
    std::vector<std::string> lines;
    if (startsWithUtf16Mark(bytes)) {
        // UTF-16 has to be decoded before splitting, because a line feed is two bytes there. The
        // lines are UTF-8 by then, so they are only copied.
        appendLines(lines, decodeText(bytes), maxLines, [](std::string_view line) { return std::string(line); });
        return lines;
    }
    // The mark is taken off before splitting, so that it is gone even when maxLines or a bad line
    // changes how the rest is read.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    appendLines(lines, bytes, maxLines, [](std::string_view line) { return decodeText(line); });
    return lines;
}

std::string_view withoutCutCharacter(std::string_view bytes)
{
    // Look back over at most three continuation bytes for the lead byte.
    for (std::size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        // A lead byte that promises more bytes than remain marks a cut character. Text ending in
        // C3 alone has length 2 against back 1 and loses that byte; ending in C3 A9 it has back 2
        // and stays whole.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    // Reached for empty input or when the last four bytes are all continuation bytes; there is no
    // lead byte to judge by, so nothing is dropped.
    return bytes;
}

std::string encodeText(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto codePoint = readUtf8(utf8, pos);
        const auto byte = codePoint ? codePointToWindows1252(*codePoint) : std::nullopt;
        // One malformed sequence or one character without a byte keeps the whole text as it came,
        // so the result never mixes two encodings.
        if (!byte)
            return std::string(utf8);
        bytes += static_cast<char>(*byte);
    }
    // Single-byte text that happens to be valid UTF-8 ("Ã©" gives C3 A9) would
    // read back as other characters; such text is kept as UTF-8.
    if (bytes != utf8 && isValidUtf8(bytes))
        return std::string(utf8);
    return bytes;
}

std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // The last search cannot fail, since a character outside blanks was found above.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8) {
        // Continuation bytes look like 10xxxxxx; counting the others counts lead bytes, one per
        // character.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string_view firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
        // The cut falls at the lead byte of the first character too many. For "aéb" and count 2
        // that is the b at byte 3, so both bytes of é are kept.
        if ((static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80 && characters++ == count)
            return utf8.substr(0, pos);
    }
    return utf8;
}

std::string_view middleCharacters(std::string_view utf8, std::size_t count)
{
    const std::size_t characters = characterCount(utf8);
    if (characters <= count)
        return utf8;
    // Halving rounds down: 7 characters cut to 4 lose one at the start and two at the end.
    const std::size_t leftOff = (characters - count) / 2;
    // Turns the number of characters left off into a byte offset, which substr needs.
    const std::size_t start = firstCharacters(utf8, leftOff).size();
    return firstCharacters(utf8.substr(start), count);
}

}  // namespace kwibo
