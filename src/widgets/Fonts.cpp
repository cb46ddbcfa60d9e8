/*
 * Describes one narrow family at the given point size, not bold, with two named fallbacks and a
 * sans-serif hint.
 */
#include "widgets/Fonts.h"

#include <QStringList>

namespace kwibo {

FontSpec sansSerif(double points)
{
    return {.points = points,
            .style = {.bold = false},
            .family = QStringLiteral("Liberation Sans Narrow"),
            .fallbacks = {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")},
            .hint = QFont::SansSerif};
}

}  // namespace kwibo
