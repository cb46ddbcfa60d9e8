#pragma once

#include <QString>

namespace kwibo {

// What the whole run shares between its screens: made once by main() and
// handed to the screens that read or change it.
struct Game {
    // The player's name, as typed at start-up.
    QString PlayerName;
    // 1 after exercise 1's load sequence ran last, 2 after exercise 2's.
    int ExerciseType = 0;
};

}  // namespace kwibo
