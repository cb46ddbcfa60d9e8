#include "widgets/Fonts.h"

#include <QStringList>

#include "widgets/Twips.h"

namespace kwibo {

QFont sansSerifFont(double points)
{
    QFont font = scaledFont(QStringLiteral("Liberation Sans Narrow"), points, {.bold = false});
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace kwibo
