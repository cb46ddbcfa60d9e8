/*
 * Checks that oneLineName turns a typed UTF-8 name into one that fits on a single line, with a
 * blank for each control or line-breaking character and at most 255 characters.
 */
#include "base/OneLineName.h"

#include <gtest/gtest.h>

#include <string>

namespace kwibo {
namespace {

TEST(OneLineName, LineBreakingCharactersBecomeBlanks)
{
    // Replacement goes by character, not by byte or by line break: CR LF gives two blanks, while
    // the two bytes C2 85 give one. A C2 with nothing after it is kept.
    const struct { const char* what; std::string typed; std::string name; } cases[] = {
        {"plain", "Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"blanks stay", "  Anna  Bo ", "  Anna  Bo "},
        {"CR", "ab\rcd", "ab cd"},
        {"LF", "ab\ncd\n", "ab cd "},
        {"CR LF", "ab\r\ncd", "ab  cd"},
        {"tab", "a\tb", "a b"},
        {"NUL, ESC and DEL", std::string("a\0b\x1B" "c\x7F", 6), "a b c "},
        {"C1: NEL and CSI", "a\xC2\x85" "b\xC2\x9B" "c", "a b c"},
        {"Latin-1 above C1", "\xC2\xA0\xC2\xBF", "\xC2\xA0\xC2\xBF"},
        {"line separator", "a\xE2\x80\xA8" "b", "a b"},
        {"paragraph separator", "a\xE2\x80\xA9" "b", "a b"},
        {"other U+20xx", "a\xE2\x80\xA6" "b\xE2\x80\xAA", "a\xE2\x80\xA6" "b\xE2\x80\xAA"},
        {"right-to-left", "\xD7\xA9\xD7\xA8\xD7\x94", "\xD7\xA9\xD7\xA8\xD7\x94"},
        {"cut C2 at the end", "a\xC2", "a\xC2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oneLineName(c.typed), c.name) << c.what;
}

TEST(OneLineName, KeepsAtMost255Characters)
{
    EXPECT_EQ(oneLineName(std::string(300, 'x')), std::string(255, 'x'));
    EXPECT_EQ(oneLineName(std::string(255, 'x')), std::string(255, 'x'));
    // Counted in characters, never cutting one in half.
    std::string umlauts;
    for (int i = 0; i < 300; ++i)
        umlauts += "\xC3\xAB";
    // Each character takes two bytes, so 255 of them are 510 bytes.
    EXPECT_EQ(oneLineName(umlauts), umlauts.substr(0, 510));
    // A line break near the end still counts as one character.
    EXPECT_EQ(oneLineName(std::string(254, 'x') + "\r\nyz"), std::string(254, 'x') + " ");
}

}  // namespace
}  // namespace kwibo
