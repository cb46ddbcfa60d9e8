/*
 * Builds the sound settings frame as a hidden child of the screen, with a check box that passes
 * each change straight to the game's sounds. The closing button gets its place, look and Enter key
 * here, but no click handler.
 */
#include "screens/SettingsPanel.h"

#include <QCheckBox>
#include <QPushButton>

#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace kwibo {

SettingsPanel::SettingsPanel(QWidget& screen, TwipsLayout& layout, GameSounds& sounds)
    : CaptionFrame(&screen, QStringLiteral("fraInstellen3"), QStringLiteral("geluiden ?"))
{
    placeFrame(layout, this, {1560, 5880, 3135, 1455}, arial(14.25, {.bold = false}));
    setLook(vbColor(palette::kLightYellow), vbColor(palette::kDarkBlue));

    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), this);
    chkGeluid->setObjectName(QStringLiteral("chkGeluid"));
    layout.place(chkGeluid, {240, 480, 2535, 255});
    layout.setFont(chkGeluid, arial(15.75));
    QPalette look = chkGeluid->palette();
    look.setColor(QPalette::WindowText, vbColor(palette::kRed));
    chkGeluid->setPalette(look);
    // Set before the connection below, so taking over the current state does not call
    // setEnabled().
    chkGeluid->setChecked(sounds.enabled());
    // The sounds are captured by reference and must outlive the panel.
    connect(chkGeluid, &QCheckBox::toggled, this, [&sounds](bool on) { sounds.setEnabled(on); });

    cmdInstellen = makeButton(layout, this, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"),
                              {960, 840, 1095, 495}, arial(15.75, {.bold = false}), vbColor(palette::kGreen));
    pressOnEnter(this, cmdInstellen);
    // An explicit hide keeps the panel from appearing along with its parent screen; it needs its
    // own show().
    hide();
}

}  // namespace kwibo
