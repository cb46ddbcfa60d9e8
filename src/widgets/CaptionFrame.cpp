#include "widgets/CaptionFrame.h"

#include <QPainter>

namespace kwibo {

CaptionFrame::CaptionFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
    : QFrame(parent), caption_(caption)
{
    setObjectName(name);
    setGeometry(place);
}

void CaptionFrame::setLook(const QColor& background, const QColor& captionColor, const QFont& captionFont)
{
    background_ = background;
    captionColor_ = captionColor;
    setFont(captionFont);
    update();
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);

    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect edge = rect().adjusted(0, lineY, -1, -1);
    painter.setPen(background_.darker(160));
    painter.drawRect(edge);
    painter.setPen(background_.lighter(130));
    painter.drawRect(edge.adjusted(1, 1, -1, -1));

    if (caption_.isEmpty())
        return;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(captionRect, background_);
    painter.setPen(captionColor_);
    painter.drawText(captionRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace kwibo
