/*
 * Opens and closes the music and settings panels and moves the keyboard focus in and out with
 * them.
 */
#include "screens/ExerciseScreen.h"

#include "game/MusicHost.h"
#include "screens/MusicIcon.h"
#include "screens/MusicPanel.h"
#include "screens/SettingsPanel.h"
#include "widgets/ImageBox.h"

namespace kwibo {

void ExerciseScreen::on_imgMuziek_clicked()
{
    game_.frmMuziek().ToggleMusic();
    musicIcon_->refresh();
}

void ExerciseScreen::on_imgMuziek2_clicked()
{
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
    focusPanel(fraMuziek);
}

void ExerciseScreen::closeMusicPanel()
{
    // Enabled here because Escape focuses this icon right afterwards, and Qt gives a disabled
    // widget no focus.
    imgMuziek2->setEnabled(true);
    // The focus goes back to the form, where Enter presses the default button.
    hidePanel(fraMuziek, this);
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
    // Closing the settings reloads the screen, which ends a running turn and brings "Starten"
    // back.
    Form_Load();
}

}  // namespace kwibo
