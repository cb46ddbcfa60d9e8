#include "widgets/PictureFile.h"

#include <QFile>
#include <QImageReader>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include "base/FileBytes.h"

namespace kwibo {
namespace {

// Room for the largest picture allowed, at up to 8 bytes a pixel (16-bit
// colour with alpha), in the megabytes that QImageReader counts.
constexpr int kAllocationLimitMegabytes = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024) + 1);

}  // namespace

void reportPictureLeftOut(const QString& path, Warnings& warnings)
{
    std::error_code error;
    if (std::filesystem::status(QFile::encodeName(path).toStdString(), error).type()
        != std::filesystem::file_type::not_found)
        warnings.warnOnce("unreadable picture " + path.toStdString(),
                          path.toStdString() + " cannot be read as a picture; it is left out");
}

// Decoded at the wanted size where the format can (told by the size in the
// file's header), else scaled smoothly to it after.
QImage readPictureSized(const QString& path, const std::function<QSize(QSize)>& sizeFor, Warnings& warnings)
{
    const int fd = openRegularFile(QFile::encodeName(path).toStdString(), O_RDONLY);
    if (fd < 0) {
        reportPictureLeftOut(path, warnings);
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // Read from the open file, the format is told by the bytes, whatever the name says.
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    const QSize fileSize = reader.size();
    if (fileSize.isValid()) {
        if (static_cast<qint64>(fileSize.width()) * fileSize.height() > kMaxPicturePixels) {
            warnings.warnOnce("large picture " + path.toStdString(),
                              path.toStdString() + " has " + std::to_string(fileSize.width()) + " x "
                                  + std::to_string(fileSize.height())
                                  + " pixels, more than the 50 million that a picture may have; it is left out");
            return {};
        }
        const QSize wanted = sizeFor(fileSize);
        if (!wanted.isEmpty() && wanted != fileSize)
            reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        reportPictureLeftOut(path, warnings);
        return image;
    }
    const QSize wanted = sizeFor(image.size());
    if (!wanted.isEmpty() && image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize sizeWithin(QSize size, int side)
{
    return size.width() > side || size.height() > side ? size.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1})
                                                       : size;
}

QString picturePath(const RuntimeFolders& folders, std::string_view name)
{
    return QString::fromStdString(folders.pictureFile(name).string());
}

QImage readPictureAt(const QString& path, QSize size, Warnings& warnings)
{
    return readPictureSized(path, [size](QSize) { return size; }, warnings);
}

QImage readPictureWithin(const QString& path, int side, Warnings& warnings)
{
    return readPictureSized(path, [side](QSize size) { return sizeWithin(size, side); }, warnings);
}

}  // namespace kwibo
