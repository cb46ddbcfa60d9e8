// The end screen frmEinde: the player's name as plain text, the thank-you
// text a sentence a line, and the tick that ends the program as the only way out.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>

#include <filesystem>
#include <memory>

#include "screens/EndScreen.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

class EndScreenTest : public ::testing::Test {
protected:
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
        {QStringLiteral("<b>Zoë</b> & Bram de Grootvriendschappelijk"),
         QStringLiteral("<b>Zoë</b> & Bram de Grootvriendschappelijk")},
        {QString(), QStringLiteral("vriendje")},
    };
    for (const auto& c : cases) {
        EndScreen screen(c.playerName, [] {}, game_.folders, game_.warnings);
        EXPECT_EQ(screen.lblNaam->text(), c.shown);
        EXPECT_EQ(screen.lblNaam->textFormat(), Qt::PlainText);
        EXPECT_GE(screen.lblNaam->width(), screen.lblNaam->fontMetrics().horizontalAdvance(c.shown));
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
    EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), thanks);

    const QStringList lines = shown.split(QLatin1Char('\n'));
    QStringList sentences;
    for (const QString& line : lines)
        sentences << line.trimmed();
    EXPECT_EQ(sentences, QStringList({QStringLiteral("Vond je het de moeite waard ?"), QStringLiteral("Fijn zo !"),
                                      QStringLiteral("Bedankt voor je moeite en ..."),
                                      QStringLiteral("tot een volgende keer !")}));
    // Every line fits the label with its blanks, and all four fit under each other.
    const QFontMetricsF metrics(label->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    EXPECT_LE((lines.size() - 1) * metrics.lineSpacing() + metrics.height(), label->height());
    EXPECT_FALSE(label->wordWrap());
}

TEST_F(EndScreenTest, LoadsTheTitlePictureRefusesCloseRequestsAndEndsTheProgramOnItsFirstTick)
{
    std::unique_ptr<EndScreen> screen(showEndScreen(game_));

    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isMaximized());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  KWIBO"));
    EXPECT_FALSE(screen->imgEinde->pixmap().isNull());
    EXPECT_TRUE(TestPeer::sourcePath(*screen->imgEinde).endsWith(QStringLiteral("/Beeld/kwibo.gif")));
    EXPECT_TRUE(screen->Timer1.isActive());
    EXPECT_EQ(screen->Timer1.interval(), 3500);
    EXPECT_EQ(endCount_, 0);

    screen->on_Timer1_timeout();

    EXPECT_EQ(endCount_, 1);
}

}  // namespace
}  // namespace kwibo
