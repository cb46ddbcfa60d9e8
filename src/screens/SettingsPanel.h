#pragma once

#include "media/GameSounds.h"
#include "widgets/CaptionFrame.h"
#include "widgets/TwipsLayout.h"

class QCheckBox;
class QPushButton;

namespace kwibo {

// The settings panel fraInstellen3, "geluiden ?": the check box chkGeluid
// shows and switches the game's sounds; "Sluiten" (cmdInstellen) is
// the screen's to handle.
class SettingsPanel : public CaptionFrame {
    Q_OBJECT
public:
    SettingsPanel(QWidget& screen, TwipsLayout& layout, GameSounds& sounds);

    QCheckBox* chkGeluid = nullptr;
    QPushButton* cmdInstellen = nullptr;
};

}  // namespace kwibo
