#include "screens/ExerciseScreen.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "screens/MusicHost.h"
#include "screens/MusicIcon.h"
#include "screens/SpokenGuide.h"
#include "widgets/CaptionFrame.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"

namespace kwibo {
namespace {

// The music panel's options, top to bottom as the panel shows them.
struct MusicOption {
    int index;  // the option's place in the array
    const char* caption;
    const char* tune;  // the tune number it chooses, as txtMuziek holds it
    int top;
    int width;
};
constexpr MusicOption kMusicOptions[] = {
    {.index = 0, .caption = "even dansen ?", .tune = "5", .top = 360, .width = 1935},
    {.index = 1, .caption = "Iers deuntje 1", .tune = "1", .top = 720, .width = 1815},
    {.index = 2, .caption = "kleine symfonie", .tune = "2", .top = 1080, .width = 1935},
    {.index = 3, .caption = "Iers deuntje 2", .tune = "7", .top = 1440, .width = 1815},
    {.index = 4, .caption = "piano-muziek", .tune = "4", .top = 1800, .width = 1815},
    {.index = 6, .caption = "regendansje", .tune = "6", .top = 2160, .width = 1815},
    {.index = 5, .caption = "Iers deuntje 3", .tune = "3", .top = 2520, .width = 1815},
};

}  // namespace

void ExerciseScreen::buildMusicPanel()
{
    fraMuziek = makeFrame(QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :"), {240, 3840, 2295, 3495},
                          arial(12));
    fraMuziek->setLook(vbColor(palette::kLightYellow), vbColor(palette::kNavy));

    optMuziek.resize(std::size(kMusicOptions));
    for (const MusicOption& option : kMusicOptions) {
        auto* button = new QRadioButton(QString::fromUtf8(option.caption), fraMuziek);
        button->setObjectName(QStringLiteral("optMuziek%1").arg(option.index));
        layout_.place(button, {120, option.top, option.width, 345});
        layout_.setFont(button, sansSerif(12));
        optMuziek[option.index] = button;
    }
    cmdMuziekKeuze = makeButton(layout_, fraMuziek, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."),
                                {720, 3000, 855, 375}, sansSerif(8));
    fraMuziek->hide();
}

void ExerciseScreen::buildSettingsPanel()
{
    fraInstellen3 = makeFrame(QStringLiteral("fraInstellen3"), QStringLiteral("geluiden ?"), {1560, 5880, 3135, 1455},
                              arial(14.25, {.bold = false}));
    fraInstellen3->setLook(vbColor(palette::kLightYellow), vbColor(palette::kDarkBlue));

    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), fraInstellen3);
    chkGeluid->setObjectName(QStringLiteral("chkGeluid"));
    layout_.place(chkGeluid, {240, 480, 2535, 255});
    layout_.setFont(chkGeluid, arial(15.75));
    QPalette look = chkGeluid->palette();
    look.setColor(QPalette::WindowText, vbColor(palette::kRed));
    chkGeluid->setPalette(look);
    // Each exercise screen opens with its sound effects on.
    game_.settings.soundEffects = Settings{}.soundEffects;
    chkGeluid->setChecked(game_.settings.soundEffects);
    connect(chkGeluid, &QCheckBox::toggled, this, [this](bool on) {
        game_.settings.soundEffects = on;
        if (!on)
            guide_->stop();
    });

    cmdInstellen = makeButton(layout_, fraInstellen3, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"),
                              {960, 840, 1095, 495}, arial(15.75, {.bold = false}), vbColor(palette::kGreen));
    fraInstellen3->hide();
}


void ExerciseScreen::on_imgMuziek_clicked()
{
    game_.frmMuziek().ToggleMusic();
    musicIcon_->refresh();
}

void ExerciseScreen::on_imgMuziek2_clicked()
{
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
    focusPanel(fraMuziek);
}

void ExerciseScreen::on_optMuziek_clicked(int index)
{
    optMuziek[index]->setChecked(true);
    for (const MusicOption& option : kMusicOptions) {
        if (option.index == index)
            game_.settings.txtMuziek = option.tune;
    }
}

void ExerciseScreen::on_cmdMuziekKeuze_clicked()
{
    imgMuziek2->setEnabled(true);
    // The focus goes back to the form, where Enter presses the default button.
    hidePanel(fraMuziek, this);
    game_.frmMuziek().PlayChosenMusic();
    musicIcon_->refresh();
}

void ExerciseScreen::on_imgInstellen_clicked()
{
    fraInstellen3->show();
    fraInstellen3->raise();
    focusPanel(fraInstellen3);
}

void ExerciseScreen::on_cmdInstellen_clicked()
{
    hidePanel(fraInstellen3, this);
    Form_Load();
}

}  // namespace kwibo
