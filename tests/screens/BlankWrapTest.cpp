// Breaking a text into lines with its blanks counted, in a fixed-pitch font
// so that every case can be read in characters.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include "widgets/BlankWrap.h"

namespace kwibo {
namespace {

// Runs breakCountingBlanks over a table of texts at one width and compares the result, lines
// joined by newlines, with the expected one. A break takes the place of one blank and the others
// stay: of nine blanks after aaaa, six fill the first line, one becomes the newline and two start
// the next.
TEST(BlankWrapTest, BlanksTakeTheirWidthAndCarryOverToTheNextLine)
{
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(20);
    // Another font may stand in for the named one; with unequal widths the cases could not be
    // counted in characters.
    ASSERT_TRUE(QFontInfo(mono).fixedPitch());
    const QFontMetricsF metrics(mono);
    const qreal character = metrics.horizontalAdvance(QLatin1Char('a'));
    ASSERT_EQ(metrics.horizontalAdvance(QLatin1Char(' ')), character);
    // The half character keeps the limit clear of rounding: ten characters fit, eleven do not.
    const qreal tenAndAHalf = 10.5 * character;

    const QString blanks9(9, QLatin1Char(' '));
    const struct {
        const char* what;
        QString text;
        QString lines;
    } cases[] = {
        {"a text that fits stays whole", QStringLiteral("kort"), QStringLiteral("kort")},
        {"words wrap at the last blank that fits", QStringLiteral("aaa bbb ccc"), QStringLiteral("aaa bbb\nccc")},
        {"blanks fill the line and the rest of the run starts the next", QStringLiteral("aaaa") + blanks9 + "bb",
         QStringLiteral("aaaa      \n  bb")},
        {"a run longer than a line makes a line of blanks", QStringLiteral("ab") + blanks9 + blanks9 + "       cd",
         QStringLiteral("ab        \n          \n     cd")},
        {"a word wider than the line overflows", QStringLiteral("abcdefghijklmn op"),
         QStringLiteral("abcdefghijklmn\nop")},
        {"a wide word without blanks stays whole", QStringLiteral("abcdefghijklmnop"),
         QStringLiteral("abcdefghijklmnop")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString lines = breakCountingBlanks(c.text, metrics, tenAndAHalf);
        EXPECT_EQ(lines, c.lines);
        // Shows that no blank is lost or added, since no case text holds a newline itself.
        EXPECT_EQ(QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')), c.text);
    }
}

}  // namespace
}  // namespace kwibo
