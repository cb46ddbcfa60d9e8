#include "screens/ExerciseScreen.h"

#include <QPushButton>
#include <QRadioButton>

#include "screens/MusicHost.h"
#include "screens/MusicIcon.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {

void ExerciseScreen::on_imgMuziek_clicked()
{
    ToggleMusic();
    musicIcon_->refresh();
}

void ExerciseScreen::on_imgMuziek2_clicked()
{
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
    focusPanel(fraMuziek);
}

void ExerciseScreen::on_optMuziek_clicked(int index)
{
    optMuziek[index]->setChecked(true);
    frmMuziek().txtMuziek = optMuziek[index]->property("tag").toString();
}

void ExerciseScreen::on_cmdMuziekKeuze_clicked()
{
    imgMuziek2->setEnabled(true);
    // The focus goes back to the form, where Enter presses the default button.
    hidePanel(fraMuziek, this);
    PlayChosenMusic();
    musicIcon_->refresh();
}

void ExerciseScreen::on_imgInstellen_clicked()
{
    fraInstellen3->show();
    fraInstellen3->raise();
    focusPanel(fraInstellen3);
}

void ExerciseScreen::on_cmdInstellen_clicked()
{
    hidePanel(fraInstellen3, this);
    Form_Load();
}

}  // namespace kwibo
