// A turn on both exercise screens: starting it, drawing and loading the
// animals, showing some of them, the end of the memorising time and the picks.
// Runs on a fixture program folder whose animal pictures are one-pixel GIFs,
// each in a colour of its own, so a picture tells which file it came from.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "support/TempFolder.h"
#include "base/ProgramFolder.h"
#include "base/RandomSource.h"
#include "screens/ExerciseScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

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
    int largestDraw;
};

const Exercise kExerciseOne{"One", exerciseOne, "dier", 9, 4};
const Exercise kExerciseTwo{"Two", exerciseTwo, "dierB", 7, 3};

void PrintTo(const Exercise& exercise, std::ostream* out)
{
    *out << "exercise " << exercise.name;
}

std::string exerciseName(const ::testing::TestParamInfo<Exercise>& info)
{
    return info.param.name;
}

// Points the program folder at a fresh folder with every animal picture and
// fixes the random source; puts both back afterwards.
class TurnTest : public ::testing::Test {
protected:
    TurnTest()
    {
        for (int i = 0; i < 9; ++i)
            writeAnimal("dier", i);
        for (int i = 0; i < 7; ++i)
            writeAnimal("dierB", i);
        setProgramFolder(folder_.path());
        RandomSource::instance().useFixedSeed(1);
    }
    ~TurnTest() override
    {
        RandomSource::instance().useClock();
        setProgramFolder(previousFolder_);
    }

    std::filesystem::path animalFile(const std::string& prefix, int number) const
    {
        return folder_.path() / "Beeld" / (prefix + std::to_string(number) + ".gif");
    }

    std::unique_ptr<ExerciseScreen> openScreen(const Exercise& exercise)
    {
        return std::unique_ptr<ExerciseScreen>(createExerciseScreen(exercise.config()));
    }

    // Starts turns with successive seeds until the show draw is `draw`.
    static bool startTurnWithDraw(ExerciseScreen& screen, int draw)
    {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            RandomSource::instance().useFixedSeed(seed);
            screen.StartTurn();
            if (screen.RandomChoice == draw)
                return true;
        }
        return false;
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

    fixtures::TempFolder folder_;
    std::filesystem::path previousFolder_ = programFolder();
};

QRgb pictureColor(const ImageBox* image)
{
    return image->pixmap().toImage().pixel(0, 0);
}

void click(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// --- on both exercises -------------------------------------------------------------

class TurnOnExercise : public TurnTest, public ::testing::WithParamInterface<Exercise> {};

INSTANTIATE_TEST_SUITE_P(Exercises, TurnOnExercise, ::testing::Values(kExerciseOne, kExerciseTwo), exerciseName);

TEST_P(TurnOnExercise, StartenHidesItselfAndTheHintAndStartsTheTurn)
{
    auto screen = openScreen(GetParam());
    screen->cmdStarten->click();

    EXPECT_TRUE(screen->cmdStarten->isHidden());
    EXPECT_FALSE(screen->cmdStarten->isEnabled());
    EXPECT_TRUE(screen->lblStarten->isHidden());
    EXPECT_GE(screen->ShownCount, 2);
    EXPECT_TRUE(screen->tmrTijd.isActive());
    EXPECT_EQ(screen->tmrTijd.interval(), 6000);
    EXPECT_TRUE(screen->fraDier->isHidden());
}

TEST_P(TurnOnExercise, EnterStartsTheFirstTurn)
{
    auto screen = openScreen(GetParam());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(screen.get(), &enter);

    EXPECT_TRUE(screen->cmdStarten->isHidden());
    EXPECT_TRUE(screen->tmrTijd.isActive());
    EXPECT_EQ(screen->lstGetallen.size(), GetParam().animals);
}

TEST_P(TurnOnExercise, EachTurnDrawsAPermutationAndCopiesItsStartIntoTheNumberBoxes)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    QStringList all;
    for (int n = 0; n < exercise.animals; ++n)
        all << QString::number(n);

    for (int turn = 0; turn < 3; ++turn) {
        screen->StartTurn();
        QStringList sorted = screen->lstGetallen;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, all) << "turn " << turn;
        ASSERT_EQ(screen->txtGetal.size(), static_cast<std::size_t>(exercise.config().boxCount));
        for (std::size_t k = 0; k < screen->txtGetal.size(); ++k)
            EXPECT_EQ(screen->txtGetal[k], screen->lstGetallen[k]) << "turn " << turn << ", box " << k;
    }
}

TEST_P(TurnOnExercise, GridSlotAndScenePlaceShowThePictureOfTheSameFile)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    screen->StartTurn();

    ASSERT_EQ(screen->TurnNumbers.size(), static_cast<std::size_t>(exercise.animals));
    for (int i = 0; i < exercise.animals; ++i) {
        const int number = screen->lstGetallen[i].toInt();
        EXPECT_EQ(screen->TurnNumbers[i], number);
        const QString file = QString::fromStdString(animalFile(exercise.prefix, number).string());
        EXPECT_EQ(screen->imgDier[i]->sourcePath(), file) << "slot " << i;
        EXPECT_EQ(screen->imgDierB[i]->sourcePath(), file) << "scene " << i;
        EXPECT_EQ(pictureColor(screen->imgDier[i]), animalColor(exercise.prefix, number)) << "slot " << i;
        EXPECT_EQ(pictureColor(screen->imgDierB[i]), animalColor(exercise.prefix, number)) << "scene " << i;
    }
}

TEST_P(TurnOnExercise, EachTurnReadsThePicturesAnewAndAMissingOneLeavesItsImagesEmpty)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    screen->StartTurn();
    const QRgb changed = qRgb(1, 2, 3);
    writeAnimal(exercise.prefix, 5, changed);
    std::filesystem::remove(animalFile(exercise.prefix, 3));

    screen->StartTurn();

    const int changedSlot = static_cast<int>(screen->lstGetallen.indexOf(QStringLiteral("5")));
    const int missingSlot = static_cast<int>(screen->lstGetallen.indexOf(QStringLiteral("3")));
    ASSERT_GE(changedSlot, 0);
    ASSERT_GE(missingSlot, 0);
    EXPECT_EQ(pictureColor(screen->imgDier[changedSlot]), changed);
    EXPECT_EQ(pictureColor(screen->imgDierB[changedSlot]), changed);
    EXPECT_TRUE(screen->imgDier[missingSlot]->pixmap().isNull());
    EXPECT_TRUE(screen->imgDierB[missingSlot]->pixmap().isNull());
    EXPECT_GE(screen->ShownCount, 2);
    EXPECT_TRUE(screen->tmrTijd.isActive());
}

TEST_P(TurnOnExercise, ShowDrawsStayWithinTheExerciseAndReachEveryCount)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    std::vector<int> seen(exercise.largestDraw + 1, 0);
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        RandomSource::instance().useFixedSeed(seed);
        screen->StartTurn();
        ASSERT_GE(screen->RandomChoice, 1);
        ASSERT_LE(screen->RandomChoice, exercise.largestDraw);
        ++seen[screen->RandomChoice];
    }
    for (int draw = 1; draw <= exercise.largestDraw; ++draw)
        EXPECT_GT(seen[draw], 0) << "draw " << draw;
}

TEST_P(TurnOnExercise, TheNextTurnKeepsTheScoreAndClearsTheTurn)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    screen->StartTurn();
    screen->on_tmrTijd_timeout();
    screen->on_imgDier_clicked(0);
    screen->Score = 12;
    screen->CorrectCount = 2;
    screen->CountdownStep = 7;
    if (screen->prgBar1)
        screen->prgBar1->setValue(6);

    screen->StartTurn();

    EXPECT_EQ(screen->Score, 12);
    EXPECT_EQ(screen->ClickCount, 0);
    EXPECT_EQ(screen->CorrectCount, 0);
    EXPECT_TRUE(screen->txtAntwoord[0].isEmpty());
    EXPECT_FALSE(screen->imgDier[0]->hasBorder());
    EXPECT_TRUE(screen->fraDier->isHidden());
    if (exercise.config().hasCountdown) {
        EXPECT_EQ(screen->CountdownStep, 1);
        EXPECT_EQ(screen->prgBar1->value(), 0);
    } else {
        EXPECT_EQ(screen->CountdownStep, 7);
    }
}

TEST_P(TurnOnExercise, TheMemorisingTimeEndsWithTheAnswerFrameOpen)
{
    const Exercise& exercise = GetParam();
    auto screen = openScreen(exercise);
    screen->StartTurn();
    screen->cmdControleer->setEnabled(false);
    std::vector<bool> sceneShown;
    for (ImageBox* scene : screen->imgDierB)
        sceneShown.push_back(!scene->isHidden());

    screen->on_tmrTijd_timeout();

    EXPECT_FALSE(screen->fraDier->isHidden());
    EXPECT_TRUE(screen->cmdControleer->isEnabled());
    EXPECT_FALSE(screen->tmrTijd.isActive());
    for (int i = 0; i < exercise.animals; ++i) {
        EXPECT_TRUE(screen->imgDierB[i]->pixmap().isNull()) << "scene " << i;
        EXPECT_EQ(!screen->imgDierB[i]->isHidden(), sceneShown[i]) << "scene " << i;
        EXPECT_FALSE(screen->imgDier[i]->pixmap().isNull()) << "slot " << i;
    }
    if (exercise.config().hasCountdown) {
        EXPECT_FALSE(screen->img02->isHidden());
        EXPECT_TRUE(screen->tmrTijd2.isActive());
        EXPECT_EQ(screen->tmrTijd2.interval(), 1000);
    } else {
        EXPECT_EQ(screen->img02, nullptr);
        EXPECT_FALSE(screen->tmrTijd2.isActive());
    }
}

TEST_P(TurnOnExercise, PicksFillTheAnswerBoxesUpToTheNumberShown)
{
    auto screen = openScreen(GetParam());
    ASSERT_TRUE(startTurnWithDraw(*screen, 2));
    ASSERT_EQ(screen->ShownCount, 3);
    screen->on_tmrTijd_timeout();

    // The same picture twice, another one, then a fourth click that must change nothing.
    click(screen->imgDier[2]);
    click(screen->imgDier[2]);
    click(screen->imgDier[6]);
    click(screen->imgDier[4]);
    click(screen->imgDier[4]);

    EXPECT_EQ(screen->ClickCount, 5);
    EXPECT_EQ(screen->txtAntwoord[0], QStringLiteral("2"));
    EXPECT_EQ(screen->txtAntwoord[1], QStringLiteral("2"));
    EXPECT_EQ(screen->txtAntwoord[2], QStringLiteral("6"));
    for (std::size_t k = 3; k < screen->txtAntwoord.size(); ++k)
        EXPECT_TRUE(screen->txtAntwoord[k].isEmpty()) << "box " << k;
    for (int i = 0; i < GetParam().animals; ++i)
        EXPECT_EQ(screen->imgDier[i]->hasBorder(), i == 2 || i == 6) << "slot " << i;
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

TEST_P(ShowDraw, ShowsTheFirstDrawnAnimalsAndWritesThemAsTheSolution)
{
    const DrawCase& param = GetParam();
    auto screen = openScreen(param.exercise);
    ASSERT_TRUE(startTurnWithDraw(*screen, param.draw));

    const int shown = param.draw + 1;
    EXPECT_EQ(screen->ShownCount, shown);
    std::vector<bool> expectedVisible(param.exercise.animals, false);
    for (int k = 0; k < shown; ++k)
        expectedVisible[screen->txtGetal[k].toInt()] = true;
    for (int i = 0; i < param.exercise.animals; ++i)
        EXPECT_EQ(!screen->imgDierB[i]->isHidden(), expectedVisible[i]) << "scene " << i;
    for (int k = 0; k < static_cast<int>(screen->txtOplossing.size()); ++k)
        EXPECT_EQ(screen->txtOplossing[k], k < shown ? screen->txtGetal[k] : QString()) << "box " << k;
}

}  // namespace
}  // namespace kwibo
