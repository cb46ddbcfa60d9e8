#include "screens/EndScreen.h"

#include <QCloseEvent>
#include <QLabel>

#include <algorithm>
#include <tuple>

#include "rules/PlayerName.h"
#include "screens/Game.h"
#include "widgets/BlankWrap.h"
#include "widgets/Controls.h"
#include "widgets/FullScreen.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/RectShape.h"
#include "widgets/ScreenFit.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

const QString kThanks = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' '))
                        + QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' '))
                        + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
                        + QStringLiteral("tot een volgende keer !");

}  // namespace

EndScreen::EndScreen(const QString& playerName, std::function<void()> endProgram, const RuntimeFolders& folders,
                     Warnings& warnings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      playerName_(playerName),
      endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  KWIBO"));
    setBackground(this, vbColor(palette::kFormGrey));
    layout_.followWindowSize();
    addFullScreenKey(*this);

    imgEinde = layout_.place(new ImageBox(this, QStringLiteral("imgEinde")), {3960, 240, 4695, 3825});
    Label2 = makeLabel(layout_, this, QStringLiteral("Label2"), QStringLiteral("Bedankt,"), {4200, 4200, 1815, 495},
                       {.color = vbColor(palette::kNavy), .font = arial(20.25)});
    lblNaam = makeLabel(layout_, this, QStringLiteral("lblNaam"), QString::fromUtf8(kDefaultPlayerName),
                        {6120, 4200, 1590, 480},
                        {.color = vbColor(palette::kDarkRed), .font = arial(20.25), .autoSize = true});
    Label1 = makeLabel(layout_, this, QStringLiteral("Label1"), kThanks, {4200, 4800, 4815, 1455},
                       {.color = vbColor(palette::kNavy), .font = arial(15.75)});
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
    // The name is shown as typed, as plain text, and the label grows to fit it.
    lblNaam->setText(QString::fromStdString(playerNameOrDefault(playerName_.toStdString())));
    lblNaam->adjustSize();
    imgEinde->loadPicture(QString::fromStdString(folders.file("Beeld", "kwibo.gif").string()), warnings);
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
