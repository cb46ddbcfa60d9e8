/*
 * Keeps a widget's drawing in a pixmap: copyFrom draws into it and asks for a repaint, and
 * paintEvent copies just the exposed part to the widget.
 */
#include "widgets/FrameSurface.h"

#include <QPaintEvent>
#include <QPainter>

namespace kwibo {

FrameSurface::FrameSurface(QWidget* parent, const QString& name, const QRect& place, const QColor& background)
    : QWidget(parent)
    , frame_(place.size())
{
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.fill(background);
}

void FrameSurface::copyFrom(const QPixmap& source)
{
    QPainter painter(&frame_);
    // Source mode replaces the old pixels, transparent ones included, instead of blending over
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, source);
    painter.end();
    update();
}

void FrameSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawPixmap(event->rect(), frame_, event->rect());
}

}  // namespace kwibo
