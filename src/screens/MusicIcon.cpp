/*
 * Keeps the music button's picture in step with the player; refresh() must be called after the
 * player's state changes, as nothing here listens for it.
 */
#include "screens/MusicIcon.h"

#include <QPainter>

#include "media/MediaPlayer.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

// The picture with a red stroke from corner to corner over a white edge.
QPixmap crossedOut(const QPixmap& picture)
{
    QPixmap crossed = picture;
    QPainter painter(&crossed);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 50 by 40 picture the side is 40: the line starts 4.8 pixels in, and red 4 wide over
    // white 6.4 wide leaves 1.2 of white along both sides.
    const double side = std::min(crossed.width(), crossed.height());
    const QRectF area = QRectF(crossed.rect()).adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12);
    for (const auto& [color, width] : {std::pair{QColor(Qt::white), side * 0.16}, std::pair{QColor(220, 0, 0), side * 0.10}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(area.topLeft(), area.bottomRight());
    }
    return crossed;
}

}  // namespace

MusicIcon::MusicIcon(ImageBox& icon, const MediaPlayer& player)
    : QObject(&icon), icon_(icon), player_(player), on_(QStringLiteral(":/forms/muziek.png")), off_(crossedOut(on_))
{
    refresh();
}

void MusicIcon::refresh()
{
    const bool off = player_.playState() != PlayState::Playing;
    // Still empty at the first call, showsOff_ equals neither value, so a picture is set.
    if (showsOff_ == off)
        return;
    showsOff_ = off;
    icon_.setPicture(off ? off_ : on_, QString());
}

}  // namespace kwibo
