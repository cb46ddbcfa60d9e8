#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

namespace kwibo {

// Every place and size of the screens is written in twips and goes through
// these conversions; fonts are scaled alike, so changing kPlayAreaScale
// scales the whole play area.
constexpr double kPlayAreaScale = 1.0;
constexpr double kTwipsPerPixel = 15.0;

int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
QPoint twipsPoint(int left, int top);

// An Arial font of the given point size; the pixel size is fixed (96 dots per
// inch) so that text has the same size on every display.
struct FontStyle {
    bool bold = true;
    bool underline = false;
};
QFont arialFont(double points, FontStyle style = {});
QFont scaledFont(const QString& family, double points, FontStyle style = {});

// A colour written as &H00BBGGRR&. System colours (&H80000000& and up) take
// the matching colour of the application palette.
QColor vbColor(std::uint32_t bbggrr);

}  // namespace kwibo
