#pragma once

#include <vector>

#include "rules/ExerciseConfig.h"
#include "rules/Turn.h"
#include "widgets/CaptionFrame.h"
#include "widgets/TwipsLayout.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kwibo {

class ImageBox;
class RectShape;
class StarBurst;
class VerdictBadge;

// The answer frame fraDier: the grid of animals to pick from (imgDier), the
// marks of the picks and their verdicts (shpDier, with a badge in the
// slot's corner, shpOordeel), the marks of the animals that were missed
// (shpGemist), "Juist ?" (cmdControleer), the running score
// and, on exercise 1, the countdown bar. It shows what the turn reports; the
// screen forwards the clicks.
class AnswerFrame : public CaptionFrame {
    Q_OBJECT
public:
    AnswerFrame(QWidget& screen, TwipsLayout& layout, const ExerciseConfig& config);

    // What the turn reports.
    void boardReset();
    void answersOpened();
    void judged();
    void pickMarked(int gridIndex);
    // The picks get their verdicts, the animals shown but not picked their
    // marks, and finding them all sets off the stars.
    void picksJudged(const TurnJudgement& judgement);
    void scoreChanged(int score);
    void countdownChanged(int value);

    std::vector<ImageBox*> imgDier;
    std::vector<RectShape*> shpDier;
    std::vector<RectShape*> shpGemist;
    std::vector<VerdictBadge*> shpOordeel;
    QPushButton* cmdControleer = nullptr;
    QLabel* lblScore = nullptr;
    QProgressBar* prgBar1 = nullptr;  // exercise 1 only
    StarBurst* sterren = nullptr;

private:
    void hideMissedMarks();
};

}  // namespace kwibo
