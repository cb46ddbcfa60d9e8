#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QShowEvent>

#include <optional>
#include <type_traits>

#include "widgets/TwipsLayout.h"

class QScreen;

namespace kwibo {

// Keeps a box that a screen opens at that screen's scale and over its play
// area: its text in boxFont at the play area's scale, and the box centred over
// the play area, or right of a part of it that must stay in sight (given in
// twips). A message box is as wide as its longest line, so its lines break
// where the text breaks them at every scale. The box is sized and placed when
// it shows; it follows its screen when that is resized or moved, moves to
// another display or the display's size changes, and is sized again only when
// that changes its scale or display. What a window manager does to the box
// itself never makes it change its own size. It never leaves its display's
// available area.
class BoxPlacement : public QObject {
public:
    BoxPlacement(QWidget* box, const TwipsLayout& opener, std::optional<TwipsRect> keepInSight = std::nullopt);

    // Before the box lays itself out to show: its font.
    void prepare();
    // Gives the shown box its size and puts it in its place.
    void sizeAndPlace();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepTheLinesOfTheText();
    void place();
    void watchDisplay();
    void placeLater();
    void follow();
    const QScreen* openerDisplay() const;

    QWidget* box_;
    const TwipsLayout& opener_;
    std::optional<TwipsRect> keepInSight_;
    QPointer<QWidget> openerScreen_;
    double preparedScale_ = 0;
    const QScreen* sizedFor_ = nullptr;
    bool pending_ = false;
    bool watchingDisplay_ = false;
};

// A dialog of the Qt kind Box (QMessageBox, QInputDialog) for the screen that
// `opener` lays out, kept in place by a BoxPlacement. It has no parent window:
// desktops that attach a modal dialog to its parent centre it over that
// window, over the very marks that the result box must leave in sight.
template <class Box>
class PlacedBox : public Box {
public:
    explicit PlacedBox(const TwipsLayout& opener, std::optional<TwipsRect> keepInSight = std::nullopt)
        : Box(nullptr), placement_(this, opener, keepInSight)
    {
        // The box sizes itself before it shows, in the font it has then.
        placement_.prepare();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        placement_.prepare();
        Box::showEvent(event);
        placement_.sizeAndPlace();
    }

    bool event(QEvent* event) override
    {
        // A message box wraps its text anew at 500 px whenever its layout asks
        // to settle, which a window manager's resize brings about; the box
        // keeps the size that the placement made for its text's lines.
        if constexpr (std::is_base_of_v<QMessageBox, Box>) {
            if (event->type() == QEvent::LayoutRequest)
                return QDialog::event(event);
        }
        return Box::event(event);
    }

private:
    BoxPlacement placement_;
};

}  // namespace kwibo
