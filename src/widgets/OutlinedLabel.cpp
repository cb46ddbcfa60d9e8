#include "widgets/OutlinedLabel.h"

#include <QFontMetrics>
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

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(kOutline, 2.0 * outlineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, palette().color(QPalette::WindowText));
}

}  // namespace kwibo
