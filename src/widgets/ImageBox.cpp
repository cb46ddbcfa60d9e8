#include "widgets/ImageBox.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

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
    // The picture is stretched to the control anyway: decoding it at the
    // control's size keeps large backgrounds from holding megabytes each.
    QImageReader reader(path);
    const QSize shown = size() * devicePixelRatioF();
    const QSize stored = reader.size();
    if (stored.isValid() && stored.width() > shown.width() && stored.height() > shown.height())
        reader.setScaledSize(shown);
    setPicture(QPixmap::fromImage(reader.read()), path);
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

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of a double-click has been reported already; the
    // second one is not a click of its own.
    releaseEndsDoubleClick_ = true;
    QLabel::mouseDoubleClickEvent(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool partOfDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (!partOfDoubleClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kwibo
