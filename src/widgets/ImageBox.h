#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace kwibo {

// A picture stretched to the control, optionally framed by a single border,
// that reports clicks, a double-click as one click. It remembers which file its picture came from.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, const QString& name, const QRect& place);

    // Loads a picture file; a file that cannot be read leaves the image empty.
    void loadPicture(const QString& path);
    void setPicture(const QPixmap& picture, const QString& sourcePath);
    void clearPicture();
    QString sourcePath() const { return sourcePath_; }

    void setBorder(bool on);
    bool hasBorder() const { return border_; }

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString sourcePath_;
    bool border_ = false;
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace kwibo
