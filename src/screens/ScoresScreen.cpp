#include "screens/ScoresScreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

#include "game/Game.h"
#include "screens/EndScreen.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/ScreenFit.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

// Courier New, or the fixed-pitch font that stands in for it, so the columns
// line up. Ten rows fit `height` pixels: a stand-in with taller lines than
// Courier New is made a little smaller.
QFont listFont(double scale, int height)
{
    QFont font = scaledFont({.points = 12, .style = {}, .family = QStringLiteral("Courier New")}, scale);
    font.setStyleHint(QFont::TypeWriter);
    while (font.pixelSize() > 1 && QFontMetrics(font).height() * HighScoreTable::kEntryCount > height)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The rows are read, never picked: the row that a screen reader is on shows no
// focus frame, so the list looks the same with the focus as without it.
class UnmarkedRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// The same colours whatever the state of the list and of its window.
void setListColours(QListWidget* list)
{
    QPalette palette = list->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, vbColor(palette::kDarkBlue));
        palette.setColor(group, QPalette::Base, vbColor(palette::kLightYellow));
    }
    list->setPalette(palette);
}

// Whether the bidirectional algorithm could let a name reorder the rest of its
// row: a right-to-left character, an Arabic digit or a direction control.
bool mayReorderTheRow(const QString& name)
{
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirAN:
        case QChar::DirLRE: case QChar::DirLRO: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirPDF:
        case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

}  // namespace

QString scoreRowText(const HighScoreTable& table, int i, const QFontMetrics& metrics, int room)
{
    // The name always starts after "1. " or "10.".
    constexpr int kNameStart = 3;
    const QString name = QString::fromStdString(table.entries[i].name);
    const bool isolate = mayReorderTheRow(name);
    const auto row = [&](const QString& shown, std::size_t nameWidth) {
        QString text = QString::fromStdString(table.listLine(i, shown.toStdString(), nameWidth));
        if (isolate) {
            text.insert(kNameStart + shown.size(), QChar(0x2069));  // POP DIRECTIONAL ISOLATE
            text.insert(kNameStart, QChar(0x2068));                // FIRST STRONG ISOLATE
        }
        return text;
    };
    QString shown = name;
    std::size_t nameWidth = HighScoreTable::kNameWidth;
    QString text = row(shown, nameWidth);
    // A long score first takes the blanks that pad the name, so that the name
    // is shortened only when they are not enough.
    while (metrics.horizontalAdvance(text) > room && nameWidth > 0)
        text = row(shown, --nameWidth);
    // Each pass cuts the name by what still sticks out, so it ends.
    while (metrics.horizontalAdvance(text) > room && !shown.isEmpty()) {
        const int overflow = metrics.horizontalAdvance(text) - room;
        shown = metrics.elidedText(name, Qt::ElideRight, metrics.horizontalAdvance(shown) - overflow);
        text = row(shown, nameWidth);
    }
    return text;
}

ScoresScreen::ScoresScreen(Game& game)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game_(game)
{
    setObjectName(QStringLiteral("frmScores1"));
    setWindowTitle(QStringLiteral("  KWIBO  -  DE  TOP  10"));
    setBackground(this, vbColor(palette::kFormGrey));
    setFixedSize(twips(kWidth), twips(kHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreOn(*this, screen->availableGeometry());

    const LabelLook heading{.color = vbColor(palette::kNavy), .font = arial(15.75, {.bold = false, .underline = true})};
    Label3 = makeLabel(layout_, this, QStringLiteral("Label3"), QStringLiteral("Gebruikers :"), {600, 120, 1935, 375},
                       heading);
    Label5 = makeLabel(layout_, this, QStringLiteral("Label5"), QStringLiteral("S"), {4800, 120, 255, 375}, heading);
    Label6 = makeLabel(layout_, this, QStringLiteral("Label6"), QStringLiteral("O"), {5520, 120, 495, 375}, heading);

    picDisabled = layout_.place(new QWidget(this), {240, 600, 5895, 2775});
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    // The box that holds the list stays enabled: a screen reader cannot reach
    // a disabled list.
    lstScores = layout_.place(new QListWidget(picDisabled), {0, 0, 5895, 2760});
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setAccessibleName(QStringLiteral("De top 10"));
    // Tab takes a screen reader to the list and the arrows from row to row,
    // but the list shows nothing of that: no row can be selected (nor edited,
    // as the rows are not editable) and it takes no clicks.
    lstScores->setFocusPolicy(Qt::TabFocus);
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    lstScores->setItemDelegate(new UnmarkedRows(lstScores));
    setListColours(lstScores);
    lstScores->setTextElideMode(Qt::ElideNone);
    // The rows fit the box, so it never needs a scroll bar.
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout_.onApply([this] {
        lstScores->setFont(listFont(layout_.scale(), lstScores->contentsRect().height()));
        // One text line per row, so the ten lines fit the box; a long line is cut off at its edge.
        lstScores->setGridSize(QSize(lstScores->contentsRect().width(), lstScores->fontMetrics().height()));
    });

    const LabelLook key{.color = Qt::black, .font = arial(12)};
    Label2 = makeLabel(layout_, this, QStringLiteral("Label2"), QStringLiteral("S = Score"), {360, 3480, 2055, 375}, key);
    Label4 = makeLabel(layout_, this, QStringLiteral("Label4"), QStringLiteral("O = soort oefening"),
                       {360, 3840, 2775, 375}, key);

    cmdSluiten = makeButton(layout_, this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                            {3240, 3600, 1455, 585}, arial(18, {.bold = false}), vbColor(palette::kLightCyan));
    cmdSluiten->setDefault(true);
    pressOnEnter(this, cmdSluiten);
    connect(cmdSluiten, &QPushButton::clicked, this, &ScoresScreen::on_cmdSluiten_clicked);
    // The screen opens with the focus on its button, not on the list before it.
    cmdSluiten->setFocus();
    connect(&game_.scores, &HighScores::changed, this, &ScoresScreen::showLines);

    LoadScores();
}

void ScoresScreen::LoadScores()
{
    game_.scores.LoadScores();
}

void ScoresScreen::showLines()
{
    showScoreLines(*lstScores, game_.scores.table());
}

void ScoresScreen::showOver(const QWidget& opener, double scale)
{
    layout_.setScale(scale);
    setFixedSize(twips(kWidth, scale), twips(kHeight, scale));
    centreOn(*this, opener.frameGeometry());
    show();
    raise();
}

void ScoresScreen::on_cmdSluiten_clicked()
{
    close();
}

void ScoresScreen::closeEvent(QCloseEvent* event)
{
    showEndScreen(game_);
    deleteLater();
    event->accept();
}

void showScoreLines(QListWidget& list, const HighScoreTable& table)
{
    // The room the item delegate leaves for the text of a row.
    const int textMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int room = list.contentsRect().width() - 2 * textMargin;
    list.clear();
    for (int i = 0; i < HighScoreTable::kEntryCount; ++i)
        list.addItem(scoreRowText(table, i, list.fontMetrics(), room));
}

}  // namespace kwibo
