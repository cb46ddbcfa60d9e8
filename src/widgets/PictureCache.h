#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <future>
#include <map>
#include <utility>
#include <vector>

#include "base/FileBytes.h"
#include "base/Warnings.h"

namespace kwibo {

// The pictures of a screen's picture files at the sizes they are shown at.
// Each file is decoded once into a source of at most kSourceSide pixels on
// its longest side (a smaller picture whole; a game GIF's sharper PNG in its
// place, see SharperPicture.h), so a new size is scaled from
// that source and never decodes the file again; decodeAhead does this on
// worker threads before the pictures are needed. A file is read again only
// when it changed (another file, size or time), so a failed or refused file
// is not tried again until then, and a replaced file shows at the next use.
// Scaled pictures are kept for the kKeptSizes sizes asked for last (those in
// use and the previous layout's); no file bytes are kept. A refused picture
// is reported to `warnings`.
class PictureCache {
public:
    static constexpr int kSourceSide = 1024;
    static constexpr int kKeptSizes = 4;

    explicit PictureCache(Warnings& warnings);
    // Waits for the decodes that have started; those not started are dropped.
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of a file at `size`; null when the file is missing, not a
    // regular file, refused or cannot be decoded. Waits for a decode ahead of
    // that file that is still running.
    QPixmap picture(const QString& path, QSize size);

    // Starts decoding the files that are not decoded yet or changed.
    void decodeAhead(const QStringList& paths);

    // What the cache holds and has done, for tests and measurements.
    struct Holdings {
        int decodes = 0;   // files decoded since the cache was made
        int sources = 0;   // decoded sources held
        int pictures = 0;  // scaled pictures held
        qint64 bytes = 0;  // pixel bytes of both
    };
    Holdings holdings() const;

private:
    struct Source {
        FileStamp stamp;
        bool decoded = false;  // `image` is the file's picture at `stamp`; null when it has none
        QImage image;
        std::shared_future<QImage> pending;
        std::map<std::pair<int, int>, QPixmap> shown;
    };

    Source& upToDate(const QString& path);
    void keepSize(QSize size);

    Warnings& warnings_;
    QHash<QString, Source> sources_;
    std::vector<QSize> recentSizes_;  // the sizes asked for, the latest first
    int decodes_ = 0;
    QThreadPool decoders_;
};

}  // namespace kwibo
