// The outlined hint looks as its letters stroked and filled straight onto
// what lies behind them, at the display's pixel ratio too.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "support/PixelDifference.h"
#include "widgets/OutlinedLabel.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

TEST(OutlinedLabel, LooksAsItsLettersStrokedAndFilledOverTheBackground)
{
    QWidget back;
    back.setAutoFillBackground(true);
    QPalette backPalette = back.palette();
    backPalette.setColor(QPalette::Window, QColor(40, 120, 200));
    back.setPalette(backPalette);
    back.resize(420, 60);
    // The label has `back` as its parent and is deleted with it.
    auto* label = new OutlinedLabel(QStringLiteral("Probeer zoveel mogelijk"), &back);
    // 20.25 points at scale 1.5 make 40.5 pixels, rounded to 41, large enough for a clear outline.
    label->setFont(scaledFont(arial(20.25), 1.5));
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(look);
    label->setOutlineWidth(2);
    label->setGeometry(10, 5, 400, 50);
    back.show();

    // The parent is grabbed over the label's area, so the picture holds the letters together with
    // the background behind them.
    const QImage shown = back.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

    // The same letters painted straight onto the background.
    QImage expected(label->size() * label->devicePixelRatioF(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(label->devicePixelRatioF());
    expected.fill(QColor(40, 120, 200));
    const QFontMetrics metrics(label->font());
    QPainterPath path;
    const QRect textBox = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                              QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                                              label->contentsRect());
    // addText places text by its baseline, so the ascent is added to the top of the aligned text
    // box.
    path.addText(QPointF(textBox.left(), textBox.top() + metrics.ascent()), label->font(), label->text());
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke lies half on each side of the letter's edge, so a pen 4 wide gives an outline of 2
    // outside it. The fill comes second because it has to cover the inner half.
    painter.strokePath(path, QPen(QColor(0x20, 0x20, 0x20), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, QColor(255, 255, 0));
    painter.end();

    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_LE(testing::largestLevelDifference(shown, expected), 2)
        << "the label differs from its letters painted straight on";
    // Pixels count as outline when all three channels are below 48. The outline's 32 qualifies,
    // while the background fails on green and blue and the yellow letters on red and green.
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            dark += qRed(a) < 0x30 && qGreen(a) < 0x30 && qBlue(a) < 0x30 ? 1 : 0;
        }
    EXPECT_GT(dark, 200) << "no outline";
}

}  // namespace
}  // namespace kwibo
