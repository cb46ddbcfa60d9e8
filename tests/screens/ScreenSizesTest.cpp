// The screens around the game at the client sizes that maximised windows get
// on common displays (4:3, 5:4, wide and 4K) and at scale 2: every control
// lies in its window and shows all of its text, the top-10 list shows its ten
// rows without a scroll bar, and the help screen keeps its place and pace.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>
#include <memory>
#include <string>

#include "support/TestGame.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "rules/PlayerName.h"
#include "screens/AboutScreen.h"
#include "screens/EndScreen.h"
#include "screens/HelpScreen.h"
#include "screens/ScoresScreen.h"
#include "widgets/FrameSurface.h"
#include "widgets/TwipsLayout.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

struct ClientCase {
    const char* what;
    QSize client;
};

// The suites below run each of their tests once per row. Where a height is less than the one in
// the row's name, it is 24 pixels less: 1080 gives 1056.
const ClientCase kClients[] = {
    {"Xga1024x768", {1024, 768}},       {"Sxga1280x1024", {1280, 1000}}, {"Wxga1366x768", {1366, 744}},
    {"FullHd1920x1080", {1920, 1056}},  {"Uhd3840x2160", {3840, 2136}},  {"ScaleTwo", {1600, 1120}},
};

// Googletest accepts only letters, digits and underscores in these names and wants each one unique
// within a suite, so a new row's text must keep to that.
std::string caseName(const ::testing::TestParamInfo<ClientCase>& info)
{
    return info.param.what;
}

// Every visible control lies in the window, and every label is as large as its text needs.
void expectAllContentShown(const QWidget& window)
{
    // The search is recursive, so controls nested in other controls are checked too.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // The play area's edge lines lie just outside it, by design of the forms.
        if (!control->isVisibleTo(&window) || control->objectName().startsWith(QLatin1String("Line")))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        // A nested control's own position is relative to its parent, so its corner is mapped to
        // the window before the two are compared.
        const QRect place(control->mapTo(&window, QPoint()), control->size());
        EXPECT_TRUE(window.rect().contains(place)) << "sticks out of the window";
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // A wrapping label is measured at the width it has now, so only its height can fall
            // short; any other label is measured by its size hint in both directions.
            const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                   : label->sizeHint();
            EXPECT_LE(needed.height(), label->height()) << "a line of the text is cut";
            if (!label->wordWrap()) {
                EXPECT_LE(needed.width(), label->width() + 1) << "the text is cut at the side";
            }
        }
    }
}

class ScreenSizesTest : public ::testing::TestWithParam<ClientCase> {};

TEST_P(ScreenSizesTest, TheThankYouScreenShowsAllOfItsText)
{
    const RuntimeFolders folders(KWIBO_SOURCE_DIR "/assets");
    Warnings warnings;
    std::unique_ptr<EndScreen> screen(new EndScreen(QStringLiteral("Anna"), [] {}, folders, warnings));
    // Stopped before any events are processed, so that a timeout cannot run while the screen is
    // being measured.
    screen->Timer1.stop();
    screen->resize(GetParam().client);
    screen->show();
    // Delivers the pending show, resize and layout events; before that the controls may not have
    // their final geometry.
    QApplication::processEvents();
    expectAllContentShown(*screen);
    EXPECT_TRUE(screen->Label1->text().endsWith(QStringLiteral("tot een volgende keer !")));
}

TEST_P(ScreenSizesTest, TheAboutScreenShowsAllOfItsContent)
{
    QWidget exercise;
    auto* about = new AboutScreen(&exercise, [](const QUrl&) {});
    // Declared after exercise and therefore destroyed before it, so the screen goes while the
    // widget it was given still exists.
    std::unique_ptr<QWidget> owner(about);
    about->resize(GetParam().client);
    about->show();
    QApplication::processEvents();
    expectAllContentShown(*about);
    EXPECT_FALSE(about->Text2->horizontalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Clients, ScreenSizesTest, ::testing::ValuesIn(kClients), caseName);

class TopTenSizesTest : public ::testing::TestWithParam<ClientCase> {
protected:
    void SetUp() override
    {
        // Ten entries, as many as the test expects in the list. They must be on disk before the
        // test body creates the ScoresScreen.
        fixtures::writeFile(folder_.path() / "Data" / "scores1.dat",
                            "\"Anna\",41,1\r\n\"Bram\",30,2\r\n\"Cas\",22,1\r\n\"Daan\",17,1\r\n\"Eva\",12,2\r\n"
                            "\"Fien\",9,1\r\n\"Gijs\",6,2\r\n\"Hanne\",4,1\r\n\"Ilse\",3,1\r\n\"Joris\",1,2\r\n");
    }
    // Runs even when an ASSERT has left the test body early, and before game_ and folder_ are
    // destroyed.
    void TearDown() override { delete testing::openWindow<ScoresScreen>("frmScores1"); }

    fixtures::TempFolder folder_;
    // Must stay below folder_, whose path its initialiser reads.
    testing::TestGame game_{folder_.path()};
};

TEST_P(TopTenSizesTest, ShowsItsTenRowsWithoutAScrollBarAtTheExerciseScale)
{
    QWidget opener;
    opener.resize(GetParam().client);
    const double s = TwipsLayout::scaleFor(GetParam().client);
    // Not deleted here: TearDown finds the window by its name and deletes it.
    ScoresScreen& scores = *new ScoresScreen(game_);
    scores.showOver(opener, s);
    QApplication::processEvents();

    EXPECT_EQ(scores.size(), QSize(twips(6435, s), twips(4305, s)));
    QListWidget* list = scores.lstScores;
    // An ASSERT, because item(9) below would be null in a shorter list.
    ASSERT_EQ(list->count(), 10);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // Both sides count pixel rows from 0 within the viewport: in one 200 pixels high the last
    // visible row is 199.
    EXPECT_LE(list->visualItemRect(list->item(9)).bottom(), list->viewport()->height() - 1) << "the tenth row is cut";
    // The lower bound is 80 percent of 16 pixels times the scale: 13 at scale 1 (12.8 rounded) and
    // 26 at scale 2 (25.6 rounded).
    EXPECT_GE(list->font().pixelSize(), std::lround(16 * s * 0.8)) << "the rows shrank far below 12 pt";
    expectAllContentShown(scores);
}

INSTANTIATE_TEST_SUITE_P(Clients, TopTenSizesTest, ::testing::ValuesIn(kClients), caseName);

class HelpSizesTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { fixtures::writeFile(folder_.path() / "Data" / "Help.txt", "KWIBO\r\n"); }
    void TearDown() override
    {
        closeHelpScreens();
        // Deletions put off with deleteLater normally wait for an event loop, which the test does
        // not run. Sending them now removes such objects while folders_ and warnings_ still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The topmost row of the shown frame with a light pixel: the top of the white line's text.
    static int topOfText(const HelpScreen& help)
    {
        const QImage frame = TestPeer::picEinde(help).frame().toImage();
        // Rows are scanned from the top down, so the first light pixel found lies in the topmost
        // row that has one.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixelColor(x, y).red() > 128)
                    return y;
        // No light pixel at all, for instance when the text has left the frame.
        return -1;
    }

    fixtures::TempFolder folder_;
    const RuntimeFolders folders_{folder_.path()};
    Warnings warnings_;
};

TEST_P(HelpSizesTest, SitsAtItsScaledPlaceAndRisesAsManyFormLinesASecondAsAtScaleOne)
{
    const double s = GetParam();
    const QPoint playArea(100, 50);
    HelpScreen* help = openHelpScreen(folders_, warnings_, nullptr, s, playArea);
    HelpScreen* atOne = openHelpScreen(folders_, warnings_, nullptr, 1.0, playArea);
    // Only the offset within the play area grows with the scale; the play area's own corner is
    // added unscaled.
    EXPECT_EQ(help->pos(), playArea + QPoint(twips(3000, s), twips(2400, s)));
    EXPECT_EQ(help->size(), QSize(twips(8415, s), twips(4920, s)));

    // Four seconds of ticks: the line, still white, has risen by the same share of the frame.
    for (int tick = 0; tick < 40; ++tick) {
        // Calling the handler directly gives both screens exactly the same number of ticks,
        // without waiting for real time to pass.
        TestPeer::on_tmrVeld_timeout(*help);
        TestPeer::on_tmrVeld_timeout(*atOne);
    }
    const int top = topOfText(*help);
    const int topAtOne = topOfText(*atOne);
    // Two frames without text would give -1 and -1, which the comparison below would accept as
    // close enough.
    ASSERT_GE(topAtOne, 0);
    // The tolerance is two pixels of scale one, enlarged with the frame: a top of 60 at scale one
    // allows 87 to 93 at scale 1.5.
    EXPECT_NEAR(top, topAtOne * s, 2 * s);
}

// The names are spelled out because a test name may not contain a dot. Any value but 2.0 gets the
// second name, so a third scale needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Scales, HelpSizesTest, ::testing::Values(1.5, 2.0),
                         [](const auto& info) { return info.param == 2.0 ? "Two" : "OneAndAHalf"; });

}  // namespace
}  // namespace kwibo
