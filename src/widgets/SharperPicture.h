#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include "base/Warnings.h"

namespace kwibo {

// The game's own GIF pictures have a sharper PNG of the same art beside them
// (dier0.png beside dier0.gif), listed in hires.txt in the same folder with
// the SHA-256 of the GIF the tools made, one "<sha256>  <gif name>" a line.
// The PNG is shown only while the GIF is still that one, so a GIF that a
// parent replaced is shown as it is; a missing or broken PNG leaves the GIF.

// The PNG that stands in for the picture file `path`; empty when it has none.
QString sharperFile(const QString& path);

// readPictureAt, readPictureWithin and readPictureSized of the sharper PNG
// when there is one that decodes, else of the file itself.
QImage readSharpestPictureAt(const QString& path, QSize size, Warnings& warnings);
QImage readSharpestPictureWithin(const QString& path, int side, Warnings& warnings);
QImage readSharpestPictureSized(const QString& path, const std::function<QSize(QSize)>& sizeFor, Warnings& warnings);

}  // namespace kwibo
