/*
 * Defines seven ExerciseScreen methods with empty bodies: none calls another, and the index given
 * to on_imgDier_clicked is not read.
 */
#include "exercise/ExerciseScreen.h"

namespace kwibo {

void ExerciseScreen::on_cmdStarten_clicked() {}
void ExerciseScreen::StartTurn() {}
void ExerciseScreen::DrawNumbers() {}
void ExerciseScreen::LoadAnimalPictures() {}
void ExerciseScreen::ShowAnimals() {}
void ExerciseScreen::on_tmrTijd_timeout() {}
void ExerciseScreen::on_imgDier_clicked(int) {}

}  // namespace kwibo
