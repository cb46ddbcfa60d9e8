#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "base/TwipsRect.h"

namespace kwibo {

// Every place and size of the screens is written in twips and goes through
// this one conversion, twips x scale / 15 pixels; a screen's scale comes from
// its TwipsLayout.
constexpr double kTwipsPerPixel = 15.0;

int twips(int value, double scale = 1.0);
QRect twips(const TwipsRect& where, double scale = 1.0);
QPoint twips(TwipsPoint where, double scale = 1.0);

// A border or line width of the form at a scale: never thinner than one pixel.
int scaledBorder(int width, double scale);

// A font of the forms: a family, a point size and a style. Its pixel size is
// fixed (96 dots per inch times the scale), so text has the same size on every
// display and grows with the play area.
struct FontStyle {
    bool bold = true;
    bool underline = false;
};
struct FontSpec {
    double points = 8.25;
    FontStyle style;
    QString family = QStringLiteral("Arial");
    QStringList fallbacks = {};  // families to try when the first is missing
    QFont::StyleHint hint = QFont::AnyStyle;
};
FontSpec arial(double points, FontStyle style = {});
// The pixel size of a font of `points` points at a scale: 96 dots per inch
// times the scale, never below one pixel.
int fontPixels(double points, double scale);
QFont scaledFont(const FontSpec& spec, double scale = 1.0);

// A colour written as &H00BBGGRR&. System colours (&H80000000& and up) take
// the matching colour of the application palette.
QColor vbColor(std::uint32_t bbggrr);

}  // namespace kwibo
