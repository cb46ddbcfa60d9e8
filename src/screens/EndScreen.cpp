#include "screens/EndScreen.h"

#include <QLabel>

#include <tuple>

#include "screens/Globals.h"
#include "base/ProgramFolder.h"
#include "screens/Services.h"
#include "widgets/Controls.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/RectShape.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

const QString kThanks = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' '))
                        + QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' '))
                        + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
                        + QStringLiteral("tot een volgende keer !");

}  // namespace

EndScreen::EndScreen()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  KWIBO"));
    setBackground(this, vbColor(palette::FormGrey));

    imgEinde = new ImageBox(this, QStringLiteral("imgEinde"), twipsRect(3960, 240, 4695, 3825));
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Bedankt,"), twipsRect(4200, 4200, 1815, 495),
                       {vbColor(palette::Navy), arialFont(20.25), std::nullopt});
    lblNaam = makeLabel(this, QStringLiteral("lblNaam"), QStringLiteral("vriendje"), twipsRect(6120, 4200, 1590, 480),
                        {vbColor(palette::DarkRed), arialFont(20.25), std::nullopt, Qt::AlignLeft | Qt::AlignTop, true});
    Label1 = makeLabel(this, QStringLiteral("Label1"), kThanks, twipsRect(4200, 4800, 4815, 1455),
                       {vbColor(palette::Navy), arialFont(15.75), std::nullopt, Qt::AlignLeft | Qt::AlignTop, false, true});

    std::tie(Line1, Line2) = makePlayAreaEdge(this);

    Timer1.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &EndScreen::on_Timer1_timeout);

    Form_Load();
    Timer1.start();
}

void EndScreen::Form_Load()
{
    // The name is shown as typed, as plain text, and the label grows to fit it.
    lblNaam->setText(PlayerName.isEmpty() ? QStringLiteral("vriendje") : PlayerName);
    lblNaam->adjustSize();
    imgEinde->loadPicture(QString::fromStdString(runtimeFile("Beeld", "kwibo.gif").string()));
}

void EndScreen::on_Timer1_timeout()
{
    Timer1.stop();
    endProgram();
}

EndScreen* showEndScreen()
{
    auto* screen = new EndScreen;
    screen->showMaximized();
    return screen;
}

}  // namespace kwibo
