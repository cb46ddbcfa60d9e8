#include "widgets/SharperPicture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "widgets/PictureFile.h"

namespace kwibo {
namespace {

// The list is a few lines; anything much longer is not the tools' list.
constexpr qint64 kMaxListBytes = 64 * 1024;

// The SHA-256 that hires.txt in the folder of `gif` lists for it, in hex; empty when none.
QByteArray listedHash(const QFileInfo& gif)
{
    QFile list(gif.dir().filePath(QStringLiteral("hires.txt")));
    if (!QFileInfo(list).isFile() || !list.open(QIODevice::ReadOnly))
        return {};
    const QByteArray name = QFile::encodeName(gif.fileName());
    for (const QByteArray& line : list.read(kMaxListBytes).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && fields[1] == name && !line.startsWith('#'))
            return fields[0].toLower();
    }
    return {};
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

template <class Read>
QImage readSharpest(const QString& path, Read read)
{
    const QString sharper = sharperFile(path);
    if (!sharper.isEmpty()) {
        QImage image = read(sharper);
        if (!image.isNull())
            return image;
    }
    return read(path);
}

}  // namespace

QString sharperFile(const QString& path)
{
    const QFileInfo gif(path);
    if (gif.suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) != 0 || !gif.isFile())
        return {};
    const QByteArray listed = listedHash(gif);
    if (listed.isEmpty() || fileHash(path) != listed)
        return {};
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

}  // namespace kwibo
