#include "rules/HelpPainting.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kwibo {
namespace {

TEST(HelpPainting, LinesAreEighteenPixelsApartWithATwelvePointFont)
{
    EXPECT_EQ(helpLineTop(12, 1, 281), 299.0f);
    EXPECT_EQ(helpLineTop(12, 2, 281), 317.0f);
    EXPECT_EQ(helpLineTop(12, 10, -200), -20.0f);
}

TEST(HelpPainting, ColourFadesFromWhiteThroughBlueToBlack)
{
    const struct { float lineTop; std::uint32_t colour; } cases[] = {
        {400, 0x00FFFFFF}, {245, 0x00FFFFFF}, {244, 0x00FFFFFF}, {235, 0x00FFFFFF},
        {234, 0x00FFFEFE},  // c = 253.9
        {100, 0x00FF6D6D},  // c = 108.5, just above the half
        {31, 0x00FF2222},   // RGB(34, 34, 255)
        {30, 0x00000000}, {0, 0x00000000}, {-26, 0x00000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpTextColour(c.lineTop), c.colour) << "y = " << c.lineTop;
}

TEST(HelpPainting, RestartsWhenTheLastLineHasPassedTheTop)
{
    EXPECT_TRUE(helpScrollRestarts(-26, 5, 5));
    EXPECT_FALSE(helpScrollRestarts(-25, 5, 5));
    EXPECT_FALSE(helpScrollRestarts(-26, 4, 5));
}

TEST(HelpPainting, GradientRunsFromBlueToBlackInFiveUnitBands)
{
    const auto bands = gradientBands(8415, 4215);
    ASSERT_EQ(bands.size(), 844u);
    EXPECT_EQ(bands.front(), (GradientBand{-1, -1, 8415, 5, 255}));
    EXPECT_EQ(bands[1], (GradientBand{-1, 4, 8415, 10, 255}));
    EXPECT_EQ(bands[422].blue, 127);
    EXPECT_EQ(bands.back(), (GradientBand{-1, 4214, 8415, 4220, 0}));
}

TEST(HelpPainting, GradientBlueIsSinglePrecisionRoundedHalfToEven)
{
    // Height 150: the second band's blue is exactly 246.5 and goes to 246.
    EXPECT_EQ(gradientBands(10, 150)[1].blue, 246);
    // Height 70: the single-precision sum at band 7 is 127.500038, where double
    // precision would give 127.4999999 and so 127.
    EXPECT_EQ(gradientBands(10, 70)[7].blue, 128);
    // Sizes are rounded half to even first: 10 x 24, whose last band is 42.5.
    EXPECT_EQ(gradientBands(10.5, 24.5).back(), (GradientBand{-1, 19, 10, 25, 42}));
}

}  // namespace
}  // namespace kwibo
