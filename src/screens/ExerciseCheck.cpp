#include "screens/ExerciseScreen.h"

#include "screens/AnswerFrame.h"
#include "screens/SpokenGuide.h"
#include "widgets/Prompts.h"

namespace kwibo {

void ExerciseScreen::on_cmdControleer_clicked()
{
    CheckTurn();
}

void ExerciseScreen::CheckTurn()
{
    if (!turn_.check())
        return;

    // The sound plays synchronously and holds up the event loop, so the marks
    // and the new score are painted now, to be seen while it plays; the
    // message comes up when the sound has ended.
    fraDier->repaint();
    const TurnJudgement& judgement = turn_.judgement();
    game_.sounds().play(judgement.sound);
    guide_->result(judgement);

    // Qt lays out the CR LF pairs of the text as plain line breaks.
    const ResultMessage message = resultMessage(judgement.CorrectCount);
    // The box opens beside the answer frame, whose marks the child looks at.
    showMessage(layout_, QString::fromStdString(message.title), QString::fromStdString(message.text),
                config_.answerFrame);

    game_.scores.recordScore(game_.PlayerName, turn_.Score(), config_.exerciseType);

    StartTurn();
}

}  // namespace kwibo
