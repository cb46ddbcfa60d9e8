#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

namespace kwibo {

// A coloured frame with its caption set into the top edge; the controls it
// holds are placed relative to its top-left corner.
class CaptionFrame : public QFrame {
    Q_OBJECT
public:
    // The caption takes the frame's font.
    CaptionFrame(QWidget* parent, const QString& name, const QString& caption);

    void setLook(const QColor& background, const QColor& captionColor);
    // The edge lines' width in pixels.
    void setEdgeWidth(int width);
    QString caption() const { return caption_; }
    // Where the caption stands in the top edge; empty without a caption.
    QRect captionRect() const;
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor background_ = Qt::lightGray;
    QColor captionColor_ = Qt::black;
    int edgeWidth_ = 1;
};

}  // namespace kwibo
