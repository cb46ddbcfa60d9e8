#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QString>

namespace kwibo {

// A rounded outline drawn over a picture, `inset` pixels in from its edge,
// over a tint of the whole picture. A width of 0 draws no outline.
struct Outline {
    QColor color;
    int width = 0;
    int inset = 0;
    QColor tint = Qt::transparent;
};

// A picture stretched to the control, optionally marked by an outline, that
// reports clicks, a double-click as one click. It remembers which file its
// picture came from. Given a focus policy it shows a ring while it has the
// keyboard focus, and its press keys press it as a click does.
// The picture is kept for the control's shown size times the display's
// pixel ratio, scaled smoothly, and made again whenever either changes.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, const QString& name);

    // Loads a picture file, decoded for the shown size; a file that cannot be
    // read leaves the image empty.
    void loadPicture(const QString& path);
    // Shows a picture, scaled smoothly to the shown size unless it has that size.
    void setPicture(const QPixmap& picture, const QString& sourcePath);
    void clearPicture();
    QString sourcePath() const { return sourcePath_; }

    // The control's size in device pixels: what its picture is made for.
    QSize shownPixels() const;

    void setBorder(bool on);
    bool hasBorder() const { return border_; }
    void setBorderOutline(const Outline& outline);
    void setFocusOutline(const Outline& outline);

    // Keys that press the picture while it has the keyboard focus. A key held
    // down presses it once.
    void setPressKeys(const QList<int>& keys);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();

    QString sourcePath_;
    QPixmap given_;          // the picture as set; empty when it is read from sourcePath_
    bool fromFile_ = false;
    bool border_ = false;
    Outline borderOutline_;
    Outline focusOutline_;
    QList<int> pressKeys_;
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace kwibo
