#include "widgets/Twips.h"

#include <QApplication>
#include <QPalette>

#include <cmath>

namespace kwibo {

int twips(int value)
{
    return static_cast<int>(std::lround(value * kPlayAreaScale / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

QPoint twipsPoint(int left, int top)
{
    return {twips(left), twips(top)};
}

QFont scaledFont(const QString& family, double points, FontStyle style)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0 * kPlayAreaScale)));
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

QFont arialFont(double points, FontStyle style)
{
    return scaledFont(QStringLiteral("Arial"), points, style);
}

QColor vbColor(std::uint32_t bbggrr)
{
    if (bbggrr & 0x80000000u) {
        // Only the menu-bar colour (4) is used; the window colour of the
        // palette is its nearest match on this desktop.
        return QApplication::palette().color(QPalette::Window);
    }
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

}  // namespace kwibo
