#pragma once

#include <QTimer>
#include <QWidget>

#include "game/Game.h"
#include "widgets/TwipsLayout.h"

class QLabel;

namespace kwibo {

class CaptionFrame;
class ImageBox;

// The splash screen frmIntro. Three seconds after it shows, its timer loads
// the music, shows exercise 1, asks the player's name and removes the splash.
// The timer is its only way on: a close request is ignored.
class IntroScreen : public QWidget {
    Q_OBJECT
public:
    explicit IntroScreen(Game& game);

    void on_Timer1_timeout();

    CaptionFrame* FrameIntro = nullptr;
    ImageBox* imgLogo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIntro2 = nullptr;
    QLabel* lblIntro3 = nullptr;
    QLabel* lblCredits = nullptr;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Game& game_;
    // The splash is scaled for its display's available area.
    TwipsLayout layout_{this};
};

// The name box of the start-up, over the play area of the screen that
// `opener` lays out: the name as typed, made one line of at most 255
// characters (oneLineName); "vriendje" for Cancel or an empty answer.
QString askPlayerName(const TwipsLayout& opener);

}  // namespace kwibo
