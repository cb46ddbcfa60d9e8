#include "widgets/OutlinedLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace kwibo {
namespace {

const QColor kOutline(0x20, 0x20, 0x20);

}  // namespace

void OutlinedLabel::setOutlineWidth(int width)
{
    outlineWidth_ = width;
    update();
}

void OutlinedLabel::paintEvent(QPaintEvent*)
{
    // The text as a path: its outline stroked first, then the letters filled
    // over the inner half of that stroke, so the outline shows outlineWidth_ wide.
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const QRect textBox = QStyle::alignedRect(layoutDirection(), alignment(),
                                              QSize(metrics.horizontalAdvance(text()), metrics.height()), area);
    QPainterPath path;
    path.addText(QPointF(textBox.left(), textBox.top() + metrics.ascent()), font(), text());

    // Painted on a picture of its own that goes when the label is painted:
    // stroking the letters grows a painter's working buffers by hundreds of
    // kilobytes, which the window's painter would keep while the window lives.
    const qreal ratio = devicePixelRatioF();
    QImage letters(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    letters.setDevicePixelRatio(ratio);
    letters.fill(Qt::transparent);
    QPainter painter(&letters);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(kOutline, 2.0 * outlineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, palette().color(QPalette::WindowText));
    painter.end();
    QPainter(this).drawImage(0, 0, letters);
}

}  // namespace kwibo
