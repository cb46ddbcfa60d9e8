#pragma once

namespace kwibo {

// The player's settings, each with the value the game starts with. The check
// box and the option buttons of the panels show and change them, and each
// exercise screen switches the sound effects on as it opens; everything else
// reads them here.
struct Settings {
    // chkGeluid: the good and wrong sounds after a check.
    bool soundEffects = true;
    // txtMuziek: the tune number (1..7) the music panel chose last; its O.K.
    // button plays that tune.
    int chosenTune = 7;
};

}  // namespace kwibo
