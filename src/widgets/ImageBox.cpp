#include "widgets/ImageBox.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace kwibo {
namespace {

void drawOutline(QPainter& painter, const QRect& box, const Outline& outline)
{
    if (outline.width <= 0)
        return;
    // The pen is centred on the path, so the path runs half a width inside the band.
    const double middle = outline.inset + outline.width / 2.0;
    const QRectF path = QRectF(box).adjusted(middle, middle, -middle, -middle);
    const double radius = outline.width * 1.5;
    painter.setRenderHint(QPainter::Antialiasing);
    if (outline.tint.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(outline.tint);
        painter.drawRoundedRect(path, radius, radius);
    }
    painter.setPen(QPen(outline.color, outline.width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(path, radius, radius);
}

}  // namespace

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

void ImageBox::setBorderOutline(const Outline& outline)
{
    borderOutline_ = outline;
    update();
}

void ImageBox::setFocusOutline(const Outline& outline)
{
    focusOutline_ = outline;
    update();
}

void ImageBox::setPressKeys(const QList<int>& keys)
{
    pressKeys_ = keys;
}

void ImageBox::keyPressEvent(QKeyEvent* event)
{
    if (!pressKeys_.contains(event->key())) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        emit clicked();
    event->accept();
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
    QPainter painter(this);
    if (border_)
        drawOutline(painter, rect(), borderOutline_);
    if (hasFocus())
        drawOutline(painter, rect(), focusOutline_);
}

}  // namespace kwibo
