#pragma once

#include <QObject>
#include <QPixmap>

#include <optional>

namespace kwibo {

class ImageBox;
class MediaPlayer;

// The music button shows the music's state: its notes, crossed out while no
// music plays.
class MusicIcon : public QObject {
    Q_OBJECT
public:
    MusicIcon(ImageBox& icon, const MediaPlayer& player);

    // Shows the player's present state; the picture changes only when it did.
    void refresh();
    bool showsOff() const { return showsOff_.value_or(false); }

private:
    ImageBox& icon_;
    const MediaPlayer& player_;
    QPixmap on_;
    QPixmap off_;
    std::optional<bool> showsOff_;
};

}  // namespace kwibo
