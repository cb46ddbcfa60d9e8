#pragma once

#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "widgets/TwipsLayout.h"

class QPushButton;

namespace kwibo {

class FrameSurface;

// The help screen frmHelp: the lines of Help.txt rise slowly over a blue
// gradient, like film credits. Each tick composes a whole frame in picBuffer
// and copies it to the visible picEinde in one go. After the first full pass
// the text starts again from the bottom and "Sluiten" stays visible.
class HelpScreen : public QWidget {
    Q_OBJECT
public:
    // A help screen at the scale of the exercise screen that opens it, placed
    // over that screen's play area, whose top-left corner is given on the
    // desktop. It is a window of its own, transient for the exercise screen:
    // it stays above that screen, below the game's boxes, and goes with it.
    // Its text is Data/Help.txt of the run-time folders, read at each pass.
    HelpScreen(const RuntimeFolders& folders, Warnings& warnings, QWidget* exerciseScreen = nullptr, double scale = 1.0,
               QPoint playAreaTopLeft = {});

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the help screen.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct TestPeer;

    void on_tmrVeld_timeout();
    void on_cmdEinde_clicked();
    void Form_Load();
    void PaintGradient(QPixmap& surface);
    // Draws the gradient and the lines at their places into picBuffer; true
    // when the last line has left the top edge.
    bool composeFrame();

    FrameSurface* picEinde = nullptr;
    QPixmap picBuffer;
    QPixmap picBackBuffer;
    QPushButton* cmdEinde = nullptr;
    QTimer tmrVeld;

    std::vector<QString> HelpLines;
    std::int32_t ScrollOffset = 0;

    // HelpLines laid out once per load in the text font, with their widths,
    // so a tick only places and paints them.
    struct LaidOutLine {
        QStaticText text;
        double width = 0;
    };
    std::vector<LaidOutLine> laidOutLines_;
    const std::filesystem::path helpFile_;
    Warnings& warnings_;
    const double scale_;
    const QPoint home_;
    // The text font at the forms' scale; painting scales it.
    const QFont textFont_;
    TwipsLayout layout_{this};
};

// Creates a new help screen for an exercise screen and shows it above that
// screen.
HelpScreen* openHelpScreen(const RuntimeFolders& folders, Warnings& warnings, QWidget* exerciseScreen = nullptr,
                           double scale = 1.0, QPoint playAreaTopLeft = {});

// Closes every open help screen; does nothing when none is open.
void closeHelpScreens();

// Closes the open help screen that the exercise screen opened last: they all
// open at the same place, each over the ones before. Returns false when it has
// none open.
bool closeNewestHelpScreen(QWidget& exerciseScreen);

// The help screens open in the program, of every exercise screen.
int openHelpScreenCount();

}  // namespace kwibo
