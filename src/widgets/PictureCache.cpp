#include "widgets/PictureCache.h"

#include <algorithm>
#include <memory>

#include "widgets/SharperPicture.h"

namespace kwibo {
namespace {

std::filesystem::path filePath(const QString& path)
{
    return path.toStdString();
}

}  // namespace

PictureCache::PictureCache(Warnings& warnings)
    : warnings_(warnings)
{
    // Two at a time: a large picture takes its full size in memory while it
    // is decoded.
    decoders_.setMaxThreadCount(2);
}

PictureCache::~PictureCache()
{
    decoders_.clear();
    decoders_.waitForDone();
}

void PictureCache::decodeAhead(const QStringList& paths)
{
    for (const QString& path : paths) {
        const FileStamp stamp = fileStamp(filePath(path));
        Source& source = sources_[path];
        if (source.stamp == stamp && (source.decoded || source.pending.valid()))
            continue;
        source = {};
        source.stamp = stamp;
        if (!stamp.regular) {
            source.decoded = true;
            continue;
        }
        auto result = std::make_shared<std::promise<QImage>>();
        source.pending = result->get_future().share();
        ++decodes_;
        decoders_.start([&warnings = warnings_, result, path] {
            result->set_value(readSharpestPictureWithin(path, kSourceSide, warnings));
        });
    }
}

PictureCache::Source& PictureCache::upToDate(const QString& path)
{
    const FileStamp stamp = fileStamp(filePath(path));
    Source& source = sources_[path];
    if (source.stamp != stamp || (!source.decoded && !source.pending.valid())) {
        source = {};
        source.stamp = stamp;
        if (stamp.regular) {
            source.image = readSharpestPictureWithin(path, kSourceSide, warnings_);
            ++decodes_;
        }
        source.decoded = true;
    } else if (!source.decoded) {
        source.image = source.pending.get();
        source.pending = {};
        source.decoded = true;
    }
    return source;
}

void PictureCache::keepSize(QSize size)
{
    const auto known = std::find(recentSizes_.begin(), recentSizes_.end(), size);
    if (known != recentSizes_.end())
        recentSizes_.erase(known);
    recentSizes_.insert(recentSizes_.begin(), size);
    if (recentSizes_.size() <= static_cast<std::size_t>(kKeptSizes))
        return;
    const QSize dropped = recentSizes_.back();
    recentSizes_.pop_back();
    for (Source& source : sources_)
        source.shown.erase({dropped.width(), dropped.height()});
}

QPixmap PictureCache::picture(const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    keepSize(size);
    Source& source = upToDate(path);
    if (source.image.isNull())
        return {};
    QPixmap& shown = source.shown[{size.width(), size.height()}];
    if (shown.isNull())
        shown = QPixmap::fromImage(source.image.size() == size
                                       ? source.image
                                       : source.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return shown;
}

PictureCache::Holdings PictureCache::holdings() const
{
    Holdings holdings;
    holdings.decodes = decodes_;
    for (const Source& source : sources_) {
        if (!source.image.isNull()) {
            ++holdings.sources;
            holdings.bytes += source.image.sizeInBytes();
        }
        for (const auto& [size, picture] : source.shown) {
            ++holdings.pictures;
            holdings.bytes += static_cast<qint64>(picture.width()) * picture.height() * picture.depth() / 8;
        }
    }
    return holdings;
}

}  // namespace kwibo
