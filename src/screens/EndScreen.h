#pragma once

#include <QTimer>
#include <QWidget>

#include "widgets/TwipsLayout.h"

class QLabel;

namespace kwibo {

class ImageBox;

// The thank-you screen frmEinde: greets the player by name and ends the
// program 3.5 seconds after it has loaded, whatever the player does: a close
// request from the window manager is refused. Unlike the exercise screens it
// draws no edge lines: it has no play-area picture for them to border, so on
// the plain grey they would only cross the screen.
class EndScreen : public QWidget {
    Q_OBJECT
public:
    EndScreen();

    void on_Timer1_timeout();

    ImageBox* imgEinde = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    TwipsLayout layout_{this};
};

// Creates the end screen and shows it maximised.
EndScreen* showEndScreen();

}  // namespace kwibo
