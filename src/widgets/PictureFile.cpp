#include "widgets/PictureFile.h"

#include <QFile>
#include <QImageReader>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include "base/FileBytes.h"

namespace kwibo {
namespace {

// Room for the largest picture allowed, at up to 8 bytes a pixel (16-bit
// colour with alpha), in the megabytes that QImageReader counts.
constexpr int kAllocationLimitMegabytes = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024) + 1);

// Reads a picture file, decoded at the size `decodedSize` gives for the
// size in its header (its own size when the header tells none).
QImage readPicture(const QString& path, const std::function<QSize(QSize)>& decodedSize, Warnings& warnings)
{
    const int fd = openRegularFile(QFile::encodeName(path).toStdString(), O_RDONLY);
    if (fd < 0)
        return {};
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
        const QSize wanted = decodedSize(fileSize);
        if (!wanted.isEmpty() && wanted != fileSize)
            reader.setScaledSize(wanted);
    }
    return reader.read();
}

}  // namespace

QImage readPictureAt(const QString& path, QSize size, Warnings& warnings)
{
    QImage image = readPicture(path, [size](QSize) { return size; }, warnings);
    if (!image.isNull() && !size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage readPictureWithin(const QString& path, int side, Warnings& warnings)
{
    const auto within = [side](QSize size) {
        return size.width() > side || size.height() > side ? size.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1}) : size;
    };
    QImage image = readPicture(path, within, warnings);
    if (!image.isNull() && image.size() != within(image.size()))
        image = image.scaled(within(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace kwibo
