#include "screens/ExerciseScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "screens/Globals.h"
#include "screens/Services.h"
#include "base/WarnOnce.h"
#include "rules/MediaPlayer.h"
#include "screens/ScoresScreen.h"
#include "rules/TurnJudge.h"
#include "widgets/RectShape.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

std::vector<std::string> boxTexts(const std::vector<QString>& boxes)
{
    std::vector<std::string> texts;
    texts.reserve(boxes.size());
    for (const QString& box : boxes)
        texts.push_back(box.toStdString());
    return texts;
}

}  // namespace

void ExerciseScreen::on_cmdControleer_clicked()
{
    if (config_.hasCountdown)
        tmrTijd2.stop();
    cmdControleer->setEnabled(false);

    const TurnJudgement judgement = judgeTurn(boxTexts(txtAntwoord), boxTexts(txtOplossing));
    for (const JudgedPick& pick : judgement.picks) {
        if (pick.correct) {
            ++Score;
            lblScore->setText(QString::number(Score));
            ++CorrectCount;
        }
        shpDier[pick.gridIndex]->show();
        shpDier[pick.gridIndex]->setBorderColor(vbColor(pick.colour));
    }

    // Played synchronously: the message comes up when the sound has ended.
    if (chkGeluid->isChecked())
        soundOutput().playSync(CorrectCount == 0 ? WrongSound : GoodSound);

    // Qt lays out the CR LF pairs of the text as plain line breaks.
    const ResultMessage message = resultMessage(CorrectCount);
    QMessageBox box(QMessageBox::Information, QString::fromStdString(message.title),
                    QString::fromStdString(message.text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();

    LoadScores();
    InsertScore();
    SaveScores();
    LoadScores();

    StartTurn();
}

void ExerciseScreen::on_tmrTijd2_timeout()
{
    prgBar1->setValue(CountdownStep);
    if (prgBar1->maximum() == CountdownStep) {
        // Stopped before the check opens its message box, so no tick runs inside it.
        tmrTijd2.stop();
        CountdownStep = 1;
        prgBar1->setValue(prgBar1->minimum());
        on_cmdControleer_clicked();
        return;
    }
    ++CountdownStep;
}

void ExerciseScreen::LoadScores()
{
    // Referring to the top-10 list loads that screen, hidden, the first time.
    QListWidget& list = *frmScores1().lstScores;
    ScoresFile.load(HighTable);
    showScoreLines(list, HighTable);
}

void ExerciseScreen::InsertScore()
{
    std::string name = PlayerName.toStdString();
    HighTable.InsertScore(name, lblScore->text().toDouble(), ExerciseType);
    PlayerName = QString::fromStdString(name);
}

void ExerciseScreen::SaveScores()
{
    if (!ScoresFile.save(HighTable))
        warnOnce("save scores", "the high-score file " + ScoresFile.path().string()
                                    + " could not be written; the old table is kept");
}

}  // namespace kwibo
