#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "game/Game.h"
#include "rules/ExerciseConfig.h"
#include "rules/Turn.h"
#include "widgets/PictureCache.h"
#include "widgets/Prompts.h"
#include "widgets/TwipsLayout.h"

class QLabel;
class QPushButton;

namespace kwibo {

class AnswerFrame;
class ImageBox;
class MusicIcon;
class MusicPanel;
class PausableTimer;
class SettingsPanel;
class SpokenGuide;

// An exercise screen: frmKwibo (exercise 1) or frmKwibo2 (exercise 2), one
// class configured by its exercise table. The rules of a turn live in its
// Turn; the screen forwards clicks and timer ticks to it and shows what it
// reports. Every control carries its name as objectName, with the index for
// control arrays (imgDier3), so tests find them with findChild.
class ExerciseScreen : public QWidget, private TurnListener {
    Q_OBJECT
public:
    ExerciseScreen(const ExerciseConfig& config, Game& game);

    // The play area's layout, for the boxes and windows this screen opens.
    const TwipsLayout& playAreaLayout() const { return layout_; }

    // Begins the next turn at once, as the check does when its box is closed.
    void StartTurn();

protected:
    // F1 opens help, Escape closes help or a panel, arrows move through the grid.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A close request from the window manager does what imgSluiten does.
    void closeEvent(QCloseEvent* event) override;
    // The turn's timers pause while the screen is out of sight.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend struct TestPeer;

    // The timer ticks.
    void on_tmrTitel_timeout();
    void on_tmrTijd_timeout();
    void on_tmrTijd2_timeout();

    // The load sequence: runs at creation and again when the settings panel closes.
    void Form_Load();
    // Grid slot i and scene place i get animal numbers[i], decoded for their
    // shown size; the scene only when it is to show them.
    void LoadAnimalPictures(const std::vector<int>& numbers, bool withScene);
    // Starts decoding the exercise's animal pictures, each no larger than a
    // scene animal can be on this display, and, while the screen is shown,
    // making them at the sizes of the grid and the scene, so that a turn only
    // shows them.
    void decodeAnimalPicturesAhead();

    // The turn's clock runs only while the child can play: not while the
    // screen is hidden, nor while one of its prompts covers it.
    void updateTurnClock();
    PromptAnswer askWithClockHeld(const QString& title, const QString& text);

    void on_cmdStarten_clicked();
    void on_cmdControleer_clicked();
    // Judges the turn, plays its sound, says and shows its result, records
    // the score and starts the next turn.
    void CheckTurn();
    void on_imgMuziek_clicked();
    void on_imgMuziek2_clicked();
    // The music panel's "O.K." has played the chosen tune.
    void closeMusicPanel();
    void on_imgInstellen_clicked();
    void on_cmdInstellen_clicked();
    void on_imgHelp_clicked();
    void on_imgSluiten_clicked();
    void on_imgInfo_clicked();
    void on_img01_clicked();
    void on_Form_clicked();

    // What the turn reports to the screen; its answer frame and its spoken
    // guide listen for themselves.
    void phaseChanged(TurnPhase phase) override;
    void boardReset() override;
    void animalsDrawn(const std::vector<int>& numbers) override;
    void animalsShown(const std::vector<int>& places) override;

    void buildPlayArea();
    void buildToolbar();
    void connectHandlers();

    // The keyboard: in ExerciseKeys.cpp.
    void setUpKeyboard();
    void setTabOrderByPlace();
    std::vector<ImageBox*> toolbarIcons() const;
    void focusTopLeftPicture();
    bool moveGridFocus(int key);
    void closeTopmostHelpOrPanel();
    void focusPanel(QWidget* panel);
    // Hides a panel; a focus inside it goes to `focusAfter`.
    void hidePanel(QWidget* panel, QWidget* focusAfter);
    ImageBox* makeToolbarIcon(const QString& name, int left, const QString& picture, const QString& tooltip);
    // For children who cannot read yet, in ExerciseGuide.cpp: the spoken
    // guide, "hear it again" (H), full screen (F11) and the music button's state.
    void buildGuide();
    // A closing prompt, spoken while it is open.
    PromptAnswer askSpoken(const char* spoken, const QString& question);
    // What a new scale changes beyond places and fonts: the hand pointer and
    // the animal pictures of the turn, decoded for their new size.
    void relayoutTurn();

    // A scene animal's picture box, the largest animal picture, in twips.
    static constexpr int kSceneAnimalWidth = 1995;
    static constexpr int kSceneAnimalHeight = 1890;

    const ExerciseConfig& config_;
    Game& game_;
    Turn turn_;
    TwipsLayout layout_{this};

    // Controls, named as on the form.
    ImageBox* img01 = nullptr;
    ImageBox* img02 = nullptr;  // exercise 1 only
    QLabel* lblStarten = nullptr;
    QPushButton* cmdStarten = nullptr;
    AnswerFrame* fraDier = nullptr;
    std::vector<ImageBox*> imgDierB;
    ImageBox* imgInfo = nullptr;  // exercise 1 only
    ImageBox* imgMuziek = nullptr;
    ImageBox* imgMuziek2 = nullptr;
    ImageBox* imgHelp = nullptr;
    ImageBox* imgInstellen = nullptr;
    ImageBox* imgSluiten = nullptr;
    MusicPanel* fraMuziek = nullptr;
    SettingsPanel* fraInstellen3 = nullptr;
    ImageBox* curHand = nullptr;
    SpokenGuide* guide_ = nullptr;
    MusicIcon* musicIcon_ = nullptr;

    QTimer* tmrTitel = nullptr;
    PausableTimer* tmrTijd = nullptr;
    PausableTimer* tmrTijd2 = nullptr;  // exercise 1 only

    bool leaving_ = false;  // the closing prompts are open
    bool hidden_ = false;
    int openPrompts_ = 0;

    QString TitleText;

    // The animal pictures, decoded for the sizes they are shown at.
    PictureCache pictures_{game_.warnings};
};

// Creates an exercise screen; its load sequence has run when this returns.
ExerciseScreen* createExerciseScreen(const ExerciseConfig& config, Game& game);

}  // namespace kwibo
