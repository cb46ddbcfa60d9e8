/*
 * Builds the tune chooser from one table and turns clicks into a stored choice. Picking an option
 * writes its tune number to the shared game settings without playing it; "O.K." then starts the
 * music and signals the owner.
 */
#include "screens/MusicPanel.h"

#include <QPushButton>
#include <QRadioButton>

#include "game/Game.h"
#include "game/MusicHost.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace kwibo {
namespace {

// The options, top to bottom as the panel shows them.
struct MusicOption {
    int index;  // the option's place in the array
    const char* caption;
    int tune;  // the tune number it chooses
    int top;
    int width;
};
// The indices must cover 0 up to the row count less one without repeats, since optMuziek gets one
// slot per row and is filled by index. Screen order may differ: index 6 stands above index 5.
constexpr MusicOption kMusicOptions[] = {
    {.index = 0, .caption = "even dansen ?", .tune = 5, .top = 360, .width = 1935},
    {.index = 1, .caption = "Iers deuntje 1", .tune = 1, .top = 720, .width = 1815},
    {.index = 2, .caption = "kleine symfonie", .tune = 2, .top = 1080, .width = 1935},
    {.index = 3, .caption = "Iers deuntje 2", .tune = 7, .top = 1440, .width = 1815},
    {.index = 4, .caption = "piano-muziek", .tune = 4, .top = 1800, .width = 1815},
    {.index = 6, .caption = "regendansje", .tune = 6, .top = 2160, .width = 1815},
    {.index = 5, .caption = "Iers deuntje 3", .tune = 3, .top = 2520, .width = 1815},
};

}  // namespace

MusicPanel::MusicPanel(QWidget& screen, TwipsLayout& layout, Game& game)
    : CaptionFrame(&screen, QStringLiteral("fraMuziek"), QStringLiteral(" Kies de muziek :")), game_(game)
{
    placeFrame(layout, this, {240, 3840, 2295, 3495}, arial(12));
    setLook(vbColor(palette::kLightYellow), vbColor(palette::kNavy));

    optMuziek.resize(std::size(kMusicOptions));
    for (const MusicOption& option : kMusicOptions) {
        auto* button = new QRadioButton(QString::fromUtf8(option.caption), this);
        button->setObjectName(QStringLiteral("optMuziek%1").arg(option.index));
        layout.place(button, {120, option.top, option.width, 345});
        layout.setFont(button, sansSerif(12));
        optMuziek[option.index] = button;
        connect(button, &QRadioButton::clicked, this, [this, index = option.index] { on_optMuziek_clicked(index); });
    }
    cmdMuziekKeuze = makeButton(layout, this, QStringLiteral("cmdMuziekKeuze"), QStringLiteral("O.K."),
                                {720, 3000, 855, 375}, sansSerif(8));
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &MusicPanel::on_cmdMuziekKeuze_clicked);
    pressOnEnter(this, cmdMuziekKeuze);
    hide();
}

void MusicPanel::on_optMuziek_clicked(int index)
{
    // Keeps the button right when the method is called directly; setChecked() emits no clicked(),
    // so the handler is not entered again.
    optMuziek[index]->setChecked(true);
    // Index and tune number are different things: index 3, for example, stores tune 7.
    for (const MusicOption& option : kMusicOptions) {
        if (option.index == index)
            game_.settings.chosenTune = option.tune;
    }
}

void MusicPanel::on_cmdMuziekKeuze_clicked()
{
    // No tune is passed along, as the choice already lies in the game's settings. The call comes
    // before the signal, so listeners run after the tune was asked for.
    game_.frmMuziek().PlayChosenMusic();
    emit tuneChosen();
}

}  // namespace kwibo
