/*
 * Animates a burst of stars from one value that runs from 0 to 1. play() restarts the animation,
 * each change of the value asks for a repaint, and paintEvent works out place, size, turn and
 * opacity from that value, so no state is kept per star. When the animation finishes, the widget
 * hides itself until the next play().
 */
#include "widgets/StarBurst.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kwibo {
namespace {

constexpr int kStars = 14;
const QColor kStarColors[] = {QColor(255, 215, 0), QColor(255, 140, 0), QColor(255, 255, 255), QColor(255, 105, 180)};

// A five-pointed star of outer radius 1 around the origin.
QPainterPath starPath()
{
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        // Even points are the tips, odd ones the inner corners between them.
        const double radius = point % 2 == 0 ? 1.0 : 0.45;
        // Steps of 36 degrees. The quarter turn taken off puts point 0 at (0, -1), the top, since
        // y grows downwards.
        const double angle = std::numbers::pi * point / 5 - std::numbers::pi / 2;
        const QPointF corner(radius * std::cos(angle), radius * std::sin(angle));
        if (point == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

StarBurst::StarBurst(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kDurationMs);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&animation_, &QVariantAnimation::finished, this, &QWidget::hide);
    hide();
}

void StarBurst::play()
{
    // Taken afresh at each burst, so a parent resized since the last one is covered whole. There
    // must be a parent.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    // start() does nothing on a running animation, so without this a second play() during a burst
    // would not begin again.
    animation_.stop();
    animation_.start();
}

void StarBurst::paintEvent(QPaintEvent*)
{
    const double progress = animation_.currentValue().toDouble();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath star = starPath();
    const QPointF middle = QRectF(rect()).center();
    const double reach = std::min(width(), height()) * 0.55;
    // In a widget of 800 x 600 the star's radius shrinks from 36 to 18 pixels, while the outer
    // ring flies out to 330.
    const double size = std::min(width(), height()) * 0.06 * (1.0 - 0.5 * progress);
    // The factor 1.6 keeps the stars opaque until progress 0.375, the first 300 of the 800 ms;
    // they then fade to nothing at 1.
    painter.setOpacity(std::clamp(1.6 * (1.0 - progress), 0.0, 1.0));
    for (int i = 0; i < kStars; ++i) {
        // Two rings of stars, the outer one a little further and turned.
        const double angle = 2 * std::numbers::pi * i / kStars + (i % 2) * 0.2;
        const double distance = reach * progress * (i % 2 ? 1.0 : 0.75);
        // Each star's shift, turn and scale must be undone, or they would add up from star to
        // star.
        painter.save();
        painter.translate(middle + QPointF(distance * std::cos(angle), distance * std::sin(angle)));
        painter.rotate(360.0 * progress + 25.0 * i);
        painter.scale(size, size);
        painter.setBrush(kStarColors[i % std::size(kStarColors)]);
        painter.drawPath(star);
        painter.restore();
    }
}

}  // namespace kwibo
