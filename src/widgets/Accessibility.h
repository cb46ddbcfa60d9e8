#pragma once

#include <QString>

namespace kwibo {

// Shows the game's own widgets to screen readers as what they do: a caption
// frame as a group named by its caption, a part of its window and never a
// window of its own, so that the focus moves inside it are read; a picture
// as its use makes it (ImageBox::Use), a button with a press or a toggle with
// its checked state; a widget that paints its own text as that text, read-only.
// Installed once, after the application is made.
void installAccessibleInterfaces();

// A widget that paints text itself derives from this too, so that a screen
// reader gets the text as a read-only text object named by the widget's
// accessible name, where it would otherwise find pixels alone.
class PaintedText {
public:
    // All the text the widget paints, its lines joined by newlines.
    virtual QString paintedText() const = 0;

protected:
    ~PaintedText() = default;
};

}  // namespace kwibo
