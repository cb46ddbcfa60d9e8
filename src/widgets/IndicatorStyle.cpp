/*
 * Sizes and paints the indicators of check boxes and option buttons, leaving everything else to
 * Fusion. The side comes from the height of the font's capitals; pixelMetric reports it for
 * layout, while drawPrimitive scales its shapes from the rectangle the option carries and never
 * looks at the font. Both handle the same two kinds of indicator, so that the space reserved and
 * the shape drawn in it go together.
 */
#include "widgets/IndicatorStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace kwibo {
namespace {

// The indicator beside the option's text, never taller than the control
// itself, so that it is always seen whole.
int sideFor(const QStyleOption& option)
{
    const int side = indicatorSide(option.fontMetrics);
    // An empty rectangle gives no height to cap to; capping anyway could shrink the indicator to
    // nothing.
    return option.rect.isEmpty() ? side : std::min(side, option.rect.height());
}

void paintIndicator(QStyle::PrimitiveElement element, const QStyleOption& option, QPainter& painter)
{
    const qreal side = std::min(option.rect.width(), option.rect.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(option.rect).center());
    // A side of 24 gives a line of 2, and the edge then lies 1 inside the square, so that the
    // centred stroke ends at the square's border.
    const qreal line = std::max(1.0, side / 12);
    const QRectF edge = square.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const QPalette& palette = option.palette;
    // Both flags are needed: focus that came by a mouse click leaves the frame in the text colour.
    const bool keyboardFocus = option.state & QStyle::State_HasFocus && option.state & QStyle::State_KeyboardFocusChange;
    const bool radio = element == QStyle::PE_IndicatorRadioButton;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(keyboardFocus ? QPalette::Highlight : QPalette::Text), line));
    painter.setBrush(palette.color(option.state & QStyle::State_Sunken ? QPalette::Button : QPalette::Base));
    if (radio)
        painter.drawEllipse(edge);
    else
        painter.drawRoundedRect(edge, side * 0.12, side * 0.12);

    if (option.state & QStyle::State_On) {
        const QColor mark = palette.color(QPalette::Text);
        if (radio) {
            // With the frame's pen still set, its stroke would widen the dot beyond 0.44 of the
            // side.
            painter.setPen(Qt::NoPen);
            painter.setBrush(mark);
            painter.drawEllipse(square.center(), side * 0.22, side * 0.22);
        } else {
            QPainterPath tick(square.topLeft() + QPointF(0.24, 0.52) * side);
            tick.lineTo(square.topLeft() + QPointF(0.43, 0.72) * side);
            tick.lineTo(square.topLeft() + QPointF(0.77, 0.30) * side);
            painter.setPen(QPen(mark, side * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        }
    }
    painter.restore();
}

}  // namespace

IndicatorStyle::IndicatorStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int indicatorSide(const QFontMetrics& text)
{
    // Capitals 20 pixels high give 23; the lower limit keeps a tiny font from giving 0.
    return std::max(1, static_cast<int>(std::lround(text.capHeight() * 1.15)));
}

int IndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Without an option there is no font to measure, so Fusion's own sizes apply.
    if (option) {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return sideFor(*option);
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return static_cast<int>(std::lround(sideFor(*option) * 0.4));
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
        paintIndicator(element, *option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace kwibo
