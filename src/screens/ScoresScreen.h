#pragma once

#include <QWidget>

#include "rules/HighScoreTable.h"
#include "widgets/TwipsLayout.h"

class QFontMetrics;
class QLabel;
class QListWidget;
class QPushButton;

namespace kwibo {

class Game;

// The top-10 screen frmScores1: the game's high-score table as ten lines of
// text, kept up to date while the screen is open, and a "Sluiten" button that
// leads to the end screen; a close request from the window manager leads there
// too. Its list shows its lines but takes no input; Tab takes a screen reader
// to its rows.
class ScoresScreen : public QWidget {
    Q_OBJECT
public:
    // Loads the screen hidden; its load reads the table from its file.
    explicit ScoresScreen(Game& game);

    void LoadScores();
    void on_cmdSluiten_clicked();

    // Shows the screen at the scale of the screen that opens it, centred over that screen.
    void showOver(const QWidget& opener, double scale);

    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QWidget* picDisabled = nullptr;
    QListWidget* lstScores = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdSluiten = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showLines();

    Game& game_;
    static constexpr int kWidth = 6435;
    static constexpr int kHeight = 4305;
    TwipsLayout layout_{this};
};

// The row of entry i as the list shows it: the table's line, kept left to
// right by setting off a name that could reorder it as an isolate of its own.
// A line wider than `room` pixels gives up the blanks that pad the name (a
// long score), then has the name shortened with "…". The table and its file
// keep the whole name.
QString scoreRowText(const HighScoreTable& table, int i, const QFontMetrics& metrics, int room);

// Replaces the list's lines with the ten rows of the table.
void showScoreLines(QListWidget& list, const HighScoreTable& table);

}  // namespace kwibo
