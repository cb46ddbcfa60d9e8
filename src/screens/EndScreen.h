#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "widgets/TwipsLayout.h"

class QLabel;

namespace kwibo {

class ImageBox;
class RectShape;

// The thank-you screen frmEinde: greets the player by name, kept inside the
// play area however long it is, and ends the program 3.5 seconds after it has
// loaded, whatever the player does: a close request from the window manager
// is refused.
class EndScreen : public QWidget {
    Q_OBJECT
public:
    // `endProgram` runs when the time is up. The picture comes from the
    // run-time folders; a refused one is reported to `warnings`.
    EndScreen(const QString& playerName, std::function<void()> endProgram, const RuntimeFolders& folders,
              Warnings& warnings);

    void on_Timer1_timeout();

    ImageBox* imgEinde = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    RectShape* Line1 = nullptr;
    RectShape* Line2 = nullptr;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load(const RuntimeFolders& folders, Warnings& warnings);
    // Shows the name beside "Bedankt," as large as it fits inside the play area.
    void fitName();

    const QString playerName_;
    QString shownName_;
    const std::function<void()> endProgram_;

    TwipsLayout layout_{this};
};

class Game;

// Creates the end screen for the game's player and shows it maximised.
EndScreen* showEndScreen(Game& game);

}  // namespace kwibo
