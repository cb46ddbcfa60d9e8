/*
 * Checks how the two exercise screens look and behave right after loading: hidden and visible
 * controls, window title, background choice, places, colours and stacking order. Most tests open a
 * screen through the fixture's load(), find its controls by name with part(), then read their
 * state back. Input goes in through clickOn() or by calling a timer's slot through TestPeer, so no
 * test has to wait for real time to pass. A fixed seed makes the random choices repeat from run to
 * run, and the screens within a test share one TestGame.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <set>
#include <string>

#include "base/RandomSource.h"
#include "game/Game.h"
#include "screens/ExerciseScreen.h"
#include "support/TestGame.h"
#include "support/Controls.h"
#include "support/TestPeer.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/RectShape.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::part;


QTimer* timer(const std::unique_ptr<ExerciseScreen>& screen, const char* name)
{
    return part<QTimer>(screen, name);
}

// Each test gets a new fixture object and so its own game_. Screens are locals of the test body,
// so they are destroyed before the game_ they were created with. KWIBO_SOURCE_DIR must expand to a
// string literal, as it is joined to "/assets" at compile time.
class ExerciseScreenTest : public ::testing::Test {
protected:
    // What the run shares between the screens of this test.
    testing::TestGame game_{KWIBO_SOURCE_DIR "/assets"};

    void SetUp() override { game_.random.source.useFixedSeed(7); }
    void TearDown() override { game_.random.source.useClock(); }

    // Passes ownership of the new screen to the caller. It must run after SetUp() has fixed the
    // seed, because loading draws a random background.
    std::unique_ptr<ExerciseScreen> load(const ExerciseConfig& config)
    {
        return std::unique_ptr<ExerciseScreen>(createExerciseScreen(config, game_));
    }
};

TEST_F(ExerciseScreenTest, LoadShowsScoreZeroAndHidesTheTurn)
{
    // A braced list cannot hold references, so the loop goes over the addresses of the two
    // configs.
    for (const ExerciseConfig* config : {&exerciseOne(), &exerciseTwo()}) {
        auto screen = load(*config);
        SCOPED_TRACE(screen->objectName().toStdString());
        EXPECT_EQ(part<QLabel>(screen, "lblScore")->text(), QStringLiteral("0"));
        // isHidden() reads the control's own flag. isVisible() would be false for any child of a
        // screen that is not on display, whatever that flag says.
        EXPECT_TRUE(part(screen, "fraDier")->isHidden());
        for (int i = 0; i < config->animalCount; ++i)
            EXPECT_TRUE(part(screen, "imgDierB", i)->isHidden());
        EXPECT_FALSE(part(screen, "cmdStarten")->isHidden());
        EXPECT_FALSE(part(screen, "lblStarten")->isHidden());
        EXPECT_TRUE(part(screen, "fraMuziek")->isHidden());
        EXPECT_TRUE(part(screen, "fraInstellen3")->isHidden());
        // findChild() returns null when no child has the name. That is the expected result on the
        // screen without this picture, so the null check is part of the test.
        auto* img02 = screen->findChild<ImageBox*>(QStringLiteral("img02"));
        EXPECT_EQ(img02 != nullptr, config->exerciseType == 1);
        if (img02) {
            EXPECT_TRUE(img02->isHidden());
            EXPECT_TRUE(TestPeer::sourcePath(*img02).endsWith(QStringLiteral("/Beeld/kwibo.gif")));
        }
        EXPECT_TRUE(timer(screen, "tmrTitel")->isActive());
        EXPECT_FALSE(timer(screen, "tmrTijd")->isActive());
        EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::WaitingForStart);
    }
}

TEST_F(ExerciseScreenTest, TitleRotatesBackAfterAsManyTicksAsCharacters)
{
    auto screen = load(exerciseOne());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("   KWIBO  1"));
    // The first title is the bare 11 characters; the 30 spaces join it only at the first tick. One
    // full round therefore takes 30 + 11 = 41 ticks.
    const QString start = QString(30, QLatin1Char(' ')) + QStringLiteral("   KWIBO  1");

    TestPeer::on_tmrTitel_timeout(*screen);
    EXPECT_EQ(screen->windowTitle(), start.mid(1) + start.left(1));
    // One tick has already run, and this loop adds 40 more. The title is compared before each of
    // them, so a text that came round early, after 1 to 40 ticks, would fail.
    for (int tick = 1; tick < 41; ++tick) {
        EXPECT_NE(screen->windowTitle(), start) << "tick " << tick;
        TestPeer::on_tmrTitel_timeout(*screen);
    }
    EXPECT_EQ(screen->windowTitle(), start);
}

TEST_F(ExerciseScreenTest, EveryBackgroundOfItsExerciseComesUp)
{
    struct Case {
        const ExerciseConfig* config;
        std::set<QString> expected;
    };
    const Case cases[] = {
        {&exerciseOne(), {"rif1.jpg", "rif2.jpg", "rif3.jpg", "rif4.jpg", "rif5.jpg", "rif6.jpg", "rif7.jpg"}},
        {&exerciseTwo(), {"savanne1.jpg", "savanne2.jpg"}},
    };
    for (const Case& c : cases) {
        auto screen = load(*c.config);
        std::set<QString> seen;
        // Closing the settings panel runs the load sequence again.
        for (int load = 0; load < 100; ++load) {
            clickOn(part(screen, "imgInstellen"));
            clickOn(part(screen, "cmdInstellen"));
            seen.insert(TestPeer::sourcePath(*part<ImageBox>(screen, "img01")).section(QLatin1Char('/'), -1));
        }
        // Comparing whole sets catches both a picture that did not come up and one that belongs to
        // the other exercise.
        EXPECT_EQ(seen, c.expected);
    }
}

// The exercise type each screen records is tested with the check.
TEST_F(ExerciseScreenTest, ExerciseTwoLoadsWhileOneStaysLoaded)
{
    // Both screens stay alive until the end, and the names are read only after the second has
    // loaded, so a load that disturbed the first screen would show.
    auto one = load(exerciseOne());
    auto two = load(exerciseTwo());
    EXPECT_EQ(one->objectName(), QStringLiteral("frmKwibo"));
    EXPECT_EQ(two->objectName(), QStringLiteral("frmKwibo2"));
}

TEST_F(ExerciseScreenTest, ClosingTheSettingsPanelClearsTheBoardAndTheScore)
{
    auto screen = load(exerciseTwo());
    clickOn(part(screen, "cmdStarten"));
    // Ends the memorising time at once. Clicks on the grid count only in the answering phase, so
    // the picks below depend on this call.
    TestPeer::on_tmrTijd_timeout(*screen);
    const int shown = TestPeer::turn(*screen).solution()[0];
    clickOn(part(screen, "imgDier", shown));
    // Picks a second, different picture; the remainder keeps the index within the seven, so 6 is
    // followed by 0.
    clickOn(part(screen, "imgDier", (shown + 1) % 7));
    // Proves that the board was marked before it is cleared. Without this, the checks below would
    // also pass if the clicks had done nothing.
    ASSERT_TRUE(part<ImageBox>(screen, "imgDier", shown)->hasBorder());

    clickOn(part(screen, "imgInstellen"));
    clickOn(part(screen, "cmdInstellen"));

    EXPECT_TRUE(part(screen, "fraDier")->isHidden());
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(part(screen, "shpDier", i)->isHidden());
        EXPECT_EQ(part<RectShape>(screen, "shpDier", i)->borderColor(), QColor(Qt::white));
        EXPECT_FALSE(part<ImageBox>(screen, "imgDier", i)->hasBorder());
        EXPECT_TRUE(part(screen, "imgDierB", i)->isHidden());
    }
    EXPECT_TRUE(TestPeer::turn(*screen).answers().empty()) << "every pick box is empty";
    EXPECT_EQ(part<QLabel>(screen, "lblScore")->text(), QStringLiteral("0"));
}

// Places in pixels are the twips of the form divided by 15.
TEST_F(ExerciseScreenTest, ControlsSitAtTheirPlaces)
{
    struct Case {
        const ExerciseConfig* config;
        const char* name;
        QRect place;
    };
    const Case cases[] = {
        {&exerciseOne(), "img01", QRect(0, 0, 801, 559)},
        {&exerciseOne(), "cmdStarten", QRect(112, 56, 105, 49)},
        {&exerciseOne(), "fraDier", QRect(16, 168, 321, 321)},
        {&exerciseTwo(), "fraDier", QRect(16, 240, 321, 249)},
        {&exerciseOne(), "imgDier1", QRect(232, 32, 69, 70)},
        {&exerciseTwo(), "imgDier1", QRect(88, 104, 69, 70)},
        {&exerciseOne(), "shpDier8", QRect(16, 176, 69, 70)},
        {&exerciseOne(), "imgDierB0", QRect(664, 200, 133, 126)},
        {&exerciseTwo(), "imgDierB6", QRect(568, 416, 133, 126)},
        {&exerciseOne(), "prgBar1", QRect(88, 192, 225, 33)},
        {&exerciseOne(), "imgInfo", QRect(24, 504, 42, 42)},
        {&exerciseTwo(), "imgSluiten", QRect(216, 504, 42, 42)},
        {&exerciseOne(), "shp1", QRect(16, 496, 297, 57)},
        {&exerciseTwo(), "shp1", QRect(16, 496, 249, 57)},
        {&exerciseOne(), "fraMuziek", QRect(16, 256, 153, 233)},
        {&exerciseOne(), "fraInstellen3", QRect(104, 392, 209, 97)},
        {&exerciseOne(), "cmdMuziekKeuze", QRect(48, 200, 57, 25)},
    };
    // Each row gets a newly loaded screen. geometry() is relative to the parent widget, so the
    // places of grid pictures count from the corner of fraDier, not of the screen.
    for (const Case& c : cases) {
        auto screen = load(*c.config);
        auto* control = screen->findChild<QWidget*>(QString::fromLatin1(c.name));
        // Stops the test here, since the next line would go through a null pointer.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.config->objectName << " " << c.name;
    }
}

TEST_F(ExerciseScreenTest, ColoursFontsAndTooltipsFollowTheForm)
{
    auto screen = load(exerciseOne());
    auto* lblStarten = part(screen, "lblStarten");
    auto* lblScore = part(screen, "lblScore");
    EXPECT_EQ(lblStarten->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(lblStarten->font().pixelSize(), 27);
    EXPECT_TRUE(lblStarten->font().bold());
    EXPECT_EQ(lblScore->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(lblScore->font().pixelSize(), 37);
    EXPECT_EQ(part(screen, "cmdStarten")->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_EQ(part<CaptionFrame>(screen, "fraDier")->background(), QColor(255, 224, 192));
    EXPECT_EQ(part<CaptionFrame>(screen, "fraDier")->caption(), QStringLiteral("klik op de dieren die je zag "));
    // The first screen stays loaded, so the checks after this also show that it keeps its own
    // tooltips beside the second one.
    auto two = load(exerciseTwo());
    EXPECT_EQ(part<CaptionFrame>(two, "fraDier")->background(), QColor(192, 255, 255));
    EXPECT_EQ(part(screen, "imgMuziek2")->toolTip(), QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    EXPECT_EQ(part(screen, "imgInfo")->toolTip(), QStringLiteral("Over LUMOKI"));
    EXPECT_EQ(two->findChild<QWidget*>(QStringLiteral("imgInfo")), nullptr);
}

TEST_F(ExerciseScreenTest, HigherScenePicturesLieOnTopAndMarksOverTheGrid)
{
    auto screen = load(exerciseOne());
    // Qt paints sibling widgets in the order of the children list, so a higher index lies on top
    // where two overlap.
    const auto& siblings = screen->children();
    EXPECT_LT(siblings.indexOf(part(screen, "img01")), siblings.indexOf(part(screen, "img02")));
    EXPECT_LT(siblings.indexOf(part(screen, "img02")), siblings.indexOf(part(screen, "imgDierB", 0)));
    EXPECT_LT(siblings.indexOf(part(screen, "imgDierB", 3)), siblings.indexOf(part(screen, "imgDierB", 8)));
    EXPECT_LT(siblings.indexOf(part(screen, "imgDierB", 8)), siblings.indexOf(part(screen, "fraDier")));
    // The grid pictures and their marks are children of fraDier, so their order has to be read
    // from its list and not from the screen's.
    const auto& inFrame = part(screen, "fraDier")->children();
    EXPECT_LT(inFrame.indexOf(part(screen, "imgDier", 4)), inFrame.indexOf(part(screen, "shpDier", 4)));
}

// Uses a plain TEST with its own TestGame, which is given no assets folder. game_ is declared
// first so that it outlives the screen.
TEST(FormPictures, ToolbarIconsAndHandPointerAreCompiledIn)
{
    testing::TestGame game_;
    auto screen = std::unique_ptr<ExerciseScreen>(createExerciseScreen(exerciseOne(), game_));
    for (const char* name : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"})
        EXPECT_FALSE(part<ImageBox>(screen, name)->pixmap().isNull()) << name;
    EXPECT_FALSE(part<ImageBox>(screen, "curHand")->pixmap().isNull());
    EXPECT_TRUE(part(screen, "curHand")->isHidden());
    // BitmapCursor is the shape Qt reports for a pointer made from a picture. The hot spot puts
    // the click 12 pixels from the left, on the picture's top row.
    EXPECT_EQ(part(screen, "imgDier", 0)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(part(screen, "imgDier", 0)->cursor().hotSpot(), QPoint(12, 0));
}

}  // namespace
}  // namespace kwibo
