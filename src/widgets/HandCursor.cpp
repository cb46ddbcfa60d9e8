#include "widgets/HandCursor.h"

namespace kwibo {
namespace {

// Where the fingertip lies in hand.png.
constexpr int kHotSpotX = 12;
constexpr int kHotSpotY = 0;

}  // namespace

QPixmap handPicture()
{
    return QPixmap(QStringLiteral(":/forms/hand.png"));
}

QCursor handCursor(const QPixmap& picture)
{
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, kHotSpotX, kHotSpotY);
}

}  // namespace kwibo
