/*
 * Checks the rounding of ties and the conversion of text between raw bytes and UTF-8. Decoding
 * takes bytes as UTF-8, as UTF-16 when a mark says so, or else as Windows-1252; encoding goes back
 * to single bytes only where decoding would return the same text. The remaining tests cover
 * trimming and cutting, where lengths count characters and not bytes. Expected values are spelled
 * as byte escapes, so the tests do not depend on the encoding of the source.
 */
#include "base/Rounding.h"
#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kwibo {
namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    // A tie goes to the even side, so 2.5 gives 2 but 3.5 gives 4, and values just off the tie
    // round as usual. The case of -0.5 accepts either sign of zero, since 0.0 and -0.0 compare
    // equal.
    const struct { double value; double rounded; } cases[] = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(TextEncoding, ValidUtf8IsKeptAsItIs)
{
    // Holds characters of one, two, three and four bytes, so each length of UTF-8 sequence is
    // passed through once.
    const std::string text = "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x90\xA0";
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(decodeText(text), text);
}

TEST(TextEncoding, RejectsMalformedUtf8)
{
    // In order: a lead byte with nothing after it, an overlong form, an encoded surrogate, a value
    // above U+10FFFF, a continuation byte without a lead, and a Windows-1252 letter that looks
    // like the lead of a longer sequence. A failure prints the length, as the bytes themselves are
    // not readable text.
    for (const std::string bytes : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "Zo\xEB"})
        EXPECT_FALSE(isValidUtf8(bytes)) << bytes.size();
}

TEST(TextEncoding, InvalidUtf8IsReadAsWindows1252)
{
    EXPECT_EQ(decodeText("Zo\xEB"), "Zo\xC3\xAB");
    // Byte 81 has no character in Windows-1252 and is read as U+0081 rather than dropped or
    // replaced, which is what lets it be written back later.
    EXPECT_EQ(decodeText("\x80\x81\x9F\xFF"), "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF");
}

TEST(TextEncoding, EveryByteSurvivesDecodeAndEncode)
{
    // All 256 values together are not valid UTF-8, so they are read as Windows-1252. Each byte
    // must become one character of its own, or encoding could not restore it.
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);
    const std::string text = decodeText(allBytes);
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(characterCount(text), 256u);
    EXPECT_EQ(encodeText(text), allBytes);
}

TEST(TextEncoding, EncodesWindows1252OnlyWhenEveryCharacterFits)
{
    EXPECT_EQ(encodeText("Zo\xC3\xAB"), "Zo\xEB");
    EXPECT_EQ(encodeText("\xE2\x82\xAC"), "\x80");
    // The choice is made for the whole text: one character that does not fit keeps the ë in UTF-8
    // as well, so the two encodings are never mixed in one result.
    const std::string withPolish = "Zo\xC3\xAB \xC5\x81ukasz";  // U+0141 has no Windows-1252 byte
    EXPECT_EQ(encodeText(withPolish), withPolish);
}

TEST(TextEncoding, KeepsUtf8WhenTheSingleBytesWouldReadBackDifferently)
{
    const std::string text = "\xC3\x83\xC2\xA9";  // "Ã©" encodes to C3 A9, which reads back as "é"
    EXPECT_EQ(encodeText(text), text);
    EXPECT_EQ(decodeText(encodeText(text)), text);
}

TEST(TextEncoding, ByteOrderMarkAtTheStartIsLeftOut)
{
    EXPECT_EQ(decodeText("\xEF\xBB\xBF\"Anna\",7,1"), "\"Anna\",7,1");
    // The mark does not settle the encoding. What follows it is still tested, and the lone EB
    // makes it Windows-1252.
    EXPECT_EQ(decodeText("\xEF\xBB\xBFZo\xEB"), "Zo\xC3\xAB") << "Windows-1252 after the mark";
    EXPECT_EQ(decodeText("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF") << "only at the start";
}

TEST(TextEncoding, CutCharacterAtTheEndIsLeftOut)
{
    // Only an unfinished sequence at the end is dropped: E2 82 goes because its third byte is
    // absent, while E2 82 AC stays whole.
    const struct { std::string bytes; std::string kept; } cases[] = {
        {"Zo\xC3\xAB", "Zo\xC3\xAB"}, {"Zo\xC3", "Zo"},
        {"a\xE2\x82", "a"}, {"a\xE2\x82\xAC", "a\xE2\x82\xAC"},
        {"a\xF0\x9F\x90", "a"}, {"a\xF0\x9F\x90\xA0", "a\xF0\x9F\x90\xA0"},
        {"", ""}, {"abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutCutCharacter(c.bytes), c.kept) << c.bytes.size();
}

TEST(TextEncoding, TrimmingDropsOnlyTheGivenBlanksAndOnlyAtTheEnds)
{
    // The blanks are a set of single characters, so any mix of them is dropped from both ends, and
    // a text made only of them becomes empty.
    const struct { const char* what; std::string_view text; std::string_view blanks; std::string_view trimmed; } cases[] = {
        {"blanks and tabs around", " \t Juf Anna\t ", " \t", "Juf Anna"},
        {"inner blanks stay", "a \t b", " \t", "a \t b"},
        {"a CR is no blank unless given", "\r x \r", " \t", "\r x \r"},
        {"a CR that is given", "\r x \r", " \t\r", "x"},
        {"only blanks", " \t \t", " \t", ""},
        {"nothing", "", " \t", ""},
        {"nothing to drop", "x", " \t", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmed(c.text, c.blanks), c.trimmed) << c.what;
}

TEST(TextEncoding, FirstCharactersNeverSplitACharacter)
{
    // Five characters in nine bytes: 1 + 1 + 2 + 4 + 1. Asking for three characters therefore
    // gives four bytes, and asking for four gives eight.
    const std::string text = "Zo\xC3\xAB\xF0\x9F\x90\xA0!";
    EXPECT_EQ(firstCharacters(text, 3), "Zo\xC3\xAB");
    EXPECT_EQ(firstCharacters(text, 4), "Zo\xC3\xAB\xF0\x9F\x90\xA0");
    EXPECT_EQ(firstCharacters(text, 5), text);
    EXPECT_EQ(firstCharacters(text, 50), text);
    EXPECT_EQ(firstCharacters(text, 0), "");
}

TEST(TextEncoding, MiddleCharactersLeaveOffAsManyAtEachEnd)
{
    const std::string text = "Zo\xC3\xAB\xF0\x9F\x90\xA0!";  // Z, o, e with diaeresis, a fish, !
    // With 2 of 5 characters kept, three must go: one at the start and two at the end, which
    // leaves the o and the ë.
    const struct {
        const char* what;
        std::size_t count;
        std::string kept;
    } cases[] = {
        {"one off at each end", 3, "o\xC3\xAB\xF0\x9F\x90\xA0"},
        {"an odd number off: one fewer at the start", 2, "o\xC3\xAB"},
        {"the middle character alone", 1, "\xC3\xAB"},
        {"nothing", 0, ""},
        {"as long as the text", 5, text},
        {"longer than the text", 50, text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(middleCharacters(text, c.count), c.kept) << c.what;
}

// UTF-16 bytes of a code unit list, little- or big-endian, after the mark.
std::string utf16(std::initializer_list<char16_t> units, bool littleEndian)
{
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : units) {
        // Each unit is split by value, so the result does not depend on the byte order of the
        // machine: D83D becomes 3D D8 in little-endian and D8 3D in big-endian.
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST(TextEncoding, Utf16WithAByteOrderMarkIsRead)
{
    // The pair D83D DC20 joins to 10000 + (3D << 10) + 20 = U+1F420. A surrogate without its
    // partner becomes U+FFFD and the unit after it is still read, while half a unit at the end is
    // ignored. The expected strings are split before the b because it would otherwise be taken as
    // part of the hex escape.
    const struct { const char* what; std::string bytes; std::string text; } cases[] = {
        {"little-endian", utf16({u'Z', u'o', 0x00EB}, true), "Zo\xC3\xAB"},
        {"big-endian", utf16({u'Z', u'o', 0x00EB}, false), "Zo\xC3\xAB"},
        {"a pair of surrogates", utf16({0xD83D, 0xDC20}, true), "\xF0\x9F\x90\xA0"},
        {"a lone surrogate", utf16({u'a', 0xD83D, u'b'}, true), "a\xEF\xBF\xBD" "b"},
        {"a low surrogate first", utf16({0xDC20, u'b'}, true), "\xEF\xBF\xBD" "b"},
        {"an odd last byte", utf16({u'a'}, true) + "b", "a"},
        {"nothing after the mark", utf16({}, true), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.what;
}

TEST(TextEncoding, LinesAreDecodedEachOnItsOwn)
{
    // In the first case, decoding the bytes as one text would let the single EB turn the UTF-8
    // lines into Windows-1252 too. UTF-16 has to be handled before the lines are split, since its
    // line ends are two bytes each. A line end closing the text adds no empty line after it.
    const struct { const char* what; std::string bytes; std::size_t maxLines; std::vector<std::string> lines; } cases[] = {
        {"a Windows-1252 line among UTF-8 lines", "Zo\xC3\xAB\r\nZo\xEB\r\nb\xC3\xA8r", 10,
         {"Zo\xC3\xAB", "Zo\xC3\xAB", "b\xC3\xA8r"}},
        {"a UTF-8 mark before the first line", "\xEF\xBB\xBF" "a\nb\n", 10, {"a", "b"}},
        {"UTF-16 with CR LF", utf16({u'a', u'\r', u'\n', 0x00E8}, true), 10, {"a", "\xC3\xA8"}},
        {"at most maxLines", "1\n2\n3\n4\n", 2, {"1", "2"}},
        {"an empty line stays a line", "a\n\nb", 10, {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextLines(c.bytes, c.maxLines), c.lines) << c.what;
}

}  // namespace
}  // namespace kwibo
