/*
 * Defines six ExerciseScreen click handlers with empty bodies; the index passed to
 * on_optMuziek_clicked is left unnamed and unread.
 */
#include "exercise/ExerciseScreen.h"

namespace kwibo {

void ExerciseScreen::on_imgMuziek_clicked() {}
void ExerciseScreen::on_imgMuziek2_clicked() {}
void ExerciseScreen::on_optMuziek_clicked(int) {}
void ExerciseScreen::on_cmdMuziekKeuze_clicked() {}
void ExerciseScreen::on_imgInstellen_clicked() {}
void ExerciseScreen::on_cmdInstellen_clicked() {}

}  // namespace kwibo
