#pragma once

#include <QCursor>
#include <QPixmap>

namespace kwibo {

// The pointing-hand picture that the screens hold for their links and grids.
QPixmap handPicture();

// A mouse pointer made from the hand picture, its hot spot at the fingertip.
QCursor handCursor(const QPixmap& picture);

}  // namespace kwibo
