#pragma once

#include <QColor>
#include <QWidget>

namespace kwibo {

// A round badge that tells a verdict by its sign as well as by its colour: a
// tick for right, a cross for wrong, white on a disc of the verdict's colour
// inside a white ring, so that it reads in grey and to a child who cannot
// tell green from red. It is drawn with smooth edges at the size its place
// gives it, so it is sharp at every scale and pixel ratio, and it never takes
// the mouse.
class VerdictBadge : public QWidget {
    Q_OBJECT
public:
    enum class Sign { Tick, Cross };

    VerdictBadge(QWidget* parent, const QString& name);

    // Shows the badge with this sign on a disc of this colour.
    void showVerdict(Sign sign, const QColor& colour);
    Sign sign() const { return sign_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Sign sign_ = Sign::Tick;
    QColor colour_ = Qt::black;
};

}  // namespace kwibo
