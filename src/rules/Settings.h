#pragma once

#include <string>

namespace kwibo {

// The player's settings, each with the value the game starts with. The check
// box and the option buttons of the panels show and change them; everything
// else reads them here.
struct Settings {
    // chkGeluid: the good and wrong sounds after a check.
    bool soundEffects = true;
    // txtMuziek: the tune number the music panel chose last, as text; its O.K.
    // button plays that tune.
    std::string txtMuziek = "7";
};

}  // namespace kwibo
