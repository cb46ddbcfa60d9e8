/*
 * Paints a frame as two nested rings, then breaks the top edge for the caption. The setters store
 * a value and ask for a repaint, and paintEvent works out the geometry anew from the current size,
 * font and edge width. The gap comes from captionRect, so callers get the same place that is
 * painted.
 */
#include "widgets/CaptionFrame.h"

#include <QPainter>
#include <QRegion>

namespace kwibo {

CaptionFrame::CaptionFrame(QWidget* parent, const QString& name, const QString& caption)
    : QFrame(parent), caption_(caption)
{
    setObjectName(name);
}

void CaptionFrame::setLook(const QColor& background, const QColor& captionColor)
{
    background_ = background;
    captionColor_ = captionColor;
    update();
}

void CaptionFrame::setEdgeWidth(int width)
{
    edgeWidth_ = width;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);

    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // A dark line with a light one inside it, each edgeWidth_ thick.
    const int w = edgeWidth_;
    // The frame starts half a text height down, so its top edge runs behind the caption. With a
    // text height of 16 and an edge width of 2, the dark line fills rows 8 and 9, the light one
    // rows 10 and 11.
    const QRect edge = rect().adjusted(0, lineY, 0, 0);
    const QRect inner = edge.adjusted(w, w, -w, -w);
    const QRect innermost = inner.adjusted(w, w, -w, -w);
    QRegion dark = QRegion(edge).subtracted(QRegion(inner));
    QRegion light = QRegion(inner).subtracted(QRegion(innermost));
    painter.setClipRegion(dark);
    painter.fillRect(edge, background_.darker(160));
    painter.setClipRegion(light);
    painter.fillRect(inner, background_.lighter(130));
    painter.setClipping(false);

    if (caption_.isEmpty())
        return;
    const QRect place = captionRect();
    // This covers both lines to make the gap, so it must follow the rings and precede the text.
    painter.fillRect(place, background_);
    painter.setPen(captionColor_);
    painter.drawText(place.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

QRect CaptionFrame::captionRect() const
{
    if (caption_.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    return {8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height()};
}

}  // namespace kwibo
