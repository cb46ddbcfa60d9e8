/*
 * Makes a mouse pointer from the built-in hand picture, or takes the system's pointing hand when
 * the picture is null or the size is empty.
 */
#include "widgets/HandCursor.h"

#include <cmath>

#include "widgets/FormPicture.h"

namespace kwibo {
namespace {

// Where the fingertip lies in hand.png.
constexpr int kHotSpotX = 12;
constexpr int kHotSpotY = 0;

}  // namespace

QPixmap handPicture()
{
    return formPicture(QStringLiteral("hand"));
}

QCursor handCursor(QSize size)
{
    const QPixmap picture = handPicture();
    if (picture.isNull() || size.isEmpty())
        return QCursor(Qt::PointingHandCursor);
    // The hot spot scales with the width: a picture 48 wide shown at 24 gives 0.5, which moves x
    // from 12 to 6.
    const double scale = static_cast<double>(size.width()) / picture.width();
    return QCursor(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                   static_cast<int>(std::lround(kHotSpotX * scale)), static_cast<int>(std::lround(kHotSpotY * scale)));
}

}  // namespace kwibo
