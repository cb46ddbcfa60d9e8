// The end screen frmEinde: the player's name as plain text, the thank-you
// text a sentence a line, and the tick that ends the program as the only way out.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>

#include <filesystem>
#include <memory>
#include <string>

#include "screens/EndScreen.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "widgets/ImageBox.h"
#include "widgets/RectShape.h"

namespace kwibo {
namespace {

// Builds end screens from the shared game state and checks their labels, picture and timer. The
// label tests construct EndScreen directly with an end callback that does nothing, while the last
// test goes through showEndScreen and counts the calls to the game's endProgram. Sizes are
// compared with the font metrics of the label itself, so the checks hold for whatever font is in
// use.
class EndScreenTest : public ::testing::Test {
protected:
    // Replaces the ending of the program by a counter, so that a tick can be tested without
    // stopping the test run.
    EndScreenTest() { game_.endProgram = [this] { ++endCount_; }; }

    int endCount_ = 0;
    testing::TestGame game_{KWIBO_SOURCE_DIR "/assets"};
};

TEST_F(EndScreenTest, ShowsTheNameAsPlainTextInALabelThatFitsIt)
{
    const struct {
        QString playerName;
        QString shown;
    } cases[] = {
        {QStringLiteral("<b>Zoë</b> & Bram"), QStringLiteral("<b>Zoë</b> & Bram")},
        {QString(), QStringLiteral("vriendje")},
    };
    for (const auto& c : cases) {
        EndScreen screen(c.playerName, [] {}, game_.folders, game_.warnings);
        EXPECT_EQ(screen.lblNaam->text(), c.shown);
        // text() returns the markup unchanged in either format, so only this check shows that the
        // tags are not rendered.
        EXPECT_EQ(screen.lblNaam->textFormat(), Qt::PlainText);
        EXPECT_GE(screen.lblNaam->width(), screen.lblNaam->fontMetrics().horizontalAdvance(c.shown));
    }
}

TEST_F(EndScreenTest, ALongNameStaysInsideThePlayAreaOnTheLineOfBedankt)
{
    // The second name is 5 x 51 = 255 characters, too long for the line even in the smallest
    // letters allowed.
    const QString name31 = QStringLiteral("Annemarie Sophie van den Broeck");
    const QString name255 = QStringLiteral("Wiebe").repeated(51);
    const struct {
        QString name;
        QSize client;  // scale 1 and 2
        bool whole;    // the whole name fits, in smaller letters
    } cases[] = {
        {name31, {800, 560}, true},
        {name31, {1600, 1120}, true},
        {name255, {800, 560}, false},
        {name255, {1600, 1120}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.name.size()) + " characters at " + std::to_string(c.client.width()));
        EndScreen screen(c.name, [] {}, game_.folders, game_.warnings);
        screen.resize(c.client);
        screen.show();
        // Lets the resize and show events be handled before anything is measured.
        QCoreApplication::processEvents();

        const QLabel* name = screen.lblNaam;
        const QString shown = name->text();
        if (c.whole) {
            EXPECT_EQ(shown, c.name);
        } else {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            // Without its last character, the ellipsis, the shown text must be an unaltered
            // beginning of the name.
            EXPECT_TRUE(c.name.startsWith(shown.chopped(1))) << shown.toStdString();
        }
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(shown));
        EXPECT_LT(name->geometry().right(), screen.Line2->geometry().left()) << "past the play area's edge";
        EXPECT_GE(name->font().pixelSize(), screen.Label1->font().pixelSize()) << "smaller than the thank-you text";
        EXPECT_LE(name->font().pixelSize(), screen.Label2->font().pixelSize());
        // The label's top plus its ascent gives the height of the baseline. Smaller letters need a
        // lower top: with an ascent of 30 against 40, the name's label must start 10 pixels
        // further down. One pixel is left for rounding.
        const auto baseline = [](const QLabel* label) { return label->y() + label->fontMetrics().ascent(); };
        EXPECT_NEAR(baseline(name), baseline(screen.Label2), 1);
    }
}

TEST_F(EndScreenTest, TheThankYouTextShowsEachSentenceOnALineOfItsOwn)
{
    const QString thanks = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' '))
                           + QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' '))
                           + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
                           + QStringLiteral("tot een volgende keer !");
    EndScreen screen(QStringLiteral("Anna"), [] {}, game_.folders, game_.warnings);
    const QLabel* label = screen.Label1;
    const QString shown = label->text();
    // Each newline stands for exactly one blank, so of the 18 after the first sentence 17 remain
    // around the break.
    EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), thanks);

    const QStringList lines = shown.split(QLatin1Char('\n'));
    QStringList sentences;
    // The blanks left around the breaks are trimmed here, to compare the sentences alone.
    for (const QString& line : lines)
        sentences << line.trimmed();
    EXPECT_EQ(sentences, QStringList({QStringLiteral("Vond je het de moeite waard ?"), QStringLiteral("Fijn zo !"),
                                      QStringLiteral("Bedankt voor je moeite en ..."),
                                      QStringLiteral("tot een volgende keer !")}));
    // Every line fits the label with its blanks, and all four fit under each other.
    const QFontMetricsF metrics(label->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    // Four lines take three line spacings plus the height of one line.
    EXPECT_LE((lines.size() - 1) * metrics.lineSpacing() + metrics.height(), label->height());
    // With word wrap on, the label could break these lines a second time.
    EXPECT_FALSE(label->wordWrap());
}

TEST_F(EndScreenTest, LoadsTheTitlePictureRefusesCloseRequestsAndEndsTheProgramOnItsFirstTick)
{
    // The test owns the returned screen and deletes it at its end.
    std::unique_ptr<EndScreen> screen(showEndScreen(game_));

    // close() returns false when the window refuses the request; the screen must then still be
    // showing.
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isMaximized());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  KWIBO"));
    EXPECT_FALSE(screen->imgEinde->pixmap().isNull());
    EXPECT_TRUE(TestPeer::sourcePath(*screen->imgEinde).endsWith(QStringLiteral("/Beeld/kwibo.gif")));
    EXPECT_TRUE(screen->Timer1.isActive());
    EXPECT_EQ(screen->Timer1.interval(), 3500);
    // Neither showing the screen nor the refused close may have ended the program.
    EXPECT_EQ(endCount_, 0);

    // Called directly, so the test need not wait the 3500 ms of the timer.
    screen->on_Timer1_timeout();

    EXPECT_EQ(endCount_, 1);
}

}  // namespace
}  // namespace kwibo
