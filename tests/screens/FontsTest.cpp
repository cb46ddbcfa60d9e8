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
        scaled.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
        const QFontMetrics metrics(scaled);
        for (const auto& option : options) {
            SCOPED_TRACE(option.caption.toStdString() + " at scale " + std::to_string(scale));
            QRadioButton button(option.caption);
            button.setFont(scaled);
            QStyleOptionButton look;
            look.initFrom(&button);
            const QStyle* style = button.style();
            const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &look, &button)
                                  + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &look, &button);
            const int optionWidth = static_cast<int>(std::lround(twips(option.width) * scale));

            EXPECT_LE(indicator + metrics.horizontalAdvance(option.caption), optionWidth);
            EXPECT_LE(button.sizeHint().width(), optionWidth);
            EXPECT_LE(metrics.height(), std::lround(twips(345) * scale));
        }
    }
}

}  // namespace
}  // namespace kwibo
