/*
 * Defines the two run-wide values that the header declares extern.
 */
#include "screens/Globals.h"

namespace kwibo {

QString PlayerName;
int ExerciseType = 0;

}  // namespace kwibo
