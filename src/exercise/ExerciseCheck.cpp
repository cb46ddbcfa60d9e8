/*
 * Defines five ExerciseScreen methods with empty bodies; calling them changes no state.
 */
#include "exercise/ExerciseScreen.h"

namespace kwibo {

void ExerciseScreen::on_cmdControleer_clicked() {}
void ExerciseScreen::on_tmrTijd2_timeout() {}
void ExerciseScreen::LoadScores() {}
void ExerciseScreen::InsertScore() {}
void ExerciseScreen::SaveScores() {}

}  // namespace kwibo
