#pragma once

#include <QPixmap>
#include <QWidget>

namespace kwibo {

// A picture box that keeps its drawing: it holds the last frame copied onto it
// and repaints from that copy, so a new frame appears whole, without flicker.
class FrameSurface : public QWidget {
    Q_OBJECT
public:
    FrameSurface(QWidget* parent, const QString& name, const QRect& place, const QColor& background);

    // Copies the source onto the surface at (0, 0) and shows the result.
    void copyFrom(const QPixmap& source);
    const QPixmap& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap frame_;
};

}  // namespace kwibo
