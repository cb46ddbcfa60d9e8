#include "screens/ScoresScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "screens/EndScreen.h"
#include "rules/HighScoreFile.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

QPointer<ScoresScreen>& loadedScreen()
{
    static QPointer<ScoresScreen> screen;
    return screen;
}

// Courier New, or the fixed-pitch font that stands in for it, so the columns line up.
QFont listFont()
{
    QFont font = scaledFont(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The list sits in a disabled box, so it must show the same colours when disabled.
void setListColours(QListWidget* list)
{
    QPalette palette = list->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, vbColor(palette::kDarkBlue));
        palette.setColor(group, QPalette::Base, vbColor(palette::kLightYellow));
    }
    list->setPalette(palette);
}

}  // namespace

ScoresScreen::ScoresScreen()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmScores1"));
    setWindowTitle(QStringLiteral("  KWIBO  -  DE  TOP  10"));
    setBackground(this, vbColor(palette::kFormGrey));
    setFixedSize(twips(6435), twips(4305));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const LabelLook heading{.color = vbColor(palette::kNavy), .font = arialFont(15.75, {.bold = false, .underline = true})};
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Gebruikers :"), twipsRect(600, 120, 1935, 375),
                       heading);
    Label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("S"), twipsRect(4800, 120, 255, 375), heading);
    Label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("O"), twipsRect(5520, 120, 495, 375), heading);

    picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    picDisabled->setGeometry(twipsRect(240, 600, 5895, 2775));
    picDisabled->setEnabled(false);
    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setGeometry(twipsRect(0, 0, 5895, 2760));
    lstScores->setFont(listFont());
    setListColours(lstScores);
    // One text line per row, so the ten lines fit the box; a long line is cut off at its edge.
    lstScores->setGridSize(QSize(lstScores->contentsRect().width(), lstScores->fontMetrics().height()));
    lstScores->setTextElideMode(Qt::ElideNone);

    const LabelLook key{.color = Qt::black, .font = arialFont(12)};
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("S = Score"), twipsRect(360, 3480, 2055, 375), key);
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("O = soort oefening"),
                       twipsRect(360, 3840, 2775, 375), key);

    cmdSluiten = makeButton(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                            twipsRect(3240, 3600, 1455, 585), arialFont(18, {.bold = false}), vbColor(palette::kLightCyan));
    cmdSluiten->setDefault(true);
    pressOnEnter(this, cmdSluiten);
    connect(cmdSluiten, &QPushButton::clicked, this, &ScoresScreen::on_cmdSluiten_clicked);

    LoadScores();
}

void ScoresScreen::LoadScores()
{
    HighScoreFile file;
    file.load(HighTable);
    showScoreLines(*lstScores, HighTable);
}

void ScoresScreen::on_cmdSluiten_clicked()
{
    showEndScreen();
    close();
    deleteLater();
}

ScoresScreen& frmScores1()
{
    QPointer<ScoresScreen>& screen = loadedScreen();
    if (!screen)
        screen = new ScoresScreen;
    return *screen;
}

bool scoresScreenLoaded()
{
    return !loadedScreen().isNull();
}

void showScoreLines(QListWidget& list, const HighScoreTable& table)
{
    list.clear();
    for (int i = 1; i <= HighScoreTable::kEntryCount; ++i)
        list.addItem(QString::fromStdString(table.ListLine(i)));
}

}  // namespace kwibo
