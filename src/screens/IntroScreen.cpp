/*
 * Shows the splash and carries the start-up on to the first exercise. The constructor builds the
 * scaled window and starts the timer; its tick starts the music, opens the exercise screen, stores
 * the name from askPlayerName in the shared Game and disposes of the splash. The exercise screen
 * must exist before the name box, which is placed by its layout.
 */
#include "screens/IntroScreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "base/OneLineName.h"
#include "game/MusicHost.h"
#include "rules/PlayerName.h"
#include "screens/ExerciseScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/Controls.h"
#include "widgets/FormPicture.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/BoxPlacement.h"
#include "widgets/ScreenFit.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

const QString kNameTitle = QStringLiteral("JE NAAM IS ...");
// The 15 here is only a request in words; the field's limit is kMaxNameCharacters, set in
// askPlayerName, and does not follow this text.
const QString kNamePrompt = QStringLiteral(
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.");

}  // namespace

IntroScreen::IntroScreen(Game& game)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), game_(game)
{
    setObjectName(QStringLiteral("frmIntro"));
    setBackground(this, vbColor(palette::kFormGrey));
    // Without a primary screen the scale falls back to 1.0 and centring is skipped. The scale is
    // set before the sizes and places below, which are converted with it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    layout_.setScale(screen ? TwipsLayout::scaleFor(available.size()) : 1.0);
    setFixedSize(layout_.pixels(6495), layout_.pixels(5085));
    if (screen)
        centreOn(*this, available);

    FrameIntro = layout_.place(new CaptionFrame(this, QStringLiteral("FrameIntro"), QString()), {240, 120, 6000, 4770});
    FrameIntro->setLook(vbColor(palette::kFormGrey), Qt::black);
    layout_.setFont(FrameIntro, arial(8.25));

    // Places count from the parent, here the frame: 120 twips in a frame that starts at 240 puts
    // the logo 360 twips from the window's left edge.
    imgLogo = layout_.place(new ImageBox(FrameIntro, QStringLiteral("imgLogo")), {120, 240, 3255, 2175});
    imgLogo->setPicture(formPicture(QStringLiteral("logo")), QString());

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = makeLabel(layout_, FrameIntro, QStringLiteral("Label1"), QStringLiteral("Kwibo"), {3600, 240, 2160, 765},
                       {.color = vbColor(palette::kRed), .font = arial(32.25), .alignment = centred, .autoSize = true});
    lblVersion = makeLabel(layout_, FrameIntro, QStringLiteral("lblVersion"), QStringLiteral("Versie 1.0"),
                           {3960, 2160, 1125, 285},
                           {.color = vbColor(palette::kBlue), .font = arial(12), .alignment = centred, .autoSize = true});
    lblIntro2 = makeLabel(layout_, FrameIntro, QStringLiteral("lblIntro2"),
                          QStringLiteral("Freeware : gratis, en vrij door te geven."),
                          {600, 3000, 4455, 255}, {.color = vbColor(palette::kBlue), .font = arial(9.75), .background = vbColor(palette::kFormGrey)});
    lblIntro3 = makeLabel(layout_, FrameIntro, QStringLiteral("lblIntro3"),
                          QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO LUMOKI\" "
                                         "VOOR MEER UITLEG."),
                          {360, 3480, 5055, 615},
                          {.color = vbColor(palette::kBlue), .font = arial(9.75), .background = vbColor(palette::kFormGrey), .alignment = centred, .wrap = true});
    lblCredits = makeLabel(layout_, FrameIntro, QStringLiteral("lblCredits"),
                           QStringLiteral("Met dank aan : All Internet Community - ..."),
                           {720, 4200, 4215, 375}, {.color = vbColor(palette::kRed), .font = arial(9.75), .background = vbColor(palette::kFormGrey)});

    // A QTimer repeats by default, so the handler has to stop it.
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &IntroScreen::on_Timer1_timeout);
    Timer1.start();
}

void IntroScreen::on_Timer1_timeout()
{
    // The name box below runs its own event loop: stop first, so the
    // sequence cannot start a second time while the box is open.
    Timer1.stop();

    // Loading the host starts the start-up tune; it starts once more so that
    // the tune begins afresh as the first screen appears.
    game_.frmMuziek().startUpTune();

    ExerciseScreen* exercise = createExerciseScreen(exerciseOne(), game_);
    showFillingScreen(exercise);

    // Blocks until the box is answered; the exercise screen is already showing, so PlayerName is
    // set after that screen was built.
    game_.PlayerName = askPlayerName(exercise->playAreaLayout());
    // Hidden rather than closed, because closeEvent ignores close requests. Deletion waits for the
    // event loop, as this code may still be running inside a signal of Timer1, a member that is
    // destroyed with the splash.
    hide();
    deleteLater();
}

void IntroScreen::closeEvent(QCloseEvent* event)
{
    // The start-up goes on only through the timer: a splash closed before it
    // would leave the program running without a window.
    event->ignore();
}

QString askPlayerName(const TwipsLayout& opener)
{
    PlacedBox<QInputDialog> box(opener);
    box.setObjectName(QStringLiteral("nameBox"));
    box.setWindowTitle(kNameTitle);
    box.setLabelText(kNamePrompt);
    box.setInputMode(QInputDialog::TextInput);
    // The line edit is looked up after the text mode is set, because the dialog makes its input
    // widget for the chosen mode.
    if (auto* field = box.findChild<QLineEdit*>())
        field->setMaxLength(static_cast<int>(kMaxNameCharacters));
    // A pasted name may hold line breaks; the name is kept as one line.
    const std::string name = box.exec() == QDialog::Accepted ? oneLineName(box.textValue().toStdString()) : std::string();
    // Cancel and an empty answer both arrive here as an empty string, so one call covers both.
    return QString::fromStdString(playerNameOrDefault(name));
}

}  // namespace kwibo
