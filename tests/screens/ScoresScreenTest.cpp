// The top-10 screen frmScores1 on a fixture score file: its ten lines, a list
// that takes no input but that Tab takes a screen reader to, and "Sluiten" or
// a close request leading to the end screen.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "support/TestGame.h"
#include "support/TempFolder.h"
#include "screens/EndScreen.h"
#include "screens/ScoresScreen.h"

namespace kwibo {
namespace {

// Each record is a quoted name, a score and a type, ended by CR LF, best score first. \xEB is the
// single Latin-1 byte for ë; the quote after it ends the hex escape, which would swallow a hex
// digit standing there.
const char kTenRecords[] =
    "\"Anna\",41,1\r\n\"Bram\",30,2\r\n\"Zo\xEB\",22,1\r\n\"Daan\",17,1\r\n\"Eva\",12,2\r\n"
    "\"Fien\",9,1\r\n\"Gijs\",6,2\r\n\"Hanne\",4,1\r\n\"Ilse\",3,1\r\n\"Joris\",1,2\r\n";

class ScoresScreenTest : public ::testing::Test {
protected:
    // game_ is already built when this body runs, so the scores are read from the file later. A
    // test that wants other contents writes them before openScores.
    ScoresScreenTest() { fixtures::writeFile(scoreFile(), kTenRecords); }
    std::filesystem::path scoreFile() const { return folder_.path() / "Data" / "scores1.dat"; }
    ~ScoresScreenTest() override
    {
        // screen_ is null if the screen has deleted itself, and delete then does nothing.
        // topLevelWidgets returns its list by value, so deleting a window inside the loop does not
        // disturb the iteration. All this happens before game_ is destroyed.
        delete screen_.data();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("frmEinde"))
                delete widget;
        }
    }

    static EndScreen* endScreen()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* end = qobject_cast<EndScreen*>(widget))
                return end;
        }
        return nullptr;
    }

    static void processDeferredDeletes()
    {
        // deleteLater only posts an event, and processEvents leaves such events alone, so they are
        // sent here by hand; nullptr stands for every receiver.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new top-10 screen of the game, loaded hidden.
    ScoresScreen& openScores()
    {
        // The fixture remembers only the latest screen; an earlier one must be gone before the
        // next call, or nothing here deletes it.
        screen_ = new ScoresScreen(game_);
        return *screen_;
    }

    fixtures::TempFolder folder_;
    testing::TestGame game_{folder_.path()};

private:
    QPointer<ScoresScreen> screen_;
};

TEST_F(ScoresScreenTest, LoadsHiddenAndShowsTheTenLinesOfTheFile)
{
    ScoresScreen& screen = openScores();

    EXPECT_TRUE(screen.isHidden());
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("  KWIBO  -  DE  TOP  10"));
    ASSERT_EQ(screen.lstScores->count(), 10);
    // A row is three characters for the number, 25 for the name, two blanks, the score padded to
    // six and the type. A name of four letters is followed by 21 blanks of padding; the score 41
    // is padded with four blanks, the score 1 with five.
    EXPECT_EQ(screen.lstScores->item(0)->text(), QStringLiteral("1. Anna") + QString(21, ' ') + "  41    1");
    EXPECT_EQ(screen.lstScores->item(2)->text(), QStringLiteral("3. Zoë") + QString(22, ' ') + "  22    1");
    EXPECT_EQ(screen.lstScores->item(9)->text(), QStringLiteral("10.Joris") + QString(20, ' ') + "  1     2");
}

TEST_F(ScoresScreenTest, AnOpenListFollowsTheGamesTable)
{
    ScoresScreen& screen = openScores();
    screen.show();

    // Another copy of the game has written a new best score since.
    fixtures::writeFile(scoreFile(), std::string("\"Kees\",50,2\r\n") + kTenRecords);
    game_.scores.LoadScores();
    EXPECT_EQ(screen.lstScores->item(0)->text(), QStringLiteral("1. Kees") + QString(21, ' ') + "  50    2");

    std::string name = "Lot";
    game_.scores.InsertScore(name, 45, 1);
    // 45 ranks below 50 and above 41, so the new entry is second and those after it move down. The
    // record with score 4 becomes tenth, and the one with 3 drops out.
    EXPECT_EQ(screen.lstScores->item(1)->text(), QStringLiteral("2. Lot") + QString(22, ' ') + "  45    1");
    EXPECT_EQ(screen.lstScores->item(9)->text(), QStringLiteral("10.Hanne") + QString(20, ' ') + "  4     1");
}

// A click at `point` of `widget`, given to its window as a mouse gives it, so
// that the window finds the widget that takes it.
void clickThroughTheWindow(QWidget& window, const QWidget* widget, QPoint point)
{
    // windowHandle needs a native window, so the window has to be shown first. mapTo turns the
    // widget's point into window coordinates.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(&window, point));
}

TEST_F(ScoresScreenTest, TheListShowsAllTenLinesInAFixedPitchFontAndTakesNoInput)
{
    ScoresScreen& screen = openScores();
    screen.show();
    QListWidget* list = screen.lstScores;

    EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(9))));
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());

    // In its own colours: dark blue text on light yellow.
    const QImage image = list->grab().toImage();
    EXPECT_EQ(image.pixelColor(list->width() - 10, list->height() / 2), QColor(255, 255, 192));
    bool darkBlueText = false;
    // Smoothed glyph edges have mixed colours, so one pixel of the exact text colour is enough.
    for (int y = 0; y < image.height() && !darkBlueText; ++y) {
        for (int x = 0; x < image.width() && !darkBlueText; ++x)
            darkBlueText = image.pixelColor(x, y) == QColor(0, 0, 192);
    }
    EXPECT_TRUE(darkBlueText);

    clickThroughTheWindow(screen, list->viewport(), list->visualItemRect(list->item(3)).center());
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->currentRow(), -1);
}

// A key pressed and released on the keyboard: it goes to the focused widget
// of the active window.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The cast picks the QWidget overload; a bare nullptr would fit the QWindow one as well.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

TEST_F(ScoresScreenTest, TabTakesAReaderToTheRowsThatNoKeyOrClickChanges)
{
    ScoresScreen& screen = openScores();
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    EXPECT_EQ(QApplication::focusWidget(), screen.cmdSluiten) << "the screen opens on its button";
    QListWidget* list = screen.lstScores;
    // Taken while the button has the focus; the later pictures of the list have to equal this one.
    const QImage shown = list->grab().toImage();

    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::List);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("De top 10"));
    // The list takes no input but must not be reported as disabled, or a reader could pass over it
    // or announce it as unavailable.
    EXPECT_FALSE(reader->state().disabled);
    EXPECT_TRUE(reader->state().focusable);
    EXPECT_TRUE(reader->state().focused);
    ASSERT_EQ(reader->childCount(), 10);
    for (int row = 0; row < 10; ++row) {
        QAccessibleInterface* line = reader->child(row);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->role(), QAccessible::ListItem) << row;
        EXPECT_EQ(line->text(QAccessible::Name), list->item(row)->text()) << row;
        EXPECT_FALSE(line->state().disabled) << row;
    }
    EXPECT_TRUE(reader->child(0)->state().focused) << "the reader starts on the first row";
    EXPECT_TRUE(list->grab().toImage() == shown) << "the focus shows nothing in the list";

    // The arrows take the reader from row to row; nothing shows it, and no
    // key selects or edits a row.
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    EXPECT_TRUE(reader->child(2)->state().focused);
    // In a plain list view these keys would select, edit, jump to the end, search by letter and
    // move up; here none may change a pixel.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_F2, Qt::Key_End, Qt::Key_A, Qt::Key_Up}) {
        type(key);
        EXPECT_TRUE(list->grab().toImage() == shown) << "after key " << key;
    }
    EXPECT_TRUE(list->selectedItems().isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), list);

    const QPoint line = list->visualItemRect(list->item(5)).center();
    clickThroughTheWindow(screen, list->viewport(), line);
    QTest::mouseDClick(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier, list->viewport()->mapTo(&screen, line));
    EXPECT_TRUE(list->grab().toImage() == shown) << "after a click and a double click on a row";
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), list) << "the clicks took the focus nowhere";

    // Switched off only for the picture. It is on again before setFocus below, as Qt gives no
    // focus to a disabled widget.
    screen.picDisabled->setEnabled(false);
    EXPECT_TRUE(list->grab().toImage() == shown) << "the look of the list that took no input at all";
    screen.picDisabled->setEnabled(true);

    // Enter on the list presses "Sluiten" as it does anywhere on the screen.
    list->setFocus();
    type(Qt::Key_Return);
    EXPECT_NE(endScreen(), nullptr);
}

TEST_F(ScoresScreenTest, SluitenEnterAndACloseRequestOpenTheEndScreenAndCloseTheTopTen)
{
    const struct {
        const char* way;
        std::function<void(ScoresScreen&)> leave;
    } ways[] = {
        {"Sluiten", [](ScoresScreen& screen) { screen.cmdSluiten->click(); }},
        {"Enter",
         [](ScoresScreen& screen) {
             // Sent straight to the screen rather than to its focused widget. sendEvent delivers
             // at once and does not take ownership, so the event may live on the stack.
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(&screen, &enter);
         }},
        {"close request", [](ScoresScreen& screen) { EXPECT_TRUE(screen.close()); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ScoresScreen& screen = openScores();
        const QPointer<ScoresScreen> watched(&screen);
        screen.show();
        w.leave(screen);

        EndScreen* end = endScreen();
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE(end->isVisible());
        EXPECT_TRUE(screen.isHidden());
        // The screen may be used only up to here: the deferred delete destroys it, and afterwards
        // only watched can be asked.
        processDeferredDeletes();
        EXPECT_TRUE(watched.isNull());
        // Otherwise endScreen could find this window again in the next round and hide a failure to
        // open one.
        delete end;
    }
}

// The left edge of each character of a row as the list lays it out: one line,
// left to right, in the list's font.
std::vector<qreal> characterLefts(const QListWidget& list, const QString& text)
{
    QTextLayout layout(text, list.font());
    QTextOption option;
    // Fixes the base direction; left to itself Qt would take it from the first strong letter of
    // the text.
    option.setTextDirection(list.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that no row wraps, so one line holds all characters and cursorToX is valid for
    // each index.
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> lefts;
    for (int i = 0; i < text.size(); ++i)
        lefts.push_back(line.cursorToX(i));
    return lefts;
}

TEST_F(ScoresScreenTest, RightToLeftNamesKeepTheRowLeftToRight)
{
    // Under the Unicode bidirectional rules digits that follow right-to-left letters are drawn to
    // the left of them, so a plain row would show score and type on the wrong side. The names
    // cover right-to-left letters alone, a mix with Latin, a digit inside the name and an override
    // character.
    const QString names[] = {
        QStringLiteral("שרה"),
        QStringLiteral("Anna שרה"),
        QStringLiteral("علي ٣"),
        QStringLiteral("\u202Eomed"),  // an override that is never closed
    };
    QString file;
    for (int i = 0; i < 4; ++i)
        file += QStringLiteral("\"%1\",%2,%3\r\n").arg(names[i]).arg(40 - i).arg(1 + i % 2);
    fixtures::writeFile(scoreFile(), file.toStdString());

    ScoresScreen& screen = openScores();
    screen.show();
    for (int row = 0; row < 4; ++row) {
        const QString text = screen.lstScores->item(row)->text();
        const QString score = QString::number(40 - row);
        // Looks for the score with its blanks on both sides, so that digits inside a name do not
        // match, then skips the two leading blanks. If nothing is found, -1 + 2 is 1 and the check
        // against nameAt fails.
        const int scoreAt = text.lastIndexOf(QStringLiteral("  ") + score + QStringLiteral("    ")) + 2;
        const int nameAt = text.indexOf(names[row]);
        // The row number fills positions 0 to 2, so the name starts at 3 or later; -1 for a name
        // not found fails too.
        ASSERT_GT(nameAt, 2) << row;
        ASSERT_GT(scoreAt, nameAt) << row;

        const std::vector<qreal> lefts = characterLefts(*screen.lstScores, text);
        for (int i = nameAt; i < nameAt + names[row].size(); ++i) {
            EXPECT_LT(lefts[i], lefts[scoreAt]) << "row " << row << ": name character " << i << " after the score";
            EXPECT_GT(lefts[i], lefts[0]) << "row " << row << ": name character " << i << " before the number";
        }
        EXPECT_LT(lefts[scoreAt], lefts[text.size() - 1]) << "row " << row << ": type before the score";
    }
    // A name that cannot reorder its row stays as it is.
    EXPECT_EQ(screen.lstScores->item(4)->text(), QStringLiteral("5. ") + QString(25, ' ') + "  0     0");
}

TEST_F(ScoresScreenTest, LongNamesLeaveTheScoresAndTypesInTheColumnsOfTheOtherRows)
{
    const QString names[] = {
        QStringLiteral("Annemarie Sophie van den Broeck"),  // 31 characters
        QStringLiteral("Zoë") + QString(252, QLatin1Char('x')),  // 255 characters
        QStringLiteral("Bram"),
    };
    QString file;
    for (int i = 0; i < 3; ++i)
        file += QStringLiteral("\"%1\",%2,%3\r\n").arg(names[i]).arg(40 - i).arg(1 + i % 2);
    fixtures::writeFile(scoreFile(), file.toStdString());

    ScoresScreen& screen = openScores();
    screen.show();
    QListWidget* list = screen.lstScores;
    // The name field has 25 places: the first 24 characters of the name and the ellipsis.
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("1. Annemarie Sophie van den…  40")));
    EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("2. Zoëxxx")));
    // Where the score and the type of each row begin, in the list's font.
    const auto columns = [list](int row) {
        const QString text = list->item(row)->text();
        // Takes the last two words of the row: "…  40    1" gives 40 and 1, whatever blanks the
        // name holds.
        const QRegularExpressionMatch scoreAndType =
            QRegularExpression(QStringLiteral("(\\S+) +(\\S+)$")).match(text);
        // A fatal ASSERT would not compile here, as it returns nothing from a lambda that has to
        // return a pair.
        EXPECT_TRUE(scoreAndType.hasMatch()) << text.toStdString();
        const std::vector<qreal> lefts = characterLefts(*list, text);
        return std::pair{lefts[scoreAndType.capturedStart(1)], lefts[scoreAndType.capturedStart(2)]};
    };
    // Also covers the seven rows without a record. Equality is exact, so a shortened name with its
    // ellipsis must be just as wide as 25 plain characters.
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(list->item(row)->text().toStdString());
        EXPECT_EQ(columns(row), columns(2)) << "the columns of Bram's row";
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(row)->text()),
                  list->visualItemRect(list->item(row)).width());
    }
}

TEST_F(ScoresScreenTest, NameTooWideIsShortenedOnScreenOnly)
{
    const std::string longName = "Annemarie" + std::string(191, 'x');
    const std::string file = "\"" + longName + "\",41,1\r\n\"Bram\",30,2\r\n";
    fixtures::writeFile(scoreFile(), file);

    ScoresScreen& screen = openScores();
    screen.show();
    QListWidget* list = screen.lstScores;
    const QString text = list->item(0)->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1. Annemarie"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("…  41    1"))) << text.toStdString();
    // The whole row, score and type included, lies inside the list.
    const QRect rowRect = list->visualItemRect(list->item(0));
    EXPECT_TRUE(list->viewport()->rect().contains(rowRect));
    EXPECT_LE(list->fontMetrics().horizontalAdvance(text), rowRect.width());
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("2. Bram") + QString(21, ' ') + "  30    2");

    // Only the row's text is shortened: the table keeps all 200 characters, and loading the scores
    // writes nothing different back to the file.
    EXPECT_EQ(game_.scores.table().entries[0].name, longName);
    EXPECT_EQ(fixtures::readFile(scoreFile()), file);
}

TEST_F(ScoresScreenTest, HugeScoresInTheFileKeepTheNameAndTypeOfTheirRows)
{
    // 2147483648 is one more than the largest 32-bit int, and 1e20 and 1e308 do not fit 64 bits
    // either. All three have to be shown as 2147483647 instead of wrapping round.
    fixtures::writeFile(scoreFile(), "\"Anna\",1e308,1\r\n\"Bram\",2147483648,2\r\n\"Cas\",1e20,1\r\n");

    ScoresScreen& screen = openScores();
    screen.show();
    QListWidget* list = screen.lstScores;
    // Ten digits overflow the six places of the score, yet four blanks still part it from the
    // type. Only start and end are compared, which leaves the number of blanks after the name
    // open.
    const struct { int row; QString start; QString end; } rows[] = {
        {0, QStringLiteral("1. Anna "), QStringLiteral("  2147483647    1")},
        {1, QStringLiteral("2. Bram "), QStringLiteral("  2147483647    2")},
        {2, QStringLiteral("3. Cas "), QStringLiteral("  2147483647    1")},
    };
    for (const auto& r : rows) {
        const QString text = list->item(r.row)->text();
        EXPECT_TRUE(text.startsWith(r.start)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(r.end)) << text.toStdString();
        EXPECT_LE(list->fontMetrics().horizontalAdvance(text), list->visualItemRect(list->item(r.row)).width())
            << text.toStdString();
    }
}

}  // namespace
}  // namespace kwibo
