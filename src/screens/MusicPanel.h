#pragma once

#include <vector>

#include "widgets/CaptionFrame.h"
#include "widgets/TwipsLayout.h"

class QPushButton;
class QRadioButton;

namespace kwibo {

class Game;

// The music panel fraMuziek: seven tunes to choose from and "O.K.", which
// plays the chosen one. The choice is the game's chosen tune, which both
// exercise screens share; a new panel shows no option chosen.
class MusicPanel : public CaptionFrame {
    Q_OBJECT
public:
    MusicPanel(QWidget& screen, TwipsLayout& layout, Game& game);

    void on_optMuziek_clicked(int index);
    void on_cmdMuziekKeuze_clicked();

    std::vector<QRadioButton*> optMuziek;
    QPushButton* cmdMuziekKeuze = nullptr;

signals:
    // "O.K." was pressed and the chosen tune plays; the panel is to close.
    void tuneChosen();

private:
    Game& game_;
};

}  // namespace kwibo
