#include "screens/EndScreen.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <tuple>

#include "base/AssetFiles.h"
#include "game/Game.h"
#include "rules/PlayerName.h"
#include "widgets/BlankWrap.h"
#include "widgets/Controls.h"
#include "widgets/FitToWidth.h"
#include "widgets/FullScreen.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/PictureFile.h"
#include "widgets/RectShape.h"
#include "widgets/ScreenFit.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

const QString kThanks = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' '))
                        + QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' '))
                        + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
                        + QStringLiteral("tot een volgende keer !");

const TwipsRect kNamePlace{6120, 4200, 1590, 480};
const FontSpec kGreetingFont = arial(20.25);  // "Bedankt," and the name
const FontSpec kThanksFont = arial(15.75);
// The name ends before the play area's right edge, with a margin as wide as
// the picture's above it. A long name is set smaller, down to the size of the
// thank-you text, and cut short only when even that is too wide.
constexpr int kNameRight = TwipsLayout::kPlayWidth - 240;

}  // namespace

EndScreen::EndScreen(const QString& playerName, std::function<void()> endProgram, const RuntimeFolders& folders,
                     Warnings& warnings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      playerName_(playerName),
      shownName_(QString::fromUtf8(kDefaultPlayerName)),
      endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  KWIBO"));
    setBackground(this, vbColor(palette::kFormGrey));
    layout_.followWindowSize();
    addFullScreenKey(*this);

    imgEinde = layout_.place(new ImageBox(this, QStringLiteral("imgEinde")), {3960, 240, 4695, 3825});
    Label2 = makeLabel(layout_, this, QStringLiteral("Label2"), QStringLiteral("Bedankt,"), {4200, 4200, 1815, 495},
                       {.color = vbColor(palette::kNavy), .font = kGreetingFont});
    lblNaam = makeLabel(layout_, this, QStringLiteral("lblNaam"), shownName_, kNamePlace,
                        {.color = vbColor(palette::kDarkRed), .font = kGreetingFont});
    layout_.onApply([this] { fitName(); });
    Label1 = makeLabel(layout_, this, QStringLiteral("Label1"), kThanks, {4200, 4800, 4815, 1455},
                       {.color = vbColor(palette::kNavy), .font = kThanksFont});
    // The runs of blanks in the text are meant to push each sentence onto a
    // line of its own, so the blanks count when the text is broken into lines,
    // again at every scale.
    // The label grows downwards when the font's lines need more room than the
    // form gave them, so no line is cut.
    layout_.onApply([this] {
        Label1->setText(breakCountingBlanks(kThanks, QFontMetricsF(Label1->font()), Label1->width()));
        Label1->resize(Label1->width(), std::max(Label1->height(), Label1->sizeHint().height()));
    });

    std::tie(Line1, Line2) = makePlayAreaEdge(layout_, this);

    Timer1.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &EndScreen::on_Timer1_timeout);

    Form_Load(folders, warnings);
    Timer1.start();
}

void EndScreen::Form_Load(const RuntimeFolders& folders, Warnings& warnings)
{
    // The name is shown as typed, as plain text.
    shownName_ = QString::fromStdString(playerNameOrDefault(playerName_.toStdString()));
    fitName();
    imgEinde->loadPicture(picturePath(folders, asset::kTitlePicture), warnings);
}

void EndScreen::fitName()
{
    const QFont full = scaledFont(kGreetingFont, layout_.scale());
    const FittedText fitted = fitToWidth(shownName_, full, fontPixels(kThanksFont.points, layout_.scale()),
                                         layout_.pixels(kNameRight - kNamePlace.left));
    lblNaam->setFont(fitted.font);
    lblNaam->setText(fitted.text);
    lblNaam->adjustSize();
    // Smaller letters stand on the same line as the larger "Bedankt,".
    const int lower = QFontMetrics(full).ascent() - QFontMetrics(fitted.font).ascent();
    lblNaam->move(layout_.pixels(kNamePlace).topLeft() + layout_.origin() + QPoint(0, lower));
}

void EndScreen::on_Timer1_timeout()
{
    Timer1.stop();
    endProgram_();
}

void EndScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

EndScreen* showEndScreen(Game& game)
{
    auto* screen = new EndScreen(game.PlayerName, game.endProgram, game.folders, game.warnings);
    showFillingScreen(screen);
    return screen;
}

}  // namespace kwibo
