/*
 * Draws a plain rectangle widget: the setters store a look and ask for a repaint, and paintEvent
 * draws the fill first and the border over it. makePlayAreaEdge builds two filled shapes without a
 * border and places them through the layout.
 */
#include "widgets/RectShape.h"

#include <QPainter>

#include "widgets/Palette.h"
#include "widgets/Twips.h"
#include "widgets/TwipsLayout.h"

namespace kwibo {

RectShape::RectShape(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::setBorderWidth(int width)
{
    borderWidth_ = width;
    update();
}

void RectShape::setBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void RectShape::setFill(const QColor& color)
{
    fill_ = color;
    update();
}

void RectShape::setDashed(bool dashed)
{
    dashed_ = dashed;
    update();
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Empty until setFill is called, so a shape with just a border leaves its inside see-through.
    if (fill_)
        painter.fillRect(rect(), *fill_);
    if (borderWidth_ > 0) {
        const int half = borderWidth_ / 2;
        painter.setPen(QPen(borderColor_, borderWidth_, dashed_ ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A pen straddles its outline, so the outline moves inwards by half the width. A border of
        // 3 on a widget 100 wide has lines at x = 1 and 98, covering 0 to 2 and 97 to 99.
        painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
}

}  // namespace kwibo

namespace kwibo {

std::pair<RectShape*, RectShape*> makePlayAreaEdge(TwipsLayout& layout, QWidget* form)
{
    // Two pixels thick at scale 1.
    constexpr int kThickness = 30;
    constexpr int kWidth = TwipsLayout::kPlayWidth;
    constexpr int kHeight = TwipsLayout::kPlayHeight;
    // Starts at kHeight, just below the play area, so it hides nothing of it. The form owns both
    // shapes as their parent.
    auto* bottom = layout.place(new RectShape(form, QStringLiteral("Line1")), {0, kHeight, kWidth, kThickness});
    bottom->setFill(vbColor(palette::kWhite));
    auto* right = layout.place(new RectShape(form, QStringLiteral("Line2")), {kWidth, 0, kThickness, kHeight});
    right->setFill(vbColor(palette::kMenuBar));
    return {bottom, right};
}

}  // namespace kwibo
