#pragma once

class QApplication;

namespace kwibo {

// Style, Dutch texts of the standard buttons, the program folder.
void prepareApplication(QApplication& app);

// Shows the splash screen, which brings up the rest of the program.
void showSplash();

}  // namespace kwibo
