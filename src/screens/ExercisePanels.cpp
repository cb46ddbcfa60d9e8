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
}

void ExerciseScreen::on_optMuziek_clicked(int index)
{
    optMuziek[index]->setChecked(true);
    frmMuziek().txtMuziek = optMuziek[index]->property("tag").toString();
}

void ExerciseScreen::on_cmdMuziekKeuze_clicked()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    PlayChosenMusic();
}

void ExerciseScreen::on_imgInstellen_clicked()
{
    fraInstellen3->show();
    fraInstellen3->raise();
}

void ExerciseScreen::on_cmdInstellen_clicked()
{
    fraInstellen3->hide();
    Form_Load();
}

}  // namespace kwibo
