#include "screens/ExerciseScreen.h"

#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "files/AnimalNames.h"
#include "screens/AnswerFrame.h"
#include "screens/SpokenGuide.h"
#include "widgets/ImageBox.h"
#include "widgets/PausableTimer.h"
#include "widgets/PictureFile.h"

namespace kwibo {
namespace {

std::string animalFile(const ExerciseConfig& config, int number)
{
    return config.animalPrefix + std::to_string(number) + ".gif";
}


}  // namespace

void ExerciseScreen::on_cmdStarten_clicked()
{
    // Later turns start from the check, so the button never comes back.
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    lblStarten->hide();
    StartTurn();
}

void ExerciseScreen::StartTurn()
{
    turn_.StartTurn();
}

void ExerciseScreen::on_tmrTijd_timeout()
{
    turn_.memorisingTimeOver();
}

void ExerciseScreen::on_tmrTijd2_timeout()
{
    if (turn_.countdownTick())
        CheckTurn();
}

void ExerciseScreen::phaseChanged(TurnPhase phase)
{
    switch (phase) {
    case TurnPhase::WaitingForStart:
        // A reload ended the running turn: its scene and picks are gone, so
        // no timer may go on to judge it.
        tmrTijd->stop();
        tmrTijd2->stop();
        lblStarten->show();
        cmdStarten->setEnabled(true);
        cmdStarten->show();
        break;
    case TurnPhase::Showing:
        // The grid is hidden: the form holds the focus, where Space does nothing.
        setFocus(Qt::OtherFocusReason);
        tmrTijd->start();
        break;
    case TurnPhase::Answering:
        for (ImageBox* scene : imgDierB)
            scene->clearPicture();
        focusTopLeftPicture();
        if (img02)
            img02->show();
        tmrTijd->stop();
        if (config_.hasCountdown)
            tmrTijd2->start();
        break;
    case TurnPhase::Judged:
        // Stopped before the check opens its message box, so no tick runs inside it.
        tmrTijd2->stop();
        break;
    }
}

void ExerciseScreen::boardReset()
{
    if (img02)
        img02->hide();
    for (ImageBox* scene : imgDierB)
        scene->hide();
}

void ExerciseScreen::animalsDrawn(const std::vector<int>& numbers)
{
    LoadAnimalPictures(numbers, true);
}

void ExerciseScreen::decodeAnimalPicturesAhead()
{
    // The sources are held at the scene's own size once the screen is laid
    // out, so a scene picture is its source; before that, at the largest the
    // scene can be on this display (its scale in full screen).
    QSize sceneSize = isVisible() ? imgDierB.front()->shownPixels() : QSize();
    if (const QScreen* display = screen(); sceneSize.isEmpty() && display) {
        const double scale = TwipsLayout::scaleFor(display->geometry().size());
        sceneSize = QSize(twips(kSceneAnimalWidth, scale), twips(kSceneAnimalHeight, scale)) * devicePixelRatioF();
    }
    pictures_.setSourceBound(sceneSize);
    QStringList paths;
    for (int number = 0; number < config_.animalCount; ++number)
        paths << picturePath(game_.folders, animalFile(config_, number));
    // The sizes the pictures are shown at are known once the screen is shown.
    QList<QSize> sizes;
    if (isVisible()) {
        for (const std::vector<ImageBox*>* boxes : {&fraDier->imgDier, &imgDierB})
            for (const ImageBox* box : *boxes)
                if (!sizes.contains(box->shownPixels()))
                    sizes << box->shownPixels();
    }
    pictures_.decodeAhead(paths, sizes);
}

void ExerciseScreen::LoadAnimalPictures(const std::vector<int>& numbers, bool withScene)
{
    // Grid slot i and scene place i show the same animal, each decoded for
    // its size; the cache reads a file again only when it changed, so a
    // replaced picture shows at the next turn. A missing picture leaves the
    // images empty, and the turn goes on without it. The grid picture carries
    // the animal's name for screen readers, and no tooltip, which would give
    // the answer away.
    const AnimalNames names = readAnimalNames(animalNamesPath(game_.folders));
    for (int i = 0; i < config_.animalCount; ++i) {
        const std::string file = animalFile(config_, numbers[i]);
        const QString path = picturePath(game_.folders, file);
        fraDier->imgDier[i]->setPicture(pictures_.picture(path, fraDier->imgDier[i]->shownPixels()), path);
        const auto name = names.find(file);
        fraDier->imgDier[i]->setAccessibleName(name == names.end() ? QString() : QString::fromStdString(name->second));
        if (withScene)
            imgDierB[i]->setPicture(pictures_.picture(path, imgDierB[i]->shownPixels()), path);
    }
}

void ExerciseScreen::animalsShown(const std::vector<int>& places)
{
    for (int place : places)
        imgDierB[place]->show();
}

}  // namespace kwibo
