/*
 * Defines five ExerciseScreen click handlers with empty bodies, so these clicks have no effect
 * here.
 */
#include "exercise/ExerciseScreen.h"

namespace kwibo {

void ExerciseScreen::on_imgHelp_clicked() {}
void ExerciseScreen::on_imgSluiten_clicked() {}
void ExerciseScreen::on_imgInfo_clicked() {}
void ExerciseScreen::on_img01_clicked() {}
void ExerciseScreen::on_Form_clicked() {}

}  // namespace kwibo
