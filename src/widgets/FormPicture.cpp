/*
 * Reads a built-in PNG by its name; a failed read gives a null pixmap.
 */
#include "widgets/FormPicture.h"

#include <QImageReader>

namespace kwibo {

QPixmap formPicture(const QString& name)
{
    QImageReader reader(QStringLiteral(":/forms/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace kwibo
