#include "widgets/ImageBox.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "widgets/SharperPicture.h"

namespace kwibo {

ImageBox::ImageBox(QWidget* parent, const QString& name)
    : QLabel(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize ImageBox::shownPixels() const
{
    return size() * devicePixelRatioF();
}

void ImageBox::loadPicture(const QString& path, Warnings& warnings)
{
    if (!fromFile_ || path != sourcePath_)
        forgetFile();
    sourcePath_ = path;
    given_ = QPixmap();
    fromFile_ = true;
    warnings_ = &warnings;
    showPicture();
}

void ImageBox::forgetFile()
{
    fileStamp_ = {};
    fileFailed_ = false;
    decodedSize_ = {};
    setPixmap(QPixmap());
}

void ImageBox::setPicture(const QPixmap& picture, const QString& sourcePath)
{
    sourcePath_ = sourcePath;
    given_ = picture;
    fromFile_ = false;
    showPicture();
}

void ImageBox::clearPicture()
{
    sourcePath_.clear();
    given_ = QPixmap();
    fromFile_ = false;
    setPixmap(QPixmap());
}

void ImageBox::showPicture()
{
    const QSize shown = shownPixels();
    QPixmap picture;
    if (fromFile_) {
        // Decoded straight at the shown size, which keeps large backgrounds
        // from holding megabytes each and scales small ones up smoothly; once
        // per size and version of the file, a failed file not again.
        const FileStamp stamp = fileStamp(QFile::encodeName(sourcePath_).toStdString());
        if (shown.isEmpty() || (stamp == fileStamp_ && (fileFailed_ || decodedSize_ == shown)))
            return;
        // The picture of the old size goes before the new one is decoded: at
        // 4K a background holds 20 MB, and decoding it takes 26 MB more.
        setPixmap(QPixmap());
        const QImage image = readSharpestPictureAt(sourcePath_, shown, *warnings_);
        fileStamp_ = stamp;
        fileFailed_ = image.isNull();
        decodedSize_ = shown;
        // An opaque picture (a background) is held at three bytes a pixel
        // instead of four: painted as it is, it looks the same.
        picture = image.depth() == 32 && !image.hasAlphaChannel()
                      ? QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion)
                      : QPixmap::fromImage(image);
    } else if (!given_.isNull() && !shown.isEmpty() && given_.size() != shown) {
        picture = given_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        picture = given_;
    }
    picture.setDevicePixelRatio(devicePixelRatioF());
    setPixmap(picture);
}

void ImageBox::setBorder(bool on)
{
    if (border_ == on)
        return;
    border_ = on;
    update();
    if (use_ == Use::Toggle) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ImageBox::setBorderOutline(const Outline& outline)
{
    borderOutline_ = outline;
    update();
}

void ImageBox::setBorderVerdict(const std::optional<QColor>& colour)
{
    verdict_ = colour;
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

void ImageBox::setTabPressKeys(const QList<int>& keys)
{
    tabPressKeys_ = keys;
}

void ImageBox::focusInEvent(QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        ringByKeys_ = true;
        tabbedTo_ = true;
        break;
    case Qt::ShortcutFocusReason:
        ringByKeys_ = true;
        tabbedTo_ = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // The window got the focus back: the picture keeps what it had.
        break;
    default:
        ringByKeys_ = false;
        tabbedTo_ = false;
        break;
    }
    QLabel::focusInEvent(event);
}

void ImageBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool presses = pressKeys_.contains(key) || (tabbedTo_ && tabPressKeys_.contains(key));
    if (!presses) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A child who presses keys here plays by keys: the ring shows where it is.
    if (!std::exchange(ringByKeys_, true))
        update();
    if (!event->isAutoRepeat())
        emit clicked();
    event->accept();
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    if (std::exchange(ringByKeys_, false))
        update();
    QLabel::mousePressEvent(event);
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

void ImageBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (fromFile_ || !pixmap().isNull())
        showPicture();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    // The window may have moved to a display of another pixel ratio.
    if (!pixmap().isNull() && pixmap().devicePixelRatio() != devicePixelRatioF())
        showPicture();
    QPainter painter(this);
    // The picture has the shown size and is drawn as it is; the label's own
    // painting would keep a copy of it in the screen's pixel format.
    if (!pixmap().isNull())
        painter.drawPixmap(rect(), pixmap());
    if (border_) {
        Outline border = borderOutline_;
        if (verdict_) {
            border.color = *verdict_;
            border.tint = Qt::transparent;
        }
        drawOutline(painter, rect(), border);
    }
    if (showsFocusRing())
        drawOutline(painter, rect(), focusOutline_);
}

}  // namespace kwibo
