#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/TwipsRect.h"
#include "widgets/Twips.h"

class QLabel;

namespace kwibo {

// The play area of one screen: its scale factor, where it lies in the
// screen, and the twips places, fonts and other scaled looks of its controls.
// Controls are built once and registered here; apply() lays them all out
// again at once for a new scale. A direct child of the screen is placed
// relative to the play area's top-left corner; a control inside a frame
// relative to its frame.
class TwipsLayout {
public:
    // The play area of the forms: 12000 x 8400 twips, 800 x 560 pixels at scale 1.
    static constexpr int kPlayWidth = 12000;
    static constexpr int kPlayHeight = 8400;
    static constexpr double kSmallestScale = 0.5;

    // Registers nothing yet; lays out at scale 1 from the top-left corner.
    explicit TwipsLayout(QWidget* screen);
    ~TwipsLayout();
    TwipsLayout(const TwipsLayout&) = delete;
    TwipsLayout& operator=(const TwipsLayout&) = delete;

    // min(width / 800, height / 560), never below kSmallestScale.
    static double scaleFor(QSize client);

    double scale() const { return scale_; }
    QPoint origin() const { return origin_; }
    // The screen it lays out, and its play area there at the current scale.
    QWidget* screen() const { return screen_; }
    QRect playArea() const;

    // Places the control now and at every later scale; returns it.
    template <class Control>
    Control* place(Control* control, TwipsRect where)
    {
        placeControl(control, where);
        return control;
    }
    // Gives the control the font now and at every later scale.
    void setFont(QWidget* control, const FontSpec& font);
    // The label grows or shrinks to its text after each layout, keeping its left edge.
    void fitToText(QLabel* label);
    // Gives the control a line width of the forms, `width` pixels at scale 1,
    // through its setter now and at every later scale; never thinner than
    // one pixel.
    template <class Control>
    void setLineWidth(Control* control, void (Control::*set)(int), int width)
    {
        onApply([this, kept = QPointer<Control>(control), set, width] {
            if (kept)
                (kept->*set)(scaledBorder(width, scale_));
        });
    }
    // Runs after every layout, for looks that are not a place, a font or a
    // line width (pictures decoded for their shown size, pointers).
    void onApply(std::function<void()> adjust);

    // The scale is set one of two ways, once per screen:
    // - the play area follows the screen's client size: scaled to fit and
    //   centred when the screen is shown, whenever its size changes while it
    //   is shown, and when its window moves to another display. A hidden
    //   screen keeps its layout until it is shown;
    void followWindowSize();
    // - or a window sized from the scale (a box-like screen at its opener's
    //   scale, the splash at its display's) has the play area at its top-left
    //   corner at this scale.
    void setScale(double scale);

    // A length and a rect of the forms in pixels at the current scale; the
    // rect is relative to the control's parent, as place() puts it.
    int pixels(int twipsValue) const { return twips(twipsValue, scale_); }
    QRect pixels(const TwipsRect& where) const;

private:
    class SizeWatch;
    struct Entry {
        QPointer<QWidget> control;
        std::optional<TwipsRect> place;
        std::optional<FontSpec> font;
        bool fitText = false;
    };
    // Fits the play area to the screen's client size now. Lays everything out
    // when the scale or the place changed, or always when forced (the
    // display's pixel ratio may have changed).
    void fitToScreen(bool force = false);
    void apply(double scale, QPoint origin);
    void placeControl(QWidget* control, TwipsRect where);
    Entry& entryFor(QWidget* control);
    void layOut(const Entry& entry) const;

    QWidget* screen_;
    double scale_ = 1.0;
    QPoint origin_;
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> adjustments_;
    std::unique_ptr<SizeWatch> sizeWatch_;
};

}  // namespace kwibo
