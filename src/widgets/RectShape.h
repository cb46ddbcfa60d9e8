#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <utility>

namespace kwibo {

class TwipsLayout;

// A rectangle drawn over other controls: a border of some width, or a filled
// band. It never takes the mouse, so clicks reach what lies beneath.
class RectShape : public QWidget {
    Q_OBJECT
public:
    RectShape(QWidget* parent, const QString& name);

    // The border's width in pixels; none while it is 0.
    void setBorderWidth(int width);
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return borderColor_; }
    void setFill(const QColor& color);
    // A dashed border instead of a solid one.
    void setDashed(bool dashed);
    bool dashed() const { return dashed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 0;
    std::optional<QColor> fill_;
    bool dashed_ = false;
};

// The two lines that mark the bottom and right edge of the 12000 x 8400 twip
// play area: Line1 white along the bottom, Line2 in the menu-bar colour.
// Both follow the play area's scale.
std::pair<RectShape*, RectShape*> makePlayAreaEdge(TwipsLayout& layout, QWidget* form);

}  // namespace kwibo
