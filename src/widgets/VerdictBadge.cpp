/*
 * Paints a round badge from shapes measured in a square of side 1. showVerdict() stores the sign
 * and colour, then repaints and shows the widget; paintEvent() scales the painter so that the unit
 * square fills the largest centred square of the widget.
 */
#include "widgets/VerdictBadge.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kwibo {
namespace {

// In parts of the badge's diameter.
constexpr double kRing = 0.09;
constexpr double kStroke = 0.14;

// The sign in a square of side 1, its top-left corner at the origin.
QPainterPath signPath(VerdictBadge::Sign sign)
{
    QPainterPath path;
    if (sign == VerdictBadge::Sign::Tick) {
        path.moveTo(0.27, 0.52);
        path.lineTo(0.44, 0.69);
        path.lineTo(0.74, 0.35);
    } else {
        // The second moveTo starts a new stroke, so the two bars are not joined along the side.
        path.moveTo(0.33, 0.33);
        path.lineTo(0.67, 0.67);
        path.moveTo(0.67, 0.33);
        path.lineTo(0.33, 0.67);
    }
    return path;
}

}  // namespace

VerdictBadge::VerdictBadge(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VerdictBadge::showVerdict(Sign sign, const QColor& colour)
{
    sign_ = sign;
    colour_ = colour;
    // Gives assistive tools the verdict in words, so it must change along with the sign.
    setAccessibleName(sign == Sign::Tick ? QStringLiteral("goed") : QStringLiteral("fout"));
    update();
    show();
}

void VerdictBadge::paintEvent(QPaintEvent*)
{
    const double side = std::min(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the square: a widget of 120 x 80 has side 80 and shifts by 20 across and 0 down.
    painter.translate((width() - side) / 2, (height() - side) / 2);
    painter.scale(side, side);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(0, 0, 1, 1));
    painter.setBrush(colour_);
    // Drawn over the white disc, leaving its rim as the ring: at side 100, a disc of 82 inside a
    // ring of 9.
    painter.drawEllipse(QRectF(kRing, kRing, 1 - 2 * kRing, 1 - 2 * kRing));

    painter.setBrush(Qt::NoBrush);
    // The pen's width is scaled too: 0.14 is 14 pixels at side 100.
    painter.setPen(QPen(Qt::white, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(signPath(sign_));
}

}  // namespace kwibo
