// Checking a turn on the exercise screens: the marks, the score, the sound,
// the result box, the high-score steps, the next turn and the answer countdown
// of exercise 1. Each turn is played as a child plays it: "Starten" is
// clicked, the memorising time ends, the grid pictures are clicked, "Juist ?"
// is clicked, and the result box is answered with Enter while the check waits
// in it. Which rules judge the picks is tested on the turn itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Controls.h"
#include "support/StandIns.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "base/RandomSource.h"
#include "game/Game.h"
#include "media/LoadSound.h"
#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/RectShape.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;

// Plays whole turns on the real exercise screens and checks what they show, play and store. The
// fixture builds a game over a temporary folder; a test opens a screen, starts a turn, ends the
// memorising time through the timer's handler, clicks pictures and lets the check run. The check
// blocks in a modal box, so a timer working inside that box's event loop copies the screen's state
// and then closes the box. Tests therefore look at two moments: seen_ holds the state while the
// box was open, and the screen itself shows the state after it, when the next turn has begun.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QString kSecondLine = QStringLiteral("\r\n\r\nProbeer de volgende eens te onthouden.");

// The starts of the fixture's result sounds.
const std::string kGoodWav = "RIFF goed";
const std::string kWrongWav = "RIFF fout";

// What the screen showed while the result box was open.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Indexed by grid slot, with nullopt for a hidden mark, so one comparison finds missing and
    // surplus marks as well as wrong colours.
    std::vector<std::optional<QColor>> marks;  // the colour of each visible mark
    int correctCount = 0;
    int score = 0;
    QString scoreText;
    std::vector<std::string> played;
    bool checkEnabled = true;
    bool countdownRunning = false;
    // Stays -1 on an exercise without a countdown, where the bar is not read.
    int bar = -1;
};

// Which animal a pick clicks: the k-th one shown this turn, or the k-th one not shown.
enum class Animal { Shown, NotShown };

// Names a picture by its part in the turn instead of its slot number, because the slots are known
// only once the turn has chosen its animals. click() turns it into a slot.
struct Pick {
    Animal animal;
    int k;
};

class CheckTest : public ::testing::Test {
protected:
    // Declared before game_, whose initializer needs the path, and so destroyed after it.
    fixtures::TempFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    CheckTest()
    {
        std::filesystem::create_directories(folder_.path() / "Data");
        fixtures::writeFile(folder_.path() / "Geluid" / "goed.wav", kGoodWav);
        fixtures::writeFile(folder_.path() / "Geluid" / "fout.wav", kWrongWav);
        game_.random.source.useFixedSeed(1);
        sound_ = &game_.soundStandIn();
        game_.PlayerName = QStringLiteral("Anna");

        // With interval 0 the timer fires whenever an event loop runs, which includes the nested
        // loop of the result box. That is how answerBox() gets its turn while the check is still
        // waiting.
        boxWatch_.setInterval(0);
        QObject::connect(&boxWatch_, &QTimer::timeout, [this] { answerBox(); });
    }

    ~CheckTest() override
    {
        screen_.reset();
        // openWindow() gives a null pointer when no such window is open, and deleting that does
        // nothing.
        delete testing::openWindow<ScoresScreen>("frmScores1");
    }

    ExerciseScreen& open(const ExerciseConfig& config)
    {
        // The new screen is built before reset() deletes the old one, so both exist for a moment
        // when a test opens a second screen. A reference from the earlier call must not be used
        // afterwards.
        screen_.reset(createExerciseScreen(config, game_));
        return *screen_;
    }

    template <class Control>
    Control* find(const char* name, int index = -1) const
    {
        return control<Control>(screen_.get(), name, index);
    }

    // Starts the first turn with a click on "Starten" and lets the memorising time end.
    void startAndOpenTheAnswers()
    {
        clickOn(find<QPushButton>("cmdStarten"));
        // Calling the handler directly ends the memorising time at once, without waiting for the
        // real timer.
        TestPeer::on_tmrTijd_timeout(*screen_);
    }

    // Clicks the grid picture of the animal `pick` names; returns its index.
    int click(const Pick& pick)
    {
        const std::vector<int>& solution = TestPeer::turn(*screen_).solution();
        int index = -1;
        if (pick.animal == Animal::Shown) {
            index = solution[pick.k];
        } else {
            // Passes over slots in the solution and lowers skip at each other slot. With solution
            // {0, 2} and k = 1, slot 0 is passed, slot 1 brings skip to 0, slot 2 is passed and
            // slot 3 brings it to -1, so the result is 3. The loop ends only if k is smaller than
            // the number of slots not shown.
            for (int skip = pick.k; skip >= 0;) {
                ++index;
                if (std::find(solution.begin(), solution.end(), index) == solution.end())
                    --skip;
            }
        }
        clickOn(find<ImageBox>("imgDier", index));
        return index;
    }

    void clickAll(const std::vector<Pick>& picks)
    {
        for (const Pick& pick : picks)
            click(pick);
    }

    // Clicks "Juist ?", answering the result box with Enter.
    void checkWithJuist()
    {
        run([this] { clickOn(find<QPushButton>("cmdControleer")); });
    }

    // Runs `action`, answering the result box with Enter if one opens.
    void run(const std::function<void()>& action)
    {
        // Emptied first, so that a value in seen_ afterwards proves a box opened during this very
        // action and not an earlier one.
        seen_.reset();
        boxWatch_.start();
        action();
        // Needed when no box opened, as the watch is then still running; otherwise answerBox() has
        // stopped it already.
        boxWatch_.stop();
    }

    std::string scoreFile() const { return fixtures::readFile(folder_.path() / "Data" / "scores1.dat"); }

    std::unique_ptr<ExerciseScreen> screen_;
    // Borrowed from game_, not owned.
    testing::RecordingSoundOutput* sound_ = nullptr;
    std::optional<BoxSeen> seen_;

private:
    // Called by boxWatch_. When no message box is active it returns with the timer still running,
    // and so tries again on the next round of the event loop.
    void answerBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the reading and the key press, so that one run() reads and answers one
        // box.
        boxWatch_.stop();
        BoxSeen seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        for (int i = 0; i < TestPeer::config(*screen_).animalCount; ++i) {
            const auto* mark = find<RectShape>("shpDier", i);
            // isHidden() reads the mark's own flag and works on a screen that was never shown,
            // where isVisible() would be false for every mark.
            seen.marks.push_back(mark->isHidden() ? std::nullopt : std::optional<QColor>(mark->borderColor()));
        }
        seen.correctCount = TestPeer::turn(*screen_).CorrectCount();
        seen.score = TestPeer::turn(*screen_).Score();
        seen.scoreText = find<QLabel>("lblScore")->text();
        if (sound_)
            seen.played = sound_->played;
        seen.checkEnabled = find<QPushButton>("cmdControleer")->isEnabled();
        seen.countdownRunning = find<QTimer>("tmrTijd2")->isActive();
        if (TestPeer::config(*screen_).hasCountdown)
            seen.bar = find<QProgressBar>("prgBar1")->value();
        // Stored before Enter is sent, because that key closes the box and lets the check go on to
        // the next turn, which hides the marks and resets the counts.
        seen_ = seen;

        QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer boxWatch_;
};

// --- marks, score and the result box ----------------------------------------------------

struct JudgeCase {
    // Also becomes the suffix of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    const ExerciseConfig& (*exercise)();
    std::vector<std::pair<Pick, QColor>> picks;  // clicked in this order, with the mark each gets
    // What this turn adds to the score, on top of the one point earned in the test's first turn.
    int correct;
    QString title;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of its bytes.
void PrintTo(const JudgeCase& judgeCase, std::ostream* out)
{
    *out << judgeCase.name;
}

class JudgeTurn : public CheckTest, public ::testing::WithParamInterface<JudgeCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeTurn,
    ::testing::Values(
        JudgeCase{"OneCorrectAndOneWrong", exerciseOne,
                  {{{Animal::Shown, 0}, kGreen}, {{Animal::NotShown, 0}, kRed}}, 1, "KLAAR !",
                  "Je hebt 1 dier JUIST onthouden." + kSecondLine},
        JudgeCase{"OnlyWrong", exerciseTwo,
                  {{{Animal::NotShown, 1}, kRed}, {{Animal::NotShown, 0}, kRed}}, 0, "OEPS !",
                  "Je hebt GEEN dier JUIST onthouden !" + kSecondLine},
        JudgeCase{"SeveralCorrect", exerciseOne,
                  {{{Animal::Shown, 1}, kGreen}, {{Animal::Shown, 0}, kGreen}}, 2, "KLAAR !",
                  "Je hebt 2 dieren JUIST onthouden." + kSecondLine},
        JudgeCase{"TheSameShownAnimalTwiceCountsOnce", exerciseTwo,
                  {{{Animal::Shown, 0}, kGreen}, {{Animal::Shown, 0}, kGreen}}, 1, "KLAAR !",
                  "Je hebt 1 dier JUIST onthouden." + kSecondLine},
        JudgeCase{"NoPicks", exerciseOne, {}, 0, "OEPS !", "Je hebt GEEN dier JUIST onthouden !" + kSecondLine}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

TEST_P(JudgeTurn, MarksScoresAndReportsBeforeTheNextTurnStarts)
{
    const JudgeCase& param = GetParam();
    ExerciseScreen& screen = open(param.exercise());
    // A first turn with one correct pick, so that the case adds to a running score.
    startAndOpenTheAnswers();
    click({Animal::Shown, 0});
    checkWithJuist();
    ASSERT_TRUE(seen_.has_value()) << "no result box on the first turn";
    EXPECT_FALSE(find<QPushButton>("cmdControleer")->isEnabled()) << "while the next turn shows its animals";
    TestPeer::on_tmrTijd_timeout(screen);
    ASSERT_TRUE(find<QPushButton>("cmdControleer")->isEnabled());

    // Starts with no mark expected anywhere; only clicked slots get a colour. A shown animal that
    // was not picked must therefore stay unmarked, and picking one twice just sets the same slot
    // again.
    std::vector<std::optional<QColor>> marks(TestPeer::config(screen).animalCount);
    for (const auto& [pick, colour] : param.picks)
        marks[click(pick)] = colour;
    checkWithJuist();

    ASSERT_TRUE(seen_.has_value()) << "no result box";
    EXPECT_EQ(seen_->title, param.title);
    EXPECT_EQ(seen_->text, param.text);
    EXPECT_EQ(seen_->icon, QMessageBox::Information);
    EXPECT_EQ(seen_->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen_->correctCount, param.correct);
    // SeveralCorrect gives 1 + 2 = 3 here, while NoPicks stays at 1.
    EXPECT_EQ(seen_->score, 1 + param.correct);
    EXPECT_EQ(seen_->scoreText, QString::number(1 + param.correct));
    EXPECT_FALSE(seen_->checkEnabled);
    EXPECT_EQ(seen_->marks, marks);

    // After the box: the next turn's scene, with the score kept.
    EXPECT_EQ(TestPeer::turn(screen).phase(), TurnPhase::Showing);
    EXPECT_EQ(TestPeer::turn(screen).Score(), 1 + param.correct);
    EXPECT_EQ(find<QLabel>("lblScore")->text(), QString::number(1 + param.correct));
    EXPECT_EQ(TestPeer::turn(screen).CorrectCount(), 0);
    EXPECT_EQ(TestPeer::turn(screen).ClickCount(), 0);
    EXPECT_GE(TestPeer::turn(screen).ShownCount(), 2);
    EXPECT_TRUE(find<QTimer>("tmrTijd")->isActive());
    EXPECT_TRUE(find<CaptionFrame>("fraDier")->isHidden());
    for (int i = 0; i < TestPeer::config(screen).animalCount; ++i) {
        EXPECT_TRUE(find<RectShape>("shpDier", i)->isHidden()) << "mark " << i;
        EXPECT_FALSE(find<ImageBox>("imgDier", i)->hasBorder()) << "slot " << i;
    }
    EXPECT_TRUE(TestPeer::turn(screen).answers().empty()) << "every pick box is empty";
    // Counts the scene pictures that are not hidden, to tie what the screen displays to the number
    // the new turn says it shows.
    int sceneShown = 0;
    for (int i = 0; i < TestPeer::config(screen).animalCount; ++i)
        sceneShown += find<ImageBox>("imgDierB", i)->isHidden() ? 0 : 1;
    EXPECT_EQ(sceneShown, TestPeer::turn(screen).ShownCount());
}

// --- the sound -----------------------------------------------------------------------------

TEST_F(CheckTest, PlaysTheResultSoundBeforeTheBoxOnlyWhenSoundIsOn)
{
    const std::string good = LoadSound(game_.folders.soundFile("goed.wav"));
    const std::string wrong = LoadSound(game_.folders.soundFile("fout.wav"));
    // Two failed loads could give equal strings, and the cases below could then not tell right
    // from wrong. The prefixes prove that each file was really read.
    ASSERT_EQ(good.substr(0, kGoodWav.size()), kGoodWav);
    ASSERT_EQ(wrong.substr(0, kWrongWav.size()), kWrongWav);

    const struct {
        bool soundOn;
        std::vector<Pick> picks;
        std::vector<std::string> played;
    } cases[] = {
        {true, {{Animal::Shown, 0}}, {good}},
        {true, {{Animal::NotShown, 0}}, {wrong}},
        {true, {}, {wrong}},
        {false, {{Animal::Shown, 0}}, {}},
        {false, {}, {}},
    };
    for (const auto& c : cases) {
        const std::string what = std::string("sound ") + (c.soundOn ? "on, " : "off, ") + std::to_string(c.picks.size())
                                 + " picks";
        open(exerciseOne());
        if (!c.soundOn) {
            // Sound off as the player turns it off: the settings panel, the box, "Sluiten".
            clickOn(find<ImageBox>("imgInstellen"));
            // A click toggles the box, so each new screen has to start with sound on. If the
            // previous case's "off" carried over, this click would switch it on again and the
            // assertion below would stop the test.
            clickOn(find<QCheckBox>("chkGeluid"));
            clickOn(find<QPushButton>("cmdInstellen"));
            ASSERT_FALSE(find<QCheckBox>("chkGeluid")->isChecked()) << what;
        }
        startAndOpenTheAnswers();
        clickAll(c.picks);
        // Drops whatever played during the set-up, so that only the check's own sound is compared.
        sound_->played.clear();

        checkWithJuist();

        ASSERT_TRUE(seen_.has_value()) << what;
        // The copy from inside the box shows that the sound came before it; the same list
        // afterwards shows that nothing was added once it closed.
        EXPECT_EQ(seen_->played, c.played) << what;
        EXPECT_EQ(sound_->played, c.played) << what;
    }
}

// --- the high-score steps --------------------------------------------------------------------

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }
    std::map<QObject*, int> paints;
};

// Notes, when the sound starts, which of the watched widgets had been painted.
TEST_F(CheckTest, TheMarksAndTheScoreArePaintedBeforeTheSoundPlays)
{
    ExerciseScreen& screen = open(exerciseOne());
    // A widget gets paint events only when it is on screen, so this test has to show the window.
    screen.show();
    startAndOpenTheAnswers();
    const int picked = click({Animal::Shown, 0});
    // Handles the paints still due from showing the window and from the pick, before the counter
    // is attached. The paints counted later then come from the check.
    QCoreApplication::processEvents();

    PaintCounter counter;
    auto* mark = find<RectShape>("shpDier", picked);
    auto* score = find<QLabel>("lblScore");
    mark->installEventFilter(&counter);
    score->installEventFilter(&counter);
    std::map<QObject*, int> paintsAtSound;
    // Copies the counts at the moment the sound plays; a widget not painted by then reads as 0 in
    // the checks below.
    sound_->whilePlaying = [&] { paintsAtSound = counter.paints; };

    checkWithJuist();

    ASSERT_EQ(sound_->played.size(), 1u);
    EXPECT_GE(paintsAtSound[mark], 1) << "the green mark was not on screen while the sound played";
    EXPECT_GE(paintsAtSound[score], 1) << "the new score was not on screen while the sound played";
}

TEST_F(CheckTest, EachCheckRecordsTheRunningScoreWithNameAndExerciseInTheFileAndTheTopTenList)
{
    // An older entry with the same score as the first turn will have, so that the table has a tie
    // to order.
    fixtures::writeFile(folder_.path() / "Data" / "scores1.dat", "\"Bram\",1,1\r\n");
    game_.PlayerName = QStringLiteral("Zoë");
    ExerciseScreen& screen = open(exerciseTwo());
    startAndOpenTheAnswers();
    click({Animal::Shown, 0});
    checkWithJuist();
    TestPeer::on_tmrTijd_timeout(screen);
    // Two correct picks on top of the first turn's one make the running score 3.
    clickAll({{Animal::Shown, 0}, {Animal::Shown, 1}});

    checkWithJuist();

    ASSERT_TRUE(seen_.has_value());
    ASSERT_EQ(TestPeer::turn(screen).Score(), 3);
    // The check opens no top-10 screen; the one opened now shows the table
    // as the check left it.
    EXPECT_EQ(testing::openWindow<ScoresScreen>("frmScores1"), nullptr);
    ScoresScreen top(game_);
    ASSERT_EQ(top.lstScores->count(), 10);
    // Rank and name fill 28 characters: 6 + 22 here, 7 + 21 for Bram and 3 + 25 for the empty
    // tenth row.
    EXPECT_EQ(top.lstScores->item(0)->text(), QStringLiteral("1. Zoë") + QString(22, ' ') + "  3    2");
    // Bram and the first turn both scored 1, and the older entry keeps the higher place. The first
    // turn also keeps a row of its own instead of being replaced by the later 3.
    EXPECT_EQ(top.lstScores->item(1)->text(), QStringLiteral("2. Bram") + QString(21, ' ') + "  1    1");
    EXPECT_EQ(top.lstScores->item(2)->text(), QStringLiteral("3. Zoë") + QString(22, ' ') + "  1    2");
    EXPECT_EQ(top.lstScores->item(9)->text(), QStringLiteral("10.") + QString(25, ' ') + "  0    0");
    EXPECT_EQ(game_.PlayerName, QStringLiteral("Zoë"));

    const std::string file = scoreFile();
    // The file holds ë as the single byte EB, as Latin-1 does, and not as the two bytes of UTF-8.
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "\"Zo\xEB\",3,2");
    // All ten places are written, although only three hold a result.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 10);
}

TEST_F(CheckTest, EachScreenRecordsItsOwnExerciseTypeWhileTheOtherIsLoaded)
{
    open(exerciseOne());
    // Created second, so an exercise type kept in state shared through the game would now be that
    // of exercise 2. The row ending in 1 shows that the check used its own screen's type.
    const std::unique_ptr<ExerciseScreen> two(createExerciseScreen(exerciseTwo(), game_));
    startAndOpenTheAnswers();
    click({Animal::Shown, 0});

    checkWithJuist();

    EXPECT_EQ(game_.scores.table().listLine(0), "1. Anna" + std::string(21, ' ') + "  1    1");
}

TEST_F(CheckTest, AnEmptyNameIsRecordedAsVriendje)
{
    game_.PlayerName.clear();
    open(exerciseOne());
    startAndOpenTheAnswers();
    clickAll({{Animal::Shown, 0}, {Animal::Shown, 1}});

    checkWithJuist();

    // The substitute name goes back into the shared game as well as into the table.
    EXPECT_EQ(game_.PlayerName, QStringLiteral("vriendje"));
    EXPECT_EQ(game_.scores.table().listLine(0), "1. vriendje" + std::string(17, ' ') + "  2    1");
}

TEST_F(CheckTest, AFileThatCannotBeWrittenWarnsOnceAndPlayGoesOn)
{
    // A file where the Data folder should be: nothing below it can be written.
    std::filesystem::remove_all(folder_.path() / "Data");
    fixtures::writeFile(folder_.path() / "Data", "not a folder");
    ExerciseScreen& screen = open(exerciseOne());
    // Clicked only once, because each check begins the next turn itself; the loop just has to end
    // the memorising time.
    clickOn(find<QPushButton>("cmdStarten"));

    ::testing::internal::CaptureStderr();
    for (int turn = 0; turn < 2; ++turn) {
        TestPeer::on_tmrTijd_timeout(screen);
        click({Animal::Shown, 0});
        checkWithJuist();
        // EXPECT and not ASSERT, since leaving the test here would skip GetCapturedStderr() and
        // leave the capture open.
        EXPECT_TRUE(seen_.has_value()) << "turn " << turn;
        EXPECT_TRUE(find<QTimer>("tmrTijd")->isActive()) << "turn " << turn;
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(TestPeer::turn(screen).Score(), 2);
    EXPECT_EQ(fixtures::readFile(folder_.path() / "Data"), "not a folder");
    EXPECT_NE(warnings.find("kwibo: "), std::string::npos);
    // The first and last match are at the same place only if there is a single one. With no match
    // both would be npos and equal too, which is why the line above is needed.
    EXPECT_EQ(warnings.find("kwibo: "), warnings.rfind("kwibo: ")) << warnings;
}

// --- the answer countdown of exercise 1 ------------------------------------------------------

TEST_F(CheckTest, JuistAfterThreeCountdownTicksStopsTheCountdown)
{
    ExerciseScreen& screen = open(exerciseOne());
    startAndOpenTheAnswers();
    ASSERT_TRUE(find<QTimer>("tmrTijd2")->isActive());
    for (int tick = 0; tick < 3; ++tick)
        TestPeer::on_tmrTijd2_timeout(screen);
    EXPECT_EQ(find<QProgressBar>("prgBar1")->value(), 3);

    checkWithJuist();

    ASSERT_TRUE(seen_.has_value());
    EXPECT_FALSE(seen_->countdownRunning);
    EXPECT_FALSE(find<QTimer>("tmrTijd2")->isActive());
    // The step is the number of the coming tick, so a reset countdown stands at 1 while its bar,
    // which counts the ticks gone by, stands at 0.
    EXPECT_EQ(TestPeer::turn(screen).CountdownStep(), 1);
    EXPECT_EQ(find<QProgressBar>("prgBar1")->value(), 0);
}

TEST_F(CheckTest, TheTenthCountdownTickChecksThePicksAsTheyAre)
{
    ExerciseScreen& screen = open(exerciseOne());
    startAndOpenTheAnswers();
    const int picked = click({Animal::Shown, 0});

    // Wrapped in run() although no box is expected: a check that came too early would then be
    // answered and reported below, instead of blocking the test.
    run([&] {
        for (int tick = 1; tick <= 9; ++tick)
            TestPeer::on_tmrTijd2_timeout(screen);
    });
    EXPECT_FALSE(seen_.has_value()) << "checked before the tenth tick";
    EXPECT_EQ(find<QProgressBar>("prgBar1")->value(), 9);
    // Nine ticks move the step from 1 to 10 and the bar from 0 to 9; the following tick is the one
    // that checks.
    EXPECT_EQ(TestPeer::turn(screen).CountdownStep(), 10);

    run([&] { TestPeer::on_tmrTijd2_timeout(screen); });

    ASSERT_TRUE(seen_.has_value()) << "no check on the tenth tick";
    EXPECT_FALSE(seen_->countdownRunning);
    // The bar is already empty while the box is open, not just once the next turn begins.
    EXPECT_EQ(seen_->bar, 0);
    EXPECT_EQ(seen_->correctCount, 1);
    EXPECT_EQ(seen_->marks[picked], std::optional<QColor>(kGreen));
    EXPECT_EQ(seen_->text, "Je hebt 1 dier JUIST onthouden." + kSecondLine);
    EXPECT_EQ(TestPeer::turn(screen).CountdownStep(), 1);
}

}  // namespace
}  // namespace kwibo
