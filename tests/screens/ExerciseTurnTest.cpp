// A turn on both exercise screens, played with the mouse and the keyboard:
// starting it, loading the drawn animals into the grid and the scene, showing
// some of them, the end of the memorising time and the picks.
// Runs on a fixture program folder whose animal pictures are one-pixel GIFs,
// each in a colour of its own, so a picture tells which file it came from.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/TestGame.h"
#include "support/Controls.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "base/RandomSource.h"
#include "game/Game.h"
#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/PausableTimer.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;

QRgb animalColor(const std::string& prefix, int number)
{
    return qRgb(20 * number + 10, prefix == "dier" ? 60 : 180, 120);
}

// A 1 x 1 GIF whose only pixel has the given colour.
std::string onePixelGif(QRgb color)
{
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,
        static_cast<unsigned char>(qRed(color)), static_cast<unsigned char>(qGreen(color)),
        static_cast<unsigned char>(qBlue(color)), 0, 0, 0,
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,
        0x02, 0x02, 0x44, 0x01, 0x00, 0x3B,
    };
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

struct Exercise {
    const char* name;
    const ExerciseConfig& (*config)();
    std::string prefix;
    int animals;
};

const Exercise kExerciseOne{"One", exerciseOne, "dier", 9};
const Exercise kExerciseTwo{"Two", exerciseTwo, "dierB", 7};

void PrintTo(const Exercise& exercise, std::ostream* out)
{
    *out << "exercise " << exercise.name;
}

std::string exerciseName(const ::testing::TestParamInfo<Exercise>& info)
{
    return info.param.name;
}

ImageBox* gridPicture(const ExerciseScreen& screen, int index)
{
    return control<ImageBox>(&screen, "imgDier", index);
}

ImageBox* scenePicture(const ExerciseScreen& screen, int place)
{
    return control<ImageBox>(&screen, "imgDierB", place);
}

QTimer* timer(const ExerciseScreen& screen, const char* name)
{
    return control<QTimer>(&screen, name);
}

QRgb pictureColor(const ImageBox* image)
{
    return image->pixmap().toImage().pixel(0, 0);
}

void clickStarten(ExerciseScreen& screen)
{
    clickOn(control<QPushButton>(&screen, "cmdStarten"));
}

// Clicks "Juist ?" and answers the result box with Enter; the next turn has
// started when this returns.
void checkAndCloseTheResult(ExerciseScreen& screen)
{
    testing::answerNextBox();
    clickOn(control<QPushButton>(&screen, "cmdControleer"));
}

// The grid index of the k-th animal shown this turn.
int shownIndex(const ExerciseScreen& screen, int k)
{
    return TestPeer::turn(screen).solution()[k];
}

// The k-th grid index whose animal was not shown this turn.
int hiddenIndex(const ExerciseScreen& screen, int k)
{
    const std::vector<int>& solution = TestPeer::turn(screen).solution();
    for (int i = 0;; ++i) {
        if (std::find(solution.begin(), solution.end(), i) == solution.end() && k-- == 0)
            return i;
    }
}

// A game in a fresh program folder with every animal picture, its random
// source fixed.
class TurnTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    TurnTest()
    {
        for (int i = 0; i < 9; ++i)
            writeAnimal("dier", i);
        for (int i = 0; i < 7; ++i)
            writeAnimal("dierB", i);
        std::filesystem::create_directories(folder_.path() / "Data");
        game_.random.source.useFixedSeed(1);
    }
    ~TurnTest() override { delete testing::openWindow<ScoresScreen>("frmScores1"); }

    std::filesystem::path animalFile(const std::string& prefix, int number) const
    {
        return folder_.path() / "Beeld" / (prefix + std::to_string(number) + ".gif");
    }

    std::unique_ptr<ExerciseScreen> openScreen(const Exercise& exercise)
    {
        return std::unique_ptr<ExerciseScreen>(createExerciseScreen(exercise.config(), game_));
    }

    // Opens the screen and clicks "Starten" with successive seeds until the
    // show draw of the first turn is `draw`; null when no seed gives it.
    std::unique_ptr<ExerciseScreen> startWithDraw(const Exercise& exercise, int draw)
    {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            game_.random.source.useFixedSeed(seed);
            auto screen = openScreen(exercise);
            clickStarten(*screen);
            if (TestPeer::turn(*screen).showDraw() == draw)
                return screen;
        }
        return nullptr;
    }

    void writeAnimal(const std::string& prefix, int number, QRgb color)
    {
        fixtures::writeFile(animalFile(prefix, number), onePixelGif(color));
    }

private:
    void writeAnimal(const std::string& prefix, int number)
    {
        writeAnimal(prefix, number, animalColor(prefix, number));
    }
};

// --- on both exercises -------------------------------------------------------------

class TurnOnExercise : public TurnTest, public ::testing::WithParamInterface<Exercise> {};

INSTANTIATE_TEST_SUITE_P(Exercises, TurnOnExercise, ::testing::Values(kExerciseOne, kExerciseTwo), exerciseName);

TEST_P(TurnOnExercise, StartenHidesItselfAndTheHintAndStartsTheTurn)
{
    auto screen = openScreen(GetParam());
    auto* starten = control<QPushButton>(screen.get(), "cmdStarten");
    auto* hint = control<QWidget>(screen.get(), "lblStarten");
    ASSERT_FALSE(starten->isHidden());
    ASSERT_FALSE(hint->isHidden());
    EXPECT_FALSE(timer(*screen, "tmrTijd")->isActive());

    clickOn(starten);

    EXPECT_TRUE(starten->isHidden());
    EXPECT_FALSE(starten->isEnabled());
    EXPECT_TRUE(hint->isHidden());
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
    EXPECT_GE(TestPeer::turn(*screen).ShownCount(), 2);
    EXPECT_TRUE(timer(*screen, "tmrTijd")->isActive());
    EXPECT_EQ(timer(*screen, "tmrTijd")->interval(), 6000);
    EXPECT_TRUE(control<CaptionFrame>(screen.get(), "fraDier")->isHidden());
}

TEST_P(TurnOnExercise, EnterStartsTheFirstTurn)
{
    auto screen = openScreen(GetParam());
    QTest::keyClick(screen.get(), Qt::Key_Return);

    EXPECT_TRUE(control<QPushButton>(screen.get(), "cmdStarten")->isHidden());
    EXPECT_TRUE(timer(*screen, "tmrTijd")->isActive());
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
    EXPECT_EQ(TestPeer::turn(*screen).drawnNumbers().size(), static_cast<std::size_t>(GetParam().animals));
}

TEST_P(TurnOnExercise, GridSlotAndScenePlaceShowThePictureOfTheSameDrawnFile)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    clickStarten(*screen);

    const std::vector<int>& numbers = TestPeer::turn(*screen).drawnNumbers();
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(exercise.animals));
    std::set<QString> files;
    for (int i = 0; i < exercise.animals; ++i) {
        const int number = numbers[i];
        const QString file = QString::fromStdString(animalFile(exercise.prefix, number).string());
        EXPECT_EQ(TestPeer::sourcePath(*gridPicture(*screen, i)), file) << "slot " << i;
        EXPECT_EQ(TestPeer::sourcePath(*scenePicture(*screen, i)), file) << "scene " << i;
        EXPECT_EQ(pictureColor(gridPicture(*screen, i)), animalColor(exercise.prefix, number)) << "slot " << i;
        EXPECT_EQ(pictureColor(scenePicture(*screen, i)), animalColor(exercise.prefix, number)) << "scene " << i;
        files.insert(TestPeer::sourcePath(*gridPicture(*screen, i)));
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(exercise.animals)) << "every animal shows once";
}

TEST_P(TurnOnExercise, EachTurnReadsThePicturesAnewAndAMissingOneLeavesItsImagesEmpty)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    clickStarten(*screen);
    TestPeer::on_tmrTijd_timeout(*screen);
    const QRgb changed = qRgb(1, 2, 3);
    writeAnimal(exercise.prefix, 5, changed);
    std::filesystem::remove(animalFile(exercise.prefix, 3));

    checkAndCloseTheResult(*screen);

    ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing) << "no next turn";
    const std::vector<int>& numbers = TestPeer::turn(*screen).drawnNumbers();
    const int changedSlot = static_cast<int>(std::find(numbers.begin(), numbers.end(), 5) - numbers.begin());
    const int missingSlot = static_cast<int>(std::find(numbers.begin(), numbers.end(), 3) - numbers.begin());
    ASSERT_LT(changedSlot, exercise.animals);
    ASSERT_LT(missingSlot, exercise.animals);
    EXPECT_EQ(pictureColor(gridPicture(*screen, changedSlot)), changed);
    EXPECT_EQ(pictureColor(scenePicture(*screen, changedSlot)), changed);
    EXPECT_TRUE(gridPicture(*screen, missingSlot)->pixmap().isNull());
    EXPECT_TRUE(scenePicture(*screen, missingSlot)->pixmap().isNull());
    EXPECT_GE(TestPeer::turn(*screen).ShownCount(), 2);
    EXPECT_TRUE(timer(*screen, "tmrTijd")->isActive());
}

// A shown screen has its animals made ahead on the picture cache's worker
// threads at the grid's and the scene's sizes, after showing and after every
// new size, so that a turn only shows them. A picture a parent replaced
// shows at the next turn in place of the one made ahead.
TEST_P(TurnOnExercise, AShownScreenHasItsAnimalsMadeAheadAtEachSizeAndAReplacedOneStillShows)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    const int replacedAnimal = 5;
    const QRgb replacedColor = qRgb(1, 2, 3);
    bool replaced = false;
    const auto expectDrawnAnimalsAtTheirSizes = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<int>& numbers = TestPeer::turn(*screen).drawnNumbers();
        for (int i = 0; i < exercise.animals; ++i) {
            const QRgb color = replaced && numbers[i] == replacedAnimal ? replacedColor
                                                                        : animalColor(exercise.prefix, numbers[i]);
            for (const ImageBox* box : {gridPicture(*screen, i), scenePicture(*screen, i)}) {
                EXPECT_EQ(box->pixmap().size(), box->shownPixels()) << box->objectName().toStdString();
                EXPECT_EQ(pictureColor(box), color) << box->objectName().toStdString();
            }
        }
    };
    // Shown at the play area's own size, at scale 1 as it was built: no new
    // layout comes with showing.
    screen->resize(800, 560);
    screen->show();
    clickStarten(*screen);
    expectDrawnAnimalsAtTheirSizes("the first turn");
    EXPECT_EQ(TestPeer::animalPictures(*screen).holdings().scaledOnCaller, 0);

    screen->resize(3840, 2160);
    expectDrawnAnimalsAtTheirSizes("the turn, after a new size while the scene shows");
    EXPECT_EQ(TestPeer::animalPictures(*screen).holdings().scaledOnCaller, 0);

    TestPeer::on_tmrTijd_timeout(*screen);
    // A new size while the child answers: the next turn's scene is made ahead.
    screen->resize(1920, 1080);
    writeAnimal(exercise.prefix, replacedAnimal, replacedColor);
    replaced = true;
    checkAndCloseTheResult(*screen);
    ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing) << "no next turn";
    expectDrawnAnimalsAtTheirSizes("the next turn, with a replaced picture");
    EXPECT_EQ(TestPeer::animalPictures(*screen).holdings().scaledOnCaller, 2)
        << "only the replaced picture, at the grid's and the scene's size, was made on showing";
}

TEST_P(TurnOnExercise, TheMemorisingTimeEndsWithTheAnswerFrameOpen)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    clickStarten(*screen);
    std::vector<bool> sceneShown;
    for (int i = 0; i < exercise.animals; ++i)
        sceneShown.push_back(!scenePicture(*screen, i)->isHidden());
    auto* img02 = screen->findChild<ImageBox*>(QStringLiteral("img02"));
    if (exercise.config().hasTitlePicture) {
        ASSERT_NE(img02, nullptr);
        EXPECT_TRUE(img02->isHidden());
    }

    TestPeer::on_tmrTijd_timeout(*screen);

    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Answering);
    EXPECT_FALSE(control<CaptionFrame>(screen.get(), "fraDier")->isHidden());
    EXPECT_TRUE(control<QPushButton>(screen.get(), "cmdControleer")->isEnabled());
    EXPECT_FALSE(timer(*screen, "tmrTijd")->isActive());
    for (int i = 0; i < exercise.animals; ++i) {
        EXPECT_TRUE(scenePicture(*screen, i)->pixmap().isNull()) << "scene " << i;
        EXPECT_EQ(!scenePicture(*screen, i)->isHidden(), sceneShown[i]) << "scene " << i;
        EXPECT_FALSE(gridPicture(*screen, i)->pixmap().isNull()) << "slot " << i;
    }
    if (exercise.config().hasCountdown) {
        EXPECT_FALSE(img02->isHidden());
        EXPECT_TRUE(timer(*screen, "tmrTijd2")->isActive());
        EXPECT_EQ(timer(*screen, "tmrTijd2")->interval(), 1000);
    } else {
        EXPECT_EQ(img02, nullptr);
        EXPECT_FALSE(timer(*screen, "tmrTijd2")->isActive());
    }
}

// Qt's default timers may fire up to 5 % early or late: the memorising time
// and the countdown step are precise clocks, also after a pause.
TEST_P(TurnOnExercise, TheMemorisingTimeAndTheCountdownArePreciseClocks)
{
    auto screen = openScreen(GetParam());
    clickStarten(*screen);
    for (const char* name : {"tmrTijd", "tmrTijd2"}) {
        auto* clock = qobject_cast<PausableTimer*>(timer(*screen, name));
        ASSERT_NE(clock, nullptr) << name;
        EXPECT_EQ(clock->timerType(), Qt::PreciseTimer) << name;
        clock->start();
        clock->pause();
        clock->resume();
        EXPECT_EQ(clock->timerType(), Qt::PreciseTimer) << name << " after a pause";
        clock->stop();
    }
}

TEST_P(TurnOnExercise, PicksMarkTheClickedPicturesOnceEachUpToTheNumberShown)
{
    const Exercise& exercise = GetParam();
    auto screen = startWithDraw(exercise, 2);
    ASSERT_NE(screen, nullptr) << "no seed gives show draw 2";
    ASSERT_EQ(TestPeer::turn(*screen).ShownCount(), 3);
    const int shown = shownIndex(*screen, 0);
    const int hidden = hiddenIndex(*screen, 0);
    const int third = hiddenIndex(*screen, 1);
    const int late = hiddenIndex(*screen, 2);

    // A click while the animals are being shown counts for nothing.
    clickOn(gridPicture(*screen, late));
    EXPECT_FALSE(gridPicture(*screen, late)->hasBorder());
    EXPECT_EQ(TestPeer::turn(*screen).ClickCount(), 0);

    TestPeer::on_tmrTijd_timeout(*screen);
    // The same picture twice counts once; a click past the third changes nothing.
    clickOn(gridPicture(*screen, shown));
    clickOn(gridPicture(*screen, shown));
    clickOn(gridPicture(*screen, hidden));
    clickOn(gridPicture(*screen, third));
    clickOn(gridPicture(*screen, late));

    EXPECT_EQ(TestPeer::turn(*screen).ClickCount(), 4);
    EXPECT_EQ(TestPeer::turn(*screen).answers(), (std::vector<int>{shown, hidden, third}))
        << "no box past the third";
    for (int i = 0; i < exercise.animals; ++i)
        EXPECT_EQ(gridPicture(*screen, i)->hasBorder(), i == shown || i == hidden || i == third) << "slot " << i;
}

// --- the show draw, case by case ------------------------------------------------------

struct DrawCase {
    Exercise exercise;
    int draw;
};

void PrintTo(const DrawCase& param, std::ostream* out)
{
    *out << "exercise " << param.exercise.name << ", draw " << param.draw;
}

class ShowDraw : public TurnTest, public ::testing::WithParamInterface<DrawCase> {};

INSTANTIATE_TEST_SUITE_P(Draws, ShowDraw,
                         ::testing::Values(DrawCase{kExerciseOne, 1}, DrawCase{kExerciseOne, 2},
                                           DrawCase{kExerciseOne, 3}, DrawCase{kExerciseOne, 4},
                                           DrawCase{kExerciseTwo, 1}, DrawCase{kExerciseTwo, 2},
                                           DrawCase{kExerciseTwo, 3}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             return std::string(info.param.exercise.name) + "Draw" + std::to_string(info.param.draw);
                         });

TEST_P(ShowDraw, ShowsTheFirstDrawnAnimalsInTheSceneAndOnlyThose)
{
    const DrawCase& param = GetParam();
    auto screen = startWithDraw(param.exercise, param.draw);
    ASSERT_NE(screen, nullptr) << "no seed gives this show draw";

    const int shown = param.draw + 1;
    EXPECT_EQ(TestPeer::turn(*screen).ShownCount(), shown);
    const std::vector<int>& numbers = TestPeer::turn(*screen).drawnNumbers();
    std::vector<bool> expectedVisible(param.exercise.animals, false);
    for (int k = 0; k < shown; ++k)
        expectedVisible[numbers[k]] = true;
    std::set<int> visible;
    for (int i = 0; i < param.exercise.animals; ++i) {
        EXPECT_EQ(!scenePicture(*screen, i)->isHidden(), expectedVisible[i]) << "scene " << i;
        if (!scenePicture(*screen, i)->isHidden())
            visible.insert(i);
    }
    // What the check will judge against is what the scene showed.
    const std::vector<int>& solution = TestPeer::turn(*screen).solution();
    EXPECT_EQ(std::set<int>(solution.begin(), solution.end()), visible);
}

}  // namespace
}  // namespace kwibo
