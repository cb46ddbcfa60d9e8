/*
 * Checks that the exercise screen scales its controls, fonts and pictures from an 800 by 560 play
 * area, and that a new layout leaves a running turn as it was. A parameterised fixture opens the
 * screen at several client sizes and compares it with values computed from scale-1 numbers. The
 * later tests resize an open screen, and the last one takes snapshots of the board in each phase
 * of a turn and expects them to stay equal through a resize. The fixtures seed the random source
 * before a screen is built, so that the draws repeat.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "game/Game.h"
#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "support/Controls.h"
#include "support/GameFolder.h"
#include "support/StandIns.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "widgets/ImageBox.h"
#include "widgets/OutlinedLabel.h"
#include "widgets/RectShape.h"
#include "widgets/Prompts.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;

// The expected scale is the smaller of width / 800 and height / 560; the origin is half of the
// room left over in the other direction.
struct SizeCase {
    const char* what;
    QSize client;
    QPoint origin;  // where the play area's top-left corner lies
    double scale;
};

class ScaleTest : public ::testing::TestWithParam<SizeCase> {
protected:
    // What the run shares between the screens of this test.
    testing::TestGame game_{KWIBO_SOURCE_DIR "/assets"};

    void SetUp() override { game_.random.source.useFixedSeed(3); }
    void TearDown() override { game_.random.source.useClock(); }

    // An exercise-1 screen shown with the given client size, as a window
    // manager gives it.
    std::unique_ptr<ExerciseScreen> shownAt(QSize client)
    {
        std::unique_ptr<ExerciseScreen> screen(createExerciseScreen(exerciseOne(), game_));
        screen->resize(client);
        screen->show();
        QApplication::processEvents();
        return screen;
    }

    template <class Control = QWidget>
    static Control* part(const std::unique_ptr<ExerciseScreen>& screen, const char* name, int index = -1)
    {
        return control<Control>(screen.get(), QString::fromLatin1(name), index);
    }
};

// Pixels at scale 1 (whole numbers of pixels in twips) times the scale, rounded.
QRect scaled(const QRect& atOne, double scale)
{
    // lround takes halves away from zero: 321 at scale 1.5 is 481.5 and becomes 482.
    auto px = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    return {px(atOne.x()), px(atOne.y()), px(atOne.width()), px(atOne.height())};
}

TEST_P(ScaleTest, ControlsSitAtTheirScaledPlacesInTheCentredPlayArea)
{
    const SizeCase c = GetParam();
    auto screen = shownAt(c.client);
    clickOn(part(screen, "cmdStarten"));
    // Calling the handler ends the memorising time at once and opens the answer frame, so the test
    // need not wait for tmrTijd.
    TestPeer::on_tmrTijd_timeout(*screen);

    const double s = c.scale;
    // Places at scale 1 in pixels; the answer frame's controls are placed in the frame.
    EXPECT_EQ(part(screen, "fraDier")->geometry(), scaled({16, 168, 321, 321}, s).translated(c.origin));
    EXPECT_EQ(part(screen, "imgDier", 1)->geometry(), scaled({232, 32, 69, 70}, s));
    EXPECT_EQ(part(screen, "lblScore")->geometry(), scaled({240, 248, 41, 41}, s));
    EXPECT_EQ(part(screen, "imgInfo")->geometry(), scaled({24, 504, 42, 42}, s).translated(c.origin));
    // Only the corner of each line is compared, not its length or thickness. 560 and 800 put the
    // lines on the bottom and right edges of the area.
    EXPECT_EQ(part(screen, "Line1")->geometry().topLeft(), scaled({0, 560, 0, 0}, s).topLeft() + c.origin);
    EXPECT_EQ(part(screen, "Line2")->geometry().topLeft(), scaled({800, 0, 0, 0}, s).topLeft() + c.origin);
    EXPECT_EQ(part(screen, "lblScore")->font().pixelSize(), std::lround(37 * s));
    EXPECT_EQ(part(screen, "fraDier")->font().pixelSize(), std::lround(21 * s));
}

TEST_P(ScaleTest, PicturesAreMadeForTheirShownSizeInDevicePixels)
{
    auto screen = shownAt(GetParam().client);
    clickOn(part(screen, "cmdStarten"));
    for (const char* name : {"img01", "imgInfo", "imgDierB0", "imgDier0"}) {
        auto* image = part<ImageBox>(screen, name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(image->pixmap().isNull());
        const double ratio = image->devicePixelRatioF();
        ::testing::Test::RecordProperty("devicePixelRatio", std::to_string(ratio));
        // size() counts logical pixels, the pixmap device pixels: at ratio 2 a picture shown at 42
        // by 42 needs 84 by 84, and must carry that ratio to be drawn at 42 again.
        EXPECT_EQ(image->pixmap().size(), image->size() * ratio);
        EXPECT_EQ(image->pixmap().devicePixelRatio(), ratio);
    }
}

// For 1600 by 840 the ratios are 2 and 1.5, so 1.5 applies; the area is 1200 wide and the spare
// 400 pixels leave 200 on each side. For 800 by 760 the scale stays 1 and the spare 200 leave 100
// above. The lambda names the tests, so each name must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaleTest,
                         ::testing::Values(SizeCase{"One", {800, 560}, {0, 0}, 1.0},
                                           SizeCase{"OneAndAHalf", {1200, 840}, {0, 0}, 1.5},
                                           SizeCase{"Two", {1600, 1120}, {0, 0}, 2.0},
                                           SizeCase{"WiderThanTheArea", {1600, 840}, {200, 0}, 1.5},
                                           SizeCase{"TallerThanTheArea", {800, 760}, {0, 100}, 1.0}),
                         [](const auto& info) { return std::string(info.param.what); });

using ScaleChangeTest = ScaleTest;

// Places are relative to each widget's own parent. Two lists can be compared entry by entry
// because findChildren walks the object tree in the same order for screens built alike.
std::vector<QRect> everyPlace(const ExerciseScreen& screen)
{
    std::vector<QRect> places;
    for (const QWidget* child : screen.findChildren<QWidget*>())
        places.push_back(child->geometry());
    return places;
}

// ScaleChangeTest is a second name for the fixture, so these tests run once instead of once per
// size. They have no parameter, and GetParam would fail in them.
TEST_F(ScaleChangeTest, AResizeAndBackLeavesEveryControlWhereAFreshScreenPutsIt)
{
    auto fresh = [this](QSize client) { return everyPlace(*shownAt(client)); };
    const std::vector<QRect> atOne = fresh({800, 560});
    const std::vector<QRect> atTwo = fresh({1600, 1120});
    // With equal lists the checks below would pass even for a screen that ignores a resize.
    ASSERT_NE(atOne, atTwo);

    auto screen = shownAt({800, 560});
    screen->resize(1600, 1120);
    EXPECT_EQ(everyPlace(*screen), atTwo);
    screen->resize(800, 560);
    EXPECT_EQ(everyPlace(*screen), atOne);
}

TEST_F(ScaleChangeTest, AWindowBelowHalfTheAreaKeepsHalfScaleFromTheTopLeft)
{
    // 300 / 800 and 200 / 560 are both below 0.5, but the scale stops there. The area is then 400
    // by 280, larger than the window; centring would give x = (300 - 400) / 2 = -50, so the origin
    // is held at 0.
    auto screen = shownAt({300, 200});
    EXPECT_EQ(part(screen, "img01")->geometry(), QRect(0, 0, 401, 280));
    EXPECT_EQ(part(screen, "imgInfo")->geometry(), QRect(12, 252, 21, 21));
    EXPECT_EQ(part(screen, "lblScore")->font().pixelSize(), 19);
    screen->resize(10, 10);
    EXPECT_EQ(part(screen, "img01")->geometry(), QRect(0, 0, 401, 280));
}

TEST_F(ScaleChangeTest, ARelayoutWhileATurnRunsNeitherStopsNorRestartsIt)
{
    auto screen = shownAt({800, 560});
    clickOn(part(screen, "cmdStarten"));
    auto* memorising = part<QTimer>(screen, "tmrTijd");
    ASSERT_TRUE(memorising->isActive());
    const std::vector<int> drawn = TestPeer::turn(*screen).drawnNumbers();
    QTest::qWait(50);
    // Measured after 50 ms, so a timer started again would be back near its full interval and show
    // more time left than this.
    const int left = memorising->remainingTime();

    screen->resize(1600, 1120);
    QApplication::processEvents();

    EXPECT_TRUE(memorising->isActive());
    EXPECT_LE(memorising->remainingTime(), left) << "the memorising time started again";
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
    EXPECT_EQ(TestPeer::turn(*screen).drawnNumbers(), drawn);
    auto* scene = part<ImageBox>(screen, "imgDierB0");
    EXPECT_EQ(scene->pixmap().size(), scene->size() * scene->devicePixelRatioF())
        << "the turn's pictures are made again for their new size";
}

TEST_F(ScaleChangeTest, TheHintIsOutlinedAndBoxTextGrowsWithTheScaleButNeverShrinks)
{
    auto screen = shownAt({1600, 1120});
    auto* hint = part<OutlinedLabel>(screen, "lblStarten");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->outlineWidth(), 2);
    // 9 pt is 12 pixels at 96 dots per inch: 24 at scale 2, but still 12 instead of 6 at scale
    // 0.5.
    EXPECT_EQ(boxFont(2.0).pixelSize(), 24) << "9 pt at scale 2";
    EXPECT_EQ(boxFont(0.5).pixelSize(), 12) << "9 pt at scale 1";
}

// --- a relayout in every phase of a turn -----------------------------------------------

// What a child sees of a turn: which scene places show a picture, the answer
// frame, the picks and the check's marks.
struct Board {
    std::vector<bool> sceneShowsAnimal;
    bool frameOpen = false;
    std::vector<bool> picked;
    std::vector<QRgb> marks;  // 0 where no mark shows

    bool operator==(const Board&) const = default;
};

Board boardOf(const ExerciseScreen& screen)
{
    Board board;
    // isHidden tells the control's own state, whatever its parent's, so a control in a closed
    // frame is still recorded by its own flag.
    board.frameOpen = !control<QWidget>(&screen, QStringLiteral("fraDier"))->isHidden();
    for (int i = 0; i < TestPeer::config(screen).animalCount; ++i) {
        auto* scene = control<ImageBox>(&screen, QStringLiteral("imgDierB"), i);
        board.sceneShowsAnimal.push_back(!scene->isHidden() && !scene->pixmap().isNull());
        board.picked.push_back(control<ImageBox>(&screen, QStringLiteral("imgDier"), i)->hasBorder());
        auto* mark = control<RectShape>(&screen, QStringLiteral("shpDier"), i);
        // rgb() is fully opaque, so even a black mark reads 0xff000000 and is never taken for 0.
        board.marks.push_back(mark->isHidden() ? 0 : mark->borderColor().rgb());
    }
    return board;
}

// Makes the window twice as large and back, as a child who maximises it does,
// and records the board at each size.
std::vector<Board> boardsThroughAResize(ExerciseScreen& screen)
{
    // The first entry is the board before any resize, so callers get three boards and can compare
    // against the starting one.
    std::vector<Board> boards{boardOf(screen)};
    for (QSize client : {QSize(1600, 1120), QSize(800, 560)}) {
        screen.resize(client);
        QApplication::processEvents();
        boards.push_back(boardOf(screen));
    }
    return boards;
}

class RelayoutTest : public ::testing::Test {
protected:
    fixtures::GameFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    RelayoutTest() { game_.random.source.useFixedSeed(3); }
    // The body runs before the members are destroyed, so the top-10 window goes while game_ and
    // its folder still exist.
    ~RelayoutTest() override { delete testing::openWindow<ScoresScreen>("frmScores1"); }
};

TEST_F(RelayoutTest, AResizeRedrawsWhatThePhaseShowsAndNothingMore)
{
    for (const ExerciseConfig* config : {&exerciseOne(), &exerciseTwo()}) {
        SCOPED_TRACE(config->objectName);
        const int n = config->animalCount;
        std::unique_ptr<ExerciseScreen> screen(createExerciseScreen(*config, game_));
        screen->resize(800, 560);
        screen->show();
        QApplication::processEvents();

        // Waiting for "Starten": no scene, no frame.
        for (const Board& board : boardsThroughAResize(*screen)) {
            EXPECT_EQ(board.sceneShowsAnimal, std::vector<bool>(n, false)) << "waiting";
            EXPECT_FALSE(board.frameOpen);
        }

        // Showing: the shown animals stay, and only they.
        clickOn(control<QWidget>(screen.get(), QStringLiteral("cmdStarten")));
        const Board showing = boardOf(*screen);
        // Without some pictures in the scene, equal boards would not show that a resize keeps
        // them.
        ASSERT_GE(std::count(showing.sceneShowsAnimal.begin(), showing.sceneShowsAnimal.end(), true), 2);
        for (const Board& board : boardsThroughAResize(*screen))
            EXPECT_EQ(board, showing) << "showing";

        // Answering with a pick: the scene stays empty, the pick stays marked.
        TestPeer::on_tmrTijd_timeout(*screen);
        // The solution's first number serves as the index of the picture to click, so the pick is
        // a right one.
        clickOn(control<QWidget>(screen.get(), QStringLiteral("imgDier"), TestPeer::turn(*screen).solution()[0]));
        const Board answering = boardOf(*screen);
        ASSERT_EQ(answering.sceneShowsAnimal, std::vector<bool>(n, false));
        ASSERT_TRUE(answering.frameOpen);
        for (const Board& board : boardsThroughAResize(*screen))
            EXPECT_EQ(board, answering) << "answering";

        // Judged, while the result box is open: the marks stay, the scene stays empty.
        std::vector<Board> judged;
        // Queued before the click, because the click on cmdControleer returns only once the result
        // box is closed. The zero timer fires in the box's own event loop, resizes the screen
        // behind it and then presses Return; without that key the test would hang.
        QTimer::singleShot(0, [&] {
            judged = boardsThroughAResize(*screen);
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        clickOn(control<QWidget>(screen.get(), QStringLiteral("cmdControleer")));
        // Three boards prove that the queued function ran, and judged[0] may be read.
        ASSERT_EQ(judged.size(), 3u);
        EXPECT_NE(std::count(judged[0].marks.begin(), judged[0].marks.end(), QRgb(0)), n) << "the check marked the pick";
        EXPECT_EQ(judged[0].sceneShowsAnimal, std::vector<bool>(n, false));
        for (const Board& board : judged)
            EXPECT_EQ(board, judged[0]) << "judged";
    }
}

}  // namespace
}  // namespace kwibo
