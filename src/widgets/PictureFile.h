#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include <string_view>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"

namespace kwibo {

// Pictures that a parent may have replaced by any picture at all. A picture
// is read only from a regular file; its size is read from the file's header
// first, and a picture of more than kMaxPicturePixels is refused with one
// warning to `warnings` and left empty, as a missing file is. Any other file
// that gives no picture is left empty with one warning too
// (reportPictureLeftOut). A large picture is decoded straight to the smaller
// size it is needed at.
constexpr qint64 kMaxPicturePixels = 50'000'000;

// The path of a picture of the Beeld folder, as the picture readers take it.
QString picturePath(const RuntimeFolders& folders, std::string_view name);

// The picture of a file at exactly `size` (stretched to it); null when the
// file is missing, not a regular file, refused or cannot be decoded.
QImage readPictureAt(const QString& path, QSize size, Warnings& warnings);

// The picture of a file at most `side` pixels wide and high, its shape kept;
// a smaller picture whole. Null as readPictureAt.
QImage readPictureWithin(const QString& path, int side, Warnings& warnings);

// The picture of a file at the size that `sizeFor` gives for the file's own
// size. Null as readPictureAt.
QImage readPictureSized(const QString& path, const std::function<QSize(QSize)>& sizeFor, Warnings& warnings);

// Reports, once, a picture file that gave no picture, unless it is missing
// (its symbolic links followed): one that cannot be decoded, a link loop, a
// folder.
void reportPictureLeftOut(const QString& path, Warnings& warnings);

// `size` brought within `side` pixels wide and high, its shape kept; a
// smaller size as it is.
QSize sizeWithin(QSize size, int side);

}  // namespace kwibo
