// The end screen frmEinde: the player's name as plain text and the tick that
// ends the program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include <filesystem>
#include <memory>

#include "screens/EndScreen.h"
#include "screens/Globals.h"
#include "base/ProgramFolder.h"
#include "screens/Services.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

class EndScreenTest : public ::testing::Test {
protected:
    EndScreenTest()
    {
        setProgramFolder(KWIBO_SOURCE_DIR "/assets");
        setProgramEnder([this] { ++endCount_; });
    }
    ~EndScreenTest() override
    {
        setProgramEnder([] { QCoreApplication::exit(0); });
        setProgramFolder(previousFolder_);
        PlayerName.clear();
    }

    int endCount_ = 0;

private:
    std::filesystem::path previousFolder_ = programFolder();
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
        PlayerName = c.playerName;
        EndScreen screen;
        EXPECT_EQ(screen.lblNaam->text(), c.shown);
        EXPECT_EQ(screen.lblNaam->textFormat(), Qt::PlainText);
        EXPECT_GE(screen.lblNaam->width(), screen.lblNaam->fontMetrics().horizontalAdvance(c.shown));
    }
}

TEST_F(EndScreenTest, LoadsTheTitlePictureAndEndsTheProgramOnItsFirstTick)
{
    std::unique_ptr<EndScreen> screen(showEndScreen());

    EXPECT_TRUE(screen->isMaximized());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  KWIBO"));
    EXPECT_FALSE(screen->imgEinde->pixmap().isNull());
    EXPECT_TRUE(screen->imgEinde->sourcePath().endsWith(QStringLiteral("/Beeld/kwibo.gif")));
    EXPECT_TRUE(screen->Timer1.isActive());
    EXPECT_EQ(screen->Timer1.interval(), 3500);
    EXPECT_EQ(endCount_, 0);

    screen->on_Timer1_timeout();

    EXPECT_EQ(endCount_, 1);
}

}  // namespace
}  // namespace kwibo
