#pragma once

#include <QFont>
#include <QString>

namespace kwibo {

// A text and the font to show it in, so that it fits a width.
struct FittedText {
    QFont font;
    QString text;
};

// The text in `font` when it fits `width` pixels; else in the same font made
// smaller, no smaller than `smallestPixels`, until it fits; and when even that
// is too wide, at that smallest size with its end cut off and "…" in its place.
FittedText fitToWidth(const QString& text, const QFont& font, int smallestPixels, int width);

}  // namespace kwibo
