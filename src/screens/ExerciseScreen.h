#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "rules/ExerciseConfig.h"
#include "rules/HighScoreFile.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kwibo {

class CaptionFrame;
class ImageBox;
class RectShape;

// An exercise screen: frmKwibo (exercise 1) or frmKwibo2 (exercise 2), one
// class configured by its exercise table. The screen shows its state and
// forwards clicks; the rules it applies live in plain C++ beside it.
class ExerciseScreen : public QWidget {
    Q_OBJECT
public:
    explicit ExerciseScreen(const ExerciseConfig& config);

    const ExerciseConfig& config() const { return config_; }

    // The load sequence: runs at creation and again when the settings panel closes.
    void Form_Load();
    void ResetBoard();

    // A turn.
    void StartTurn();
    void DrawNumbers();
    void LoadAnimalPictures();
    void ShowAnimals();

    // Checking a turn and the high-score table.
    void LoadScores();
    void InsertScore();
    void SaveScores();

    // Handlers.
    void on_tmrTitel_timeout();
    void on_cmdStarten_clicked();
    void on_tmrTijd_timeout();
    void on_imgDier_clicked(int index);
    void on_cmdControleer_clicked();
    void on_tmrTijd2_timeout();
    void on_imgMuziek_clicked();
    void on_imgMuziek2_clicked();
    void on_optMuziek_clicked(int index);
    void on_cmdMuziekKeuze_clicked();
    void on_imgInstellen_clicked();
    void on_cmdInstellen_clicked();
    void on_imgHelp_clicked();
    void on_imgSluiten_clicked();
    void on_imgInfo_clicked();
    void on_img01_clicked();
    void on_Form_clicked();

    // Controls, named as on the form.
    ImageBox* img01 = nullptr;
    ImageBox* img02 = nullptr;  // exercise 1 only
    QLabel* lblStarten = nullptr;
    QPushButton* cmdStarten = nullptr;
    CaptionFrame* fraDier = nullptr;
    std::vector<ImageBox*> imgDier;
    std::vector<RectShape*> shpDier;
    QPushButton* cmdControleer = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblScore = nullptr;
    QProgressBar* prgBar1 = nullptr;  // exercise 1 only
    std::vector<ImageBox*> imgDierB;
    RectShape* shp1 = nullptr;
    ImageBox* imgInfo = nullptr;  // exercise 1 only
    ImageBox* imgMuziek = nullptr;
    ImageBox* imgMuziek2 = nullptr;
    ImageBox* imgHelp = nullptr;
    ImageBox* imgInstellen = nullptr;
    ImageBox* imgSluiten = nullptr;
    CaptionFrame* fraMuziek = nullptr;
    std::vector<QRadioButton*> optMuziek;
    QPushButton* cmdMuziekKeuze = nullptr;
    CaptionFrame* fraInstellen3 = nullptr;
    QCheckBox* chkGeluid = nullptr;
    QPushButton* cmdInstellen = nullptr;
    ImageBox* curHand = nullptr;
    RectShape* Line1 = nullptr;
    RectShape* Line2 = nullptr;

    // Hidden data boxes of a turn.
    QStringList lstGetallen;
    std::vector<QString> txtGetal;
    std::vector<QString> txtOplossing;
    std::vector<QString> txtAntwoord;

    QTimer tmrTitel;
    QTimer tmrTijd;
    QTimer tmrTijd2;  // exercise 1 only

    // State of the screen.
    QString TitleText;
    int RandomChoice = 0;
    int Score = 0;
    int ShownCount = 0;
    int ClickCount = 0;
    int CorrectCount = 0;
    std::string GoodSound;
    std::string WrongSound;
    int PromptAnswer = 0;
    int CountdownStep = 1;
    std::vector<int> TurnNumbers;

    // The screen's own copy of the high-score table and the file it comes from.
    HighScoreTable HighTable;
    HighScoreFile ScoresFile;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildPlayArea();
    void buildAnswerFrame();
    void buildToolbar();
    void buildMusicPanel();
    void buildSettingsPanel();
    void buildHiddenControls();
    void connectHandlers();
    ImageBox* makeToolbarIcon(const QString& name, int left, const QString& picture, const QString& tooltip);

    const ExerciseConfig& config_;
};

// Creates an exercise screen; its load sequence has run when this returns.
ExerciseScreen* createExerciseScreen(const ExerciseConfig& config);

}  // namespace kwibo
