#pragma once

#include <QString>

namespace kwibo {

// The player's name for the whole run, as typed at start-up.
extern QString PlayerName;

// 1 after exercise 1's load sequence ran last, 2 after exercise 2's.
extern int ExerciseType;

}  // namespace kwibo
