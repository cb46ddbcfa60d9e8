/*
 * Turns the measures of the forms into pixels, fonts and colours. Rects and points go through the
 * int overload of twips, and scaledFont takes its size from fontPixels. Nothing is stored here, so
 * a new scale starts from the original measures and rounding errors do not build up.
 */
#include "widgets/Twips.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace kwibo {

int twips(int value, double scale)
{
    return static_cast<int>(std::lround(value * scale / kTwipsPerPixel));
}

QRect twips(const TwipsRect& where, double scale)
{
    // Place and size are rounded apart: at scale 1, left 22 and width 22 give 1 + 1 = 2, though 44
    // twips alone give 3.
    return {twips(where.left, scale), twips(where.top, scale), twips(where.width, scale), twips(where.height, scale)};
}

QPoint twips(TwipsPoint where, double scale)
{
    return {twips(where.left, scale), twips(where.top, scale)};
}

int scaledBorder(int width, double scale)
{
    return std::max(1, static_cast<int>(std::lround(width * scale)));
}

FontSpec arial(double points, FontStyle style)
{
    return {.points = points, .style = style};
}

int fontPixels(double points, double scale)
{
    // 8.25 points at scale 1 are 8.25 x 96 / 72 = 11 pixels.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale)));
}

QFont scaledFont(const FontSpec& spec, double scale)
{
    QFont font(spec.family);
    if (!spec.fallbacks.isEmpty())
        font.setFamilies(QStringList{spec.family} + spec.fallbacks);
    font.setStyleHint(spec.hint);
    font.setPixelSize(fontPixels(spec.points, scale));
    font.setBold(spec.style.bold);
    font.setUnderline(spec.style.underline);
    return font;
}

QColor vbColor(std::uint32_t bbggrr)
{
    if (bbggrr & 0x80000000u) {
        // Only the menu-bar colour (4) is used; the window colour of the
        // palette is its nearest match on this desktop.
        return QApplication::palette().color(QPalette::Window);
    }
    // Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

}  // namespace kwibo
