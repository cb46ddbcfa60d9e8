/*
 * A label that stretches its picture to its own size, reports left clicks and can draw a black
 * border over the picture.
 */
#include "ui/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace kwibo {

ImageBox::ImageBox(QWidget* parent, const QString& name, const QRect& place)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(place);
    setScaledContents(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageBox::loadPicture(const QString& path)
{
    // A file that cannot be loaded gives a null pixmap, so the box goes blank while sourcePath_
    // still holds the path.
    setPicture(QPixmap(path), path);
}

void ImageBox::setPicture(const QPixmap& picture, const QString& sourcePath)
{
    sourcePath_ = sourcePath;
    setPixmap(picture);
}

void ImageBox::clearPicture()
{
    sourcePath_.clear();
    setPixmap(QPixmap());
}

void ImageBox::setBorder(bool on)
{
    if (border_ == on)
        return;
    border_ = on;
    update();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the box and released outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!border_)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel outline extends one past the rectangle's size: in a box 100 wide, only a width
    // of 99 keeps the right edge at column 99, inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kwibo
