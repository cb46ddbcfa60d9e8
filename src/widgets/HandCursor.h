#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>

namespace kwibo {

// The pointing-hand picture that the screens hold for their links and grids.
QPixmap handPicture();

// A mouse pointer made from the hand picture at the given size, its hot spot
// at the fingertip.
QCursor handCursor(QSize size);

}  // namespace kwibo
