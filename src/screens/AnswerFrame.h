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
// and, on exercise 1, the countdown bar. It listens to the turn and shows
// what it reports, and hands the grid's clicks to it; "Juist ?" is the
// screen's to handle.
class AnswerFrame : public CaptionFrame, private TurnListener {
    Q_OBJECT
public:
    AnswerFrame(QWidget& screen, TwipsLayout& layout, const ExerciseConfig& config, Turn& turn);

    std::vector<ImageBox*> imgDier;
    std::vector<RectShape*> shpDier;
    std::vector<RectShape*> shpGemist;
    std::vector<VerdictBadge*> shpOordeel;
    QPushButton* cmdControleer = nullptr;
    QLabel* lblScore = nullptr;
    QProgressBar* prgBar1 = nullptr;  // exercise 1 only
    StarBurst* sterren = nullptr;

private:
    // What the turn reports.
    void phaseChanged(TurnPhase phase) override;
    void boardReset() override;
    void pickMarked(int gridIndex) override;
    // The picks get their verdicts, the animals shown but not picked their
    // marks, and finding them all sets off the stars.
    void picksJudged(const TurnJudgement& judgement) override;
    void scoreChanged(int score) override;
    void countdownChanged(int value) override;

    void hideMissedMarks();
};

}  // namespace kwibo
