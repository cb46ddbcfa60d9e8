// The font standing in for MS Sans Serif, measured against the music
// choices it must show whole, at the play area's size and scaled up or down.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

#include "widgets/Fonts.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

// A point is 1/72 inch, so the pixel size is points times 96/72 times the scale, rounded to the
// nearest whole pixel. With 20.25 points at 1.5 that is 27 times 1.5, or 40.5, which rounds up to
// 41. The last case gives about 0.13 and still expects 1, so the size never drops to zero, which
// QFont::setPixelSize does not accept.
TEST(FontsTest, PointsBecomePixelsAt96DotsPerInchTimesTheScale)
{
    const struct { double points; double scale; int pixels; } cases[] = {
        {12, 1.0, 16}, {8.25, 1.0, 11}, {9, 2.0, 24}, {20.25, 1.5, 41}, {12, 0.5, 8}, {0.2, 0.5, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontPixels(c.points, c.scale), c.pixels) << c.points << " pt at scale " << c.scale;
}

TEST(FontsTest, EveryMusicChoiceFitsItsOptionWholeAtEveryScale)
{
    // The captions of the music panel with the widths of their options, in twips.
    const struct {
        QString caption;
        int width;
    } options[] = {
        {QStringLiteral("even dansen ?"), 1935},  {QStringLiteral("Iers deuntje 1"), 1815},
        {QStringLiteral("kleine symfonie"), 1935}, {QStringLiteral("Iers deuntje 2"), 1815},
        {QStringLiteral("piano-muziek"), 1815},   {QStringLiteral("regendansje"), 1815},
        {QStringLiteral("Iers deuntje 3"), 1815},
    };
    const QFont font = scaledFont(sansSerif(12));
    EXPECT_EQ(font.pixelSize(), 16);

    for (const double scale : {0.75, 1.0, 1.25, 1.6, 2.0}) {
        QFont scaled = font;
        // Scaling starts from the 16 pixels of the unscaled font, so 0.75 gives 12 and 1.6 gives
        // 25.6, rounded to 26.
        scaled.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
        const QFontMetrics metrics(scaled);
        for (const auto& option : options) {
            SCOPED_TRACE(option.caption.toStdString() + " at scale " + std::to_string(scale));
            QRadioButton button(option.caption);
            button.setFont(scaled);
            QStyleOptionButton look;
            // The style measures for the state and font metrics in this option, so it is filled
            // only after setFont.
            look.initFrom(&button);
            const QStyle* style = button.style();
            const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &look, &button)
                                  + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &look, &button);
            // At 15 twips to a pixel, 1815 twips are 121 pixels, and at scale 1.25 the caption and
            // indicator must fit in 151.
            const int optionWidth = static_cast<int>(std::lround(twips(option.width) * scale));

            EXPECT_LE(indicator + metrics.horizontalAdvance(option.caption), optionWidth);
            EXPECT_LE(button.sizeHint().width(), optionWidth);
            EXPECT_LE(metrics.height(), std::lround(twips(345) * scale));
        }
    }
}

}  // namespace
}  // namespace kwibo
