#pragma once

#include <QObject>
#include <QPointer>
#include <QShowEvent>

#include <optional>

#include "widgets/TwipsLayout.h"

namespace kwibo {

// Keeps a box that a screen opens at that screen's scale and over its play
// area: its text in boxFont at the play area's scale, and the box centred over
// the play area, or right of a part of it that must stay in sight (given in
// twips). A message box is as wide as its longest line, so its lines break
// where the text breaks them at every scale. The box is placed when it shows,
// and again whenever its screen is resized or moved, moves to another display
// or the display's size changes; it never leaves its display's available area.
class BoxPlacement : public QObject {
public:
    BoxPlacement(QWidget* box, const TwipsLayout& opener, std::optional<TwipsRect> keepInSight = std::nullopt);

    // Before the box lays itself out to show: its font.
    void prepare();
    // Puts the shown box in its place.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepTheLinesOfTheText();
    void watchDisplay();
    void placeLater();
    void follow();

    QWidget* box_;
    const TwipsLayout& opener_;
    std::optional<TwipsRect> keepInSight_;
    QPointer<QWidget> openerScreen_;
    double preparedScale_ = 0;
    bool pending_ = false;
    bool watchingDisplay_ = false;
};

// A dialog of the Qt kind Box (QMessageBox, QInputDialog) owned by the screen
// that `opener` lays out and kept in place by a BoxPlacement.
template <class Box>
class PlacedBox : public Box {
public:
    explicit PlacedBox(const TwipsLayout& opener, std::optional<TwipsRect> keepInSight = std::nullopt)
        : Box(opener.screen()), placement_(this, opener, keepInSight)
    {
        // The box sizes itself before it shows, in the font it has then.
        placement_.prepare();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        placement_.prepare();
        Box::showEvent(event);
        placement_.place();
    }

private:
    BoxPlacement placement_;
};

}  // namespace kwibo
