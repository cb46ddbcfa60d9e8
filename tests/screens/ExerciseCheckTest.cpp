// Checking a turn on the exercise screens: judging the boxes, the marks, the
// score, the sound, the result box, the high-score steps, the next turn and the
// answer countdown of exercise 1. The answer and solution boxes are filled by
// hand; the result box is answered with Enter while the check waits in it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/StandIns.h"
#include "screens/Globals.h"
#include "base/ProgramFolder.h"
#include "screens/Services.h"
#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/RectShape.h"

namespace kwibo {
namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QString kSecondLine = QStringLiteral("\r\n\r\nProbeer de volgende eens te onthouden.");

// What the screen showed while the result box was open.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    std::vector<std::optional<QColor>> marks;  // the colour of each visible mark
    int correctCount = 0;
    int score = 0;
    QString scoreText;
    std::vector<std::string> played;
    bool checkEnabled = true;
    bool countdownRunning = false;
    int bar = -1;
};

class CheckTest : public ::testing::Test {
protected:
    CheckTest()
    {
        std::filesystem::create_directories(folder_.path() / "Data");
        setProgramFolder(folder_.path());
        auto sound = std::make_unique<testing::RecordingSoundOutput>();
        sound_ = sound.get();
        setSoundOutput(std::move(sound));
        PlayerName = QStringLiteral("Anna");

        boxWatch_.setInterval(0);
        QObject::connect(&boxWatch_, &QTimer::timeout, [this] { answerBox(); });
    }

    ~CheckTest() override
    {
        if (scoresScreenLoaded())
            delete &frmScores1();
        setSoundOutput(nullptr);
        setProgramFolder(previousFolder_);
    }

    ExerciseScreen& open(const ExerciseConfig& config)
    {
        screen_.reset(createExerciseScreen(config));
        screen_->GoodSound = "good image";
        screen_->WrongSound = "wrong image";
        return *screen_;
    }

    // Fills the first boxes with the given texts and empties the rest.
    static void fill(std::vector<QString>& boxes, const std::vector<QString>& texts)
    {
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxes[k] = k < texts.size() ? texts[k] : QString();
    }

    // Runs `action`, answering the result box with Enter if one opens.
    void run(const std::function<void()>& action)
    {
        seen_.reset();
        boxWatch_.start();
        action();
        boxWatch_.stop();
    }

    std::string scoreFile() const { return fixtures::readFile(folder_.path() / "Data" / "scores1.dat"); }

    fixtures::TempFolder folder_;
    std::unique_ptr<ExerciseScreen> screen_;
    testing::RecordingSoundOutput* sound_ = nullptr;
    std::optional<BoxSeen> seen_;

private:
    void answerBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxWatch_.stop();
        BoxSeen seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        for (const RectShape* mark : screen_->shpDier)
            seen.marks.push_back(mark->isHidden() ? std::nullopt : std::optional<QColor>(mark->borderColor()));
        seen.correctCount = screen_->CorrectCount;
        seen.score = screen_->Score;
        seen.scoreText = screen_->lblScore->text();
        seen.played = sound_->played;
        seen.checkEnabled = screen_->cmdControleer->isEnabled();
        seen.countdownRunning = screen_->tmrTijd2.isActive();
        if (screen_->prgBar1)
            seen.bar = screen_->prgBar1->value();
        seen_ = seen;

        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    }

    QTimer boxWatch_;
    std::filesystem::path previousFolder_ = programFolder();
};

// --- judging, marks, score and the result box ------------------------------------------

struct JudgeCase {
    const char* name;
    const ExerciseConfig& (*exercise)();
    std::vector<QString> solution;
    std::vector<QString> answers;
    int correct;
    std::vector<std::pair<int, QColor>> marks;  // every other mark stays hidden
    QString title;
    QString text;
};

void PrintTo(const JudgeCase& judgeCase, std::ostream* out)
{
    *out << judgeCase.name;
}

class JudgeTurn : public CheckTest, public ::testing::WithParamInterface<JudgeCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeTurn,
    ::testing::Values(
        JudgeCase{"OneCorrectAndWrongOnes", exerciseOne, {"2", "5", "7"}, {"0", "5", "8"}, 1,
                  {{0, kRed}, {5, kGreen}, {8, kRed}}, "KLAAR !",
                  "Je hebt 1 dier JUIST onthouden." + kSecondLine},
        JudgeCase{"OnlyWrong", exerciseTwo, {"1", "4"}, {"6", "0"}, 0, {{6, kRed}, {0, kRed}}, "OEPS !",
                  "Je hebt GEEN dier JUIST onthouden !" + kSecondLine},
        JudgeCase{"AllFiveCorrect", exerciseOne, {"3", "8", "0", "6", "1"}, {"1", "6", "0", "8", "3"}, 5,
                  {{0, kGreen}, {1, kGreen}, {3, kGreen}, {6, kGreen}, {8, kGreen}}, "KLAAR !",
                  "Je hebt 5 dieren JUIST onthouden." + kSecondLine},
        JudgeCase{"TheSameShownAnimalTwice", exerciseTwo, {"3", "5", "6"}, {"5", "5"}, 2, {{5, kGreen}}, "KLAAR !",
                  "Je hebt 2 dieren JUIST onthouden." + kSecondLine},
        JudgeCase{"NoPicks", exerciseOne, {"2", "4"}, {}, 0, {}, "OEPS !",
                  "Je hebt GEEN dier JUIST onthouden !" + kSecondLine}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

TEST_P(JudgeTurn, MarksScoresAndReportsBeforeTheNextTurnStarts)
{
    const JudgeCase& param = GetParam();
    ExerciseScreen& screen = open(param.exercise());
    screen.Score = 7;
    screen.lblScore->setText(QStringLiteral("7"));
    fill(screen.txtOplossing, param.solution);
    fill(screen.txtAntwoord, param.answers);

    run([&] { screen.on_cmdControleer_clicked(); });

    ASSERT_TRUE(seen_.has_value()) << "no result box";
    EXPECT_EQ(seen_->title, param.title);
    EXPECT_EQ(seen_->text, param.text);
    EXPECT_EQ(seen_->icon, QMessageBox::Information);
    EXPECT_EQ(seen_->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen_->correctCount, param.correct);
    EXPECT_EQ(seen_->score, 7 + param.correct);
    EXPECT_EQ(seen_->scoreText, QString::number(7 + param.correct));
    EXPECT_FALSE(seen_->checkEnabled);
    std::vector<std::optional<QColor>> marks(screen.shpDier.size());
    for (const auto& [index, colour] : param.marks)
        marks[index] = colour;
    EXPECT_EQ(seen_->marks, marks);

    // After the box: the next turn's scene, with the score kept.
    EXPECT_EQ(screen.Score, 7 + param.correct);
    EXPECT_EQ(screen.CorrectCount, 0);
    EXPECT_GE(screen.ShownCount, 2);
    EXPECT_TRUE(screen.tmrTijd.isActive());
    EXPECT_TRUE(screen.fraDier->isHidden());
    for (std::size_t i = 0; i < screen.shpDier.size(); ++i)
        EXPECT_TRUE(screen.shpDier[i]->isHidden()) << "mark " << i;
    for (const QString& answer : screen.txtAntwoord)
        EXPECT_TRUE(answer.isEmpty());
    int sceneShown = 0;
    for (const ImageBox* scene : screen.imgDierB)
        sceneShown += scene->isHidden() ? 0 : 1;
    EXPECT_EQ(sceneShown, screen.ShownCount);
}

// --- the sound -----------------------------------------------------------------------------

TEST_F(CheckTest, PlaysTheResultSoundBeforeTheBoxOnlyWhenSoundIsOn)
{
    const struct {
        bool soundOn;
        std::vector<QString> answers;
        std::vector<std::string> played;
    } cases[] = {
        {true, {"2"}, {"good image"}},
        {true, {"3"}, {"wrong image"}},
        {true, {}, {"wrong image"}},
        {false, {"2"}, {}},
        {false, {}, {}},
    };
    for (const auto& c : cases) {
        ExerciseScreen& screen = open(exerciseOne());
        screen.chkGeluid->setChecked(c.soundOn);
        fill(screen.txtOplossing, {"2", "6"});
        fill(screen.txtAntwoord, c.answers);
        sound_->played.clear();

        run([&] { screen.on_cmdControleer_clicked(); });

        ASSERT_TRUE(seen_.has_value());
        EXPECT_EQ(seen_->played, c.played) << "sound " << c.soundOn << ", " << c.answers.size() << " picks";
        EXPECT_EQ(sound_->played, c.played) << "sound " << c.soundOn << ", " << c.answers.size() << " picks";
    }
}

// --- the high-score steps --------------------------------------------------------------------

TEST_F(CheckTest, RecordsTheRunningScoreWithNameAndExerciseInTheFileAndTheTopTenList)
{
    fixtures::writeFile(folder_.path() / "Data" / "scores1.dat", "\"Bram\",3,1\r\n");
    PlayerName = QStringLiteral("Zoë");
    ExerciseScreen& screen = open(exerciseTwo());
    screen.Score = 4;
    screen.lblScore->setText(QStringLiteral("4"));
    fill(screen.txtOplossing, {"1", "2"});
    fill(screen.txtAntwoord, {"2"});

    run([&] { screen.on_cmdControleer_clicked(); });

    ASSERT_TRUE(scoresScreenLoaded());
    ScoresScreen& top = frmScores1();
    EXPECT_TRUE(top.isHidden());
    ASSERT_EQ(top.lstScores->count(), 10);
    EXPECT_EQ(top.lstScores->item(0)->text(), QStringLiteral("1. Zoë") + QString(22, ' ') + "  5    2");
    EXPECT_EQ(top.lstScores->item(1)->text(), QStringLiteral("2. Bram") + QString(21, ' ') + "  3    1");
    EXPECT_EQ(top.lstScores->item(9)->text(), QStringLiteral("10.") + QString(25, ' ') + "  0    0");
    EXPECT_EQ(PlayerName, QStringLiteral("Zoë"));

    const std::string file = scoreFile();
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "\"Zo\xEB\",5,2");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 10);
}

TEST_F(CheckTest, AnEmptyNameIsRecordedAsVriendje)
{
    PlayerName.clear();
    ExerciseScreen& screen = open(exerciseOne());
    fill(screen.txtOplossing, {"1", "2"});
    fill(screen.txtAntwoord, {"1", "2"});

    run([&] { screen.on_cmdControleer_clicked(); });

    EXPECT_EQ(PlayerName, QStringLiteral("vriendje"));
    EXPECT_EQ(frmScores1().lstScores->item(0)->text(), QStringLiteral("1. vriendje") + QString(17, ' ') + "  2    1");
}

TEST_F(CheckTest, AFileThatCannotBeWrittenWarnsOnceAndPlayGoesOn)
{
    // A file where the Data folder should be: nothing below it can be written.
    std::filesystem::remove_all(folder_.path() / "Data");
    fixtures::writeFile(folder_.path() / "Data", "not a folder");
    ExerciseScreen& screen = open(exerciseOne());

    ::testing::internal::CaptureStderr();
    for (int turn = 0; turn < 2; ++turn) {
        fill(screen.txtOplossing, {"1", "2"});
        fill(screen.txtAntwoord, {"1"});
        run([&] { screen.on_cmdControleer_clicked(); });
        EXPECT_TRUE(seen_.has_value()) << "turn " << turn;
        EXPECT_TRUE(screen.tmrTijd.isActive()) << "turn " << turn;
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(screen.Score, 2);
    EXPECT_EQ(fixtures::readFile(folder_.path() / "Data"), "not a folder");
    EXPECT_NE(warnings.find("kwibo: "), std::string::npos);
    EXPECT_EQ(warnings.find("kwibo: "), warnings.rfind("kwibo: ")) << warnings;
}

// --- the answer countdown of exercise 1 ------------------------------------------------------

TEST_F(CheckTest, JuistAfterThreeCountdownTicksStopsTheCountdown)
{
    ExerciseScreen& screen = open(exerciseOne());
    fill(screen.txtOplossing, {"1", "2"});
    screen.cmdControleer->setEnabled(true);
    screen.tmrTijd2.start();
    for (int tick = 0; tick < 3; ++tick)
        screen.on_tmrTijd2_timeout();
    EXPECT_EQ(screen.prgBar1->value(), 3);

    run([&] { screen.cmdControleer->click(); });

    ASSERT_TRUE(seen_.has_value());
    EXPECT_FALSE(seen_->countdownRunning);
    EXPECT_FALSE(screen.tmrTijd2.isActive());
    EXPECT_EQ(screen.CountdownStep, 1);
    EXPECT_EQ(screen.prgBar1->value(), 0);
}

TEST_F(CheckTest, TheTenthCountdownTickChecksTheBoxesAsTheyAre)
{
    ExerciseScreen& screen = open(exerciseOne());
    fill(screen.txtOplossing, {"4", "6", "7"});
    fill(screen.txtAntwoord, {"4"});
    screen.tmrTijd2.start();

    run([&] {
        for (int tick = 1; tick <= 9; ++tick)
            screen.on_tmrTijd2_timeout();
    });
    EXPECT_FALSE(seen_.has_value()) << "checked before the tenth tick";
    EXPECT_EQ(screen.prgBar1->value(), 9);
    EXPECT_EQ(screen.CountdownStep, 10);

    run([&] { screen.on_tmrTijd2_timeout(); });

    ASSERT_TRUE(seen_.has_value()) << "no check on the tenth tick";
    EXPECT_FALSE(seen_->countdownRunning);
    EXPECT_EQ(seen_->bar, 0);
    EXPECT_EQ(seen_->correctCount, 1);
    EXPECT_EQ(seen_->marks[4], std::optional<QColor>(kGreen));
    EXPECT_EQ(seen_->text, "Je hebt 1 dier JUIST onthouden." + kSecondLine);
    EXPECT_EQ(screen.CountdownStep, 1);
}

}  // namespace
}  // namespace kwibo
