#include "screens/ExerciseScreen.h"

#include "screens/AboutScreen.h"
#include "screens/EndScreen.h"
#include "screens/HelpScreen.h"
#include "screens/ScoresScreen.h"
#include "screens/SpokenGuide.h"
#include "widgets/PausableTimer.h"
#include "widgets/Prompts.h"
#include "widgets/ScreenFit.h"

namespace kwibo {
namespace {

const QString kCloseTitle = QStringLiteral("EINDE VAN 'KWIBO'.");
const QString kEasierQuestion =
    QStringLiteral("Wil je eens gemakkelijke oefeningen \r\nmet andere dieren oefenen ?");
const QString kScoresQuestion = QStringLiteral("Wil je de 10 hoogste scores zien ?");

}  // namespace

void ExerciseScreen::on_imgSluiten_clicked()
{
    leaving_ = true;
    bool nextShown = false;
    if (config_.exerciseType == 1 && askSpoken(phrase::kEasierQuestion, kEasierQuestion) == PromptAnswer::Yes) {
        showFillingScreen(createExerciseScreen(exerciseTwo(), game_), this);
        nextShown = true;
    }
    if (!nextShown) {
        if (askSpoken(phrase::kScoresQuestion, kScoresQuestion) == PromptAnswer::Yes) {
            (new ScoresScreen(game_))->showOver(*this, layout_.scale());
        } else {
            showEndScreen(game_);
        }
    }
    closeHelpScreens();
    // Leaving stops this screen's turn at once: no timer of it may fire
    // between now and its deletion.
    tmrTitel->stop();
    tmrTijd->stop();
    tmrTijd2->stop();
    hide();
    deleteLater();
}

PromptAnswer ExerciseScreen::askSpoken(const char* spoken, const QString& question)
{
    guide_->question(spoken);
    const PromptAnswer answer = askWithClockHeld(kCloseTitle, question);
    guide_->stop();
    return answer;
}

void ExerciseScreen::on_imgHelp_clicked()
{
    openHelpScreen(game_.folders, game_.warnings, this, layout_.scale(), mapToGlobal(layout_.origin()));
}

void ExerciseScreen::on_imgInfo_clicked()
{
    // The about screen takes the whole display in this screen's place; help
    // for a hidden game would only be in the way.
    closeHelpScreens();
    auto* about = new AboutScreen(this, game_.openLink);
    showFillingScreen(about, this);
    hide();
}

void ExerciseScreen::on_img01_clicked()
{
    closeHelpScreens();
}

void ExerciseScreen::on_Form_clicked()
{
    closeHelpScreens();
}

}  // namespace kwibo
