#pragma once

class QApplication;

namespace kwibo {

class Game;

// Style, Dutch texts of the standard buttons.
void prepareApplication(QApplication& app);

// Shows the splash screen, which brings up the rest of the program; the
// screens it leads to share `game`, which outlives them.
void showSplash(Game& game);

}  // namespace kwibo
