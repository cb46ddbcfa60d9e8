#include "screens/ExerciseScreen.h"

#include <QPushButton>
#include <QRadioButton>

#include "screens/MusicHost.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {

void ExerciseScreen::on_imgMuziek_clicked()
{
    ToggleMusic();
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
    // Enabled first, so that a focus inside the panel can go back to it.
    imgMuziek2->setEnabled(true);
    hidePanel(fraMuziek, imgMuziek2);
    PlayChosenMusic();
}

void ExerciseScreen::on_imgInstellen_clicked()
{
    fraInstellen3->show();
    fraInstellen3->raise();
    focusPanel(fraInstellen3);
}

void ExerciseScreen::on_cmdInstellen_clicked()
{
    hidePanel(fraInstellen3, imgInstellen);
    Form_Load();
}

}  // namespace kwibo
