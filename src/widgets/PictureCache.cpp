#include "widgets/PictureCache.h"

#include <algorithm>
#include <chrono>

#include "widgets/PictureFile.h"
#include "widgets/SharperPicture.h"

namespace kwibo {
namespace {

std::filesystem::path filePath(const QString& path)
{
    return path.toStdString();
}

std::pair<int, int> keyOf(QSize size)
{
    return {size.width(), size.height()};
}

// `image` at `size`, in the pixel format a pixmap keeps it in, so that
// making the pixmap converts nothing.
QImage shownAt(const QImage& image, QSize size)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.size() == size)
        return image.convertToFormat(format);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format);
}

// A file's source: within kSourceSide; under a bound, a file larger than the
// bound both ways is decoded at the bound, as a picture of that size shows
// it. That source is the largest picture itself: it is kept in the pixel
// format a pixmap keeps it in, so that the picture shares its pixels.
QImage decodeSource(const QString& path, QSize bound, Warnings& warnings)
{
    if (bound.isEmpty())
        return readSharpestPictureWithin(path, PictureCache::kSourceSide, warnings);
    const QImage image = readSharpestPictureSized(
        path,
        [bound](QSize size) {
            return size.width() > bound.width() && size.height() > bound.height()
                       ? bound
                       : sizeWithin(size, PictureCache::kSourceSide);
        },
        warnings);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

std::shared_future<QImage> ready(const QImage& image)
{
    std::promise<QImage> promise;
    promise.set_value(image);
    return promise.get_future().share();
}

// One file's work on a worker thread: decoding it, or taking its source
// decoded before, and making its pictures at the sizes still kept.
struct Work {
    struct AtSize {
        QSize size;
        std::promise<QImage> picture;
        std::shared_ptr<std::atomic<bool>> dropped;
    };

    QString path;
    Warnings* warnings = nullptr;
    bool decode = false;
    QSize bound;
    std::promise<QImage> decoded;
    // The source when not decoded here. A decode still running was queued
    // before this work, so it has started and this wait ends.
    std::shared_future<QImage> source;
    std::vector<AtSize> sizes;

    void run()
    {
        QImage image;
        if (decode) {
            image = decodeSource(path, bound, *warnings);
            decoded.set_value(image);
        } else {
            image = source.get();
        }
        for (AtSize& at : sizes)
            at.picture.set_value(image.isNull() || *at.dropped ? QImage() : shownAt(image, at.size));
    }
};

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
    for (const KeptSize& kept : recentSizes_)
        *kept.dropped = true;
    decoders_.clear();
    decoders_.waitForDone();
}

void PictureCache::setSourceBound(QSize bound)
{
    sourceBound_ = bound;
}

QSize PictureCache::boundFor(QSize size) const
{
    return sourceBound_.isEmpty() ? QSize() : sourceBound_.expandedTo(size);
}

bool PictureCache::cutByBound(const Source& source)
{
    return !source.bound.isEmpty() && (!source.decoded || source.image.size() == source.bound);
}

bool PictureCache::needsDecoding(const Source& source, const FileStamp& stamp, QSize size) const
{
    if (source.stamp != stamp || (!source.decoded && !source.pending.valid()))
        return true;
    const bool withinBound = size.width() <= source.bound.width() && size.height() <= source.bound.height();
    return cutByBound(source) && !size.isEmpty() && !withinBound;
}

void PictureCache::decodeAhead(const QStringList& paths, const QList<QSize>& sizes)
{
    for (const QSize size : sizes)
        if (!size.isEmpty())
            keepSize(size);
    // All of them, unless more sizes were asked for than are kept.
    std::vector<KeptSize> wanted;
    for (const KeptSize& kept : recentSizes_)
        if (sizes.contains(kept.size))
            wanted.push_back(kept);

    for (const QString& path : paths) {
        const FileStamp stamp = fileStamp(filePath(path));
        Source& source = sources_[path];
        const bool known = !needsDecoding(source, stamp, sourceBound_)
                           && !(cutByBound(source) && source.bound != sourceBound_);
        if (!known) {
            source = {};
            source.stamp = stamp;
            if (!stamp.regular) {
                reportPictureLeftOut(path, warnings_);
                source.decoded = true;
                continue;
            }
        } else if (source.decoded && source.image.isNull()) {
            continue;
        }
        std::vector<KeptSize> missing;
        for (const KeptSize& kept : wanted)
            if (!source.shown.contains(keyOf(kept.size)) && !source.ahead.contains(keyOf(kept.size)))
                missing.push_back(kept);
        if (!known || !missing.empty())
            startWork(path, source, !known, missing);
    }
}

void PictureCache::startWork(const QString& path, Source& source, bool decode, const std::vector<KeptSize>& sizes)
{
    auto work = std::make_shared<Work>();
    work->path = path;
    work->warnings = &warnings_;
    work->decode = decode;
    if (decode) {
        source.bound = sourceBound_;
        work->bound = source.bound;
        source.pending = work->decoded.get_future().share();
        ++decodes_;
    } else {
        work->source = source.decoded ? ready(source.image) : source.pending;
    }
    for (const KeptSize& kept : sizes) {
        Work::AtSize& at = work->sizes.emplace_back(Work::AtSize{kept.size, {}, kept.dropped});
        source.ahead[keyOf(kept.size)] = at.picture.get_future().share();
    }
    decoders_.start([work] { work->run(); });
}

PictureCache::Source& PictureCache::upToDate(const QString& path, QSize size)
{
    const FileStamp stamp = fileStamp(filePath(path));
    Source& source = sources_[path];
    if (needsDecoding(source, stamp, size)) {
        source = {};
        source.stamp = stamp;
        source.bound = boundFor(size);
        if (stamp.regular) {
            source.image = decodeSource(path, source.bound, warnings_);
            ++decodes_;
        } else {
            reportPictureLeftOut(path, warnings_);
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
    const auto known =
        std::find_if(recentSizes_.begin(), recentSizes_.end(), [size](const KeptSize& kept) { return kept.size == size; });
    KeptSize kept{size, nullptr};
    if (known != recentSizes_.end()) {
        kept = *known;
        recentSizes_.erase(known);
    } else {
        kept.dropped = std::make_shared<std::atomic<bool>>(false);
    }
    recentSizes_.insert(recentSizes_.begin(), kept);
    if (recentSizes_.size() <= static_cast<std::size_t>(kKeptSizes))
        return;
    const KeptSize dropped = recentSizes_.back();
    recentSizes_.pop_back();
    *dropped.dropped = true;
    for (Source& source : sources_) {
        source.shown.erase(keyOf(dropped.size));
        source.ahead.erase(keyOf(dropped.size));
    }
}

QPixmap PictureCache::picture(const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    keepSize(size);
    Source& source = upToDate(path, size);
    if (source.image.isNull())
        return {};
    QPixmap& shown = source.shown[keyOf(size)];
    if (shown.isNull()) {
        auto ahead = source.ahead.extract(keyOf(size));
        QImage made;
        if (ahead.empty()) {
            made = shownAt(source.image, size);
            ++scaledOnCaller_;
        } else {
            made = ahead.mapped().get();
        }
        // The future let go of first, so that the pixmap takes the image's pixels as they are.
        ahead = {};
        shown = QPixmap::fromImage(std::move(made));
    }
    return shown;
}

PictureCache::Holdings PictureCache::holdings() const
{
    Holdings holdings;
    holdings.decodes = decodes_;
    holdings.scaledOnCaller = scaledOnCaller_;
    for (const Source& source : sources_) {
        if (!source.image.isNull()) {
            ++holdings.sources;
            holdings.bytes += source.image.sizeInBytes();
        }
        for (const auto& [size, picture] : source.shown) {
            ++holdings.pictures;
            holdings.bytes += static_cast<qint64>(picture.width()) * picture.height() * picture.depth() / 8;
        }
        for (const auto& [size, picture] : source.ahead) {
            if (picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !picture.get().isNull()) {
                ++holdings.pictures;
                holdings.bytes += picture.get().sizeInBytes();
            }
        }
    }
    return holdings;
}

}  // namespace kwibo
