/*
 * Picks the PNG or the GIF for a picture and reads it. Each public reader wraps its plain
 * counterpart in a lambda for readSharpest, which asks sharperFile for a PNG, tries that first and
 * falls back to the path it was given.
 */
#include "widgets/SharperPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/ListedFile.h"
#include "widgets/PictureFile.h"

namespace kwibo {
namespace {

template <class Read>
QImage readSharpest(const QString& path, Read read)
{
    const QString sharper = sharperFile(path);
    if (!sharper.isEmpty()) {
        QImage image = read(sharper);
        if (!image.isNull())
            return image;
    }
    // Also reached when the PNG gave a null image, so one call can read two files and add warnings
    // for both.
    return read(path);
}

}  // namespace

QString sharperFile(const QString& path)
{
    const QFileInfo gif(path);
    // The suffix matches in either case; for other files hires.txt is not consulted.
    if (gif.suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) != 0 || !gif.isFile())
        return {};
    const QString list = gif.dir().filePath(QStringLiteral("hires.txt"));
    if (!listedWithItsHash(QFile::encodeName(list).toStdString(), QFile::encodeName(path).toStdString()))
        return {};
    // Drops just the last suffix: a.b.gif looks for a.b.png.
    const QString png = gif.dir().filePath(gif.completeBaseName() + QStringLiteral(".png"));
    return QFileInfo(png).isFile() ? png : QString();
}

QImage readSharpestPictureAt(const QString& path, QSize size, Warnings& warnings)
{
    return readSharpest(path, [size, &warnings](const QString& file) { return readPictureAt(file, size, warnings); });
}

QImage readSharpestPictureWithin(const QString& path, int side, Warnings& warnings)
{
    return readSharpest(path,
                        [side, &warnings](const QString& file) { return readPictureWithin(file, side, warnings); });
}

QImage readSharpestPictureSized(const QString& path, const std::function<QSize(QSize)>& sizeFor, Warnings& warnings)
{
    // Capturing by reference is enough, because readSharpest calls the lambda before it returns.
    return readSharpest(path,
                        [&sizeFor, &warnings](const QString& file) { return readPictureSized(file, sizeFor, warnings); });
}

}  // namespace kwibo
