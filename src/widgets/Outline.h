#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace kwibo {

class TwipsLayout;

// A rounded outline drawn over a control, `inset` pixels in from its edge,
// over a tint of the whole control. A width of 0 draws no outline.
struct Outline {
    QColor color;
    int width = 0;
    int inset = 0;
    QColor tint = Qt::transparent;
};

void drawOutline(QPainter& painter, const QRect& box, const Outline& outline);

// The ring that shows which control has the keyboard focus, as wide as the
// layout's scale makes it; one look on every screen.
Outline focusRing(const TwipsLayout& layout);

}  // namespace kwibo
