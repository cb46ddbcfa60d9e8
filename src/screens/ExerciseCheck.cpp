#include "screens/ExerciseScreen.h"

#include <QLabel>

#include "screens/AnswerFrame.h"
#include "screens/SpokenGuide.h"
#include "widgets/CaptionFrame.h"
#include "widgets/Prompts.h"

namespace kwibo {

void ExerciseScreen::on_cmdControleer_clicked()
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

    {
        // Another copy of the game that checks at the same moment waits, and
        // then inserts into the table as this one left it. The table is
        // loaded right before the insert, because the file may have changed
        // since this screen last read it (the other exercise screen, another
        // running game), and loaded again after the save, so the top-10 list
        // shows the table as it now stands in the file.
        HighScores& scores = game_.scores;
        const FileLock tableLock = scores.file().lock();
        scores.LoadScores();
        std::string name = game_.PlayerName.toStdString();
        scores.InsertScore(name, turn_.Score(), game_.ExerciseType);
        game_.PlayerName = QString::fromStdString(name);
        scores.SaveScores();
        scores.LoadScores();
    }

    StartTurn();
}

}  // namespace kwibo
