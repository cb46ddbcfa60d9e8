/*
 * Shrinks the font pixel by pixel until the text fits, then elides whatever is still too wide.
 */
#include "widgets/FitToWidth.h"

#include <QFontMetrics>

namespace kwibo {

FittedText fitToWidth(const QString& text, const QFont& font, int smallestPixels, int width)
{
    QFont fitted = font;
    // The font must be sized in pixels: one sized in points reports -1 here and is not shrunk.
    while (fitted.pixelSize() > smallestPixels && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return {fitted, QFontMetrics(fitted).elidedText(text, Qt::ElideRight, width)};
}

}  // namespace kwibo
