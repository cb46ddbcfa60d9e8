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

private:
    QString sourcePath_;
    bool border_ = false;
    Outline borderOutline_;
    Outline focusOutline_;
    QList<int> pressKeys_;
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace kwibo
