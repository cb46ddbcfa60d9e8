/*
 * Draws a rounded band just inside a box, over an optional tint, and builds the band that marks
 * keyboard focus.
 */
#include "widgets/Outline.h"

#include <QPainter>
#include <QRect>

#include "widgets/Palette.h"
#include "widgets/Twips.h"
#include "widgets/TwipsLayout.h"

namespace kwibo {
namespace {

constexpr int kFocusRingTwips = 60;

}  // namespace

void drawOutline(QPainter& painter, const QRect& box, const Outline& outline)
{
    if (outline.width <= 0)
        return;
    // The pen is centred on the path, so the path runs half a width inside the band.
    const double middle = outline.inset + outline.width / 2.0;
    // Width 4 and inset 2 give 4, so the stroke covers 2 to 6 pixels from the edge.
    const QRectF path = QRectF(box).adjusted(middle, middle, -middle, -middle);
    const double radius = outline.width * 1.5;
    painter.setRenderHint(QPainter::Antialiasing);
    // Filled first and only to the stroke's middle, so that the band covers the tint's rim.
    if (outline.tint.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(outline.tint);
        painter.drawRoundedRect(path, radius, radius);
    }
    painter.setPen(QPen(outline.color, outline.width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(path, radius, radius);
}

Outline focusRing(const TwipsLayout& layout)
{
    return {.color = vbColor(palette::kFocusRing), .width = layout.pixels(kFocusRingTwips)};
}

}  // namespace kwibo
