#pragma once

#include <QColor>
#include <QLabel>

namespace kwibo {

// A label whose text has a thin dark outline, so light text stays readable
// over a picture; the text's own colour is the label's WindowText colour.
class OutlinedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setOutlineWidth(int width);
    int outlineWidth() const { return outlineWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int outlineWidth_ = 1;
};

}  // namespace kwibo
