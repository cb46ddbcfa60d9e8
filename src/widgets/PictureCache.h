#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/FileBytes.h"
#include "base/Warnings.h"

namespace kwibo {

// The pictures of a screen's picture files at the sizes they are shown at.
// Each file is decoded once into a source of at most kSourceSide pixels on
// its longest side (a smaller picture whole; a game GIF's sharper PNG in its
// place, see SharperPicture.h), or, once the screen has set a bound, a file
// larger than the bound both ways at the bound's size. A new size is scaled
// from that source and never decodes the file again, unless it is larger
// than a bound that made the source smaller than its file. decodeAhead does this on
// worker threads before the pictures are needed, and also makes them at the
// sizes they will be shown at, so that showing them takes no decoding or
// scaling at all. A file is read again only when it changed (another file,
// size or time), so a failed or refused file is not tried again until then,
// and a replaced file shows at the next use, with whatever was made ahead
// from its old version dropped. Pictures are kept for the kKeptSizes sizes
// asked for last (those in use and the previous layout's); work ahead for a
// size that drops out of them is skipped. No file bytes are kept. A refused
// picture, and a file that is there but gives no picture, is reported to
// `warnings`.
class PictureCache {
public:
    static constexpr int kSourceSide = 1024;
    static constexpr int kKeptSizes = 4;

    explicit PictureCache(Warnings& warnings);
    // Waits for the work that has started; that not started is dropped.
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of a file at `size`; null when the file is missing, not a
    // regular file, refused or cannot be decoded. Waits for work ahead on
    // that file that is still running.
    QPixmap picture(const QString& path, QSize size);

    // The largest picture the screen shows, so that a source holds no more
    // pixels than that picture and is that picture when shown at the bound.
    // Sources that an earlier bound made smaller than their files are decoded
    // again at the next decodeAhead, at the new bound.
    void setSourceBound(QSize bound);

    // Starts decoding the files that are not decoded yet or changed, and
    // making their pictures at `sizes` (counted as asked for) that are not
    // made or being made yet.
    void decodeAhead(const QStringList& paths, const QList<QSize>& sizes = {});

    // What the cache holds and has done, for tests and measurements.
    struct Holdings {
        int decodes = 0;         // files decoded since the cache was made
        int scaledOnCaller = 0;  // pictures that picture() had to scale itself, none being made ahead
        int sources = 0;         // decoded sources held
        int pictures = 0;        // pictures held at their sizes, those made ahead and finished included
        qint64 bytes = 0;        // pixel bytes of both
    };
    Holdings holdings() const;

private:
    using SizeKey = std::pair<int, int>;
    using DroppedFlag = std::shared_ptr<std::atomic<bool>>;

    struct Source {
        FileStamp stamp;
        QSize bound;           // the bound it was decoded at; empty for within kSourceSide
        bool decoded = false;  // `image` is the file's picture at `stamp`; null when it has none
        QImage image;
        std::shared_future<QImage> pending;
        std::map<SizeKey, QPixmap> shown;
        std::map<SizeKey, std::shared_future<QImage>> ahead;  // being made on a worker thread
    };
    struct KeptSize {
        QSize size;
        DroppedFlag dropped;  // set when the size leaves the kept ones, for the work ahead at it
    };

    // The source of a file, decoded again when the file changed or when a
    // picture of `size` would be larger than the source that a bound made.
    Source& upToDate(const QString& path, QSize size);
    // Whether a source is to be decoded (again) for a file at `stamp` and a
    // picture of `size`.
    bool needsDecoding(const Source& source, const FileStamp& stamp, QSize size) const;
    // Whether its bound made (or, still decoding, may make) a source smaller
    // than its file.
    static bool cutByBound(const Source& source);
    // What a source is decoded at: the bound, grown to `size`.
    QSize boundFor(QSize size) const;
    // Makes `size` the latest asked for, dropping the oldest beyond kKeptSizes.
    void keepSize(QSize size);
    void startWork(const QString& path, Source& source, bool decode, const std::vector<KeptSize>& sizes);

    Warnings& warnings_;
    QHash<QString, Source> sources_;
    std::vector<KeptSize> recentSizes_;  // the sizes asked for, the latest first
    int decodes_ = 0;
    int scaledOnCaller_ = 0;
    QSize sourceBound_;
    QThreadPool decoders_;
};

}  // namespace kwibo
