/*
 * Drives the exercise, help, about and score screens mostly through clicks, close requests and
 * Enter, then checks which screen shows next and which are gone. A modal box holds up the call
 * that opened it, so a test arranges the answer first, usually with a 5 ms timer that fires inside
 * the box's own event loop. Turn clocks are mostly stepped by calling their timeout handlers,
 * which saves real waiting. Screens are looked up by object name among the top-level widgets, and
 * posted deletions are flushed before a QPointer is expected to be null. The fixture owns the
 * folder and game that the screens use, and deletes leftover screens before either goes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/StandIns.h"
#include "support/TestGame.h"
#include "game/Game.h"
#include "screens/AboutScreen.h"
#include "screens/ExerciseScreen.h"
#include "screens/HelpScreen.h"
#include "screens/ScoresScreen.h"
#include "support/Controls.h"
#include "support/GameFolder.h"
#include "support/TestPeer.h"
#include "widgets/Prompts.h"

namespace kwibo {
namespace {

// Answers the modal prompts as they come up, in order, and records them.
class PromptAnswerer {
public:
    // Must exist before the call that opens the first prompt, since that call does not return
    // until the prompt is answered. The answers are used front to back, one for each prompt.
    explicit PromptAnswerer(std::deque<QMessageBox::StandardButton> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenPrompt(); });
        timer_.start(5);
    }

    // Copied from the box while it is still open, so that a test can check it after the box has
    // gone.
    struct Prompt {
        QString title;
        QString text;
        bool yesIsDefault;
    };
    std::vector<Prompt> seen;

private:
    // Runs on every tick. Ticks without a message box do nothing, and once the answers are used up
    // a further box is neither recorded nor clicked.
    void answerOpenPrompt()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || answers_.empty())
            return;
        // Recorded before the click, because the click ends the box.
        seen.push_back({box->windowTitle(), box->text(), box->defaultButton() == box->button(QMessageBox::Yes)});
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        // The box must offer the button the answer names: button() gives null for one it lacks.
        box->button(answers_.front())->click();
        answers_.pop_front();
    }

    std::deque<QMessageBox::StandardButton> answers_;
    QTimer timer_;
};

// Finds windows that have a parent too, such as a help screen, since topLevelWidgets() lists every
// window. With several of the same name, the first one not hidden is returned; null means none is
// showing.
QWidget* shownScreen(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && !widget->isHidden())
            return widget;
    return nullptr;
}

// Used after each test and between the cases of a loop, so that a screen left by one case cannot
// satisfy the next lookup by name.
void closeAllScreens()
{
    closeHelpScreens();
    // A screen's own windows (its help screens) go with it, so each is
    // deleted only while it still exists.
    std::vector<QPointer<QWidget>> screens;
    // The list is a snapshot that does not follow later deletions, hence the guarded pointers.
    // Widgets without the "frm" prefix are left alone, and so is frmMuziek.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith(QLatin1String("frm")) && widget->objectName() != QLatin1String("frmMuziek"))
            screens.emplace_back(widget);
    for (const QPointer<QWidget>& screen : screens)
        delete screen.data();
    // Deletions asked for with deleteLater() wait for an event loop; sending them here completes
    // them before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FlowTest : public ::testing::Test {
protected:
    // Declared before game_, which is built from its path, and therefore destroyed after it.
    fixtures::GameFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    // Replaces the game's way of ending the program with a counter, so a flow that reaches it does
    // not stop the test run.
    void SetUp() override { game_.endProgram = ([this] { ++programEnds_; }); }
    // Runs before the members are destroyed, so screens that were handed game_ go while it still
    // exists.
    void TearDown() override
    {
        closeAllScreens();
        delete testing::openWindow<ScoresScreen>("frmScores1");
    }

    int programEnds_ = 0;
};

// Also tells the closing question apart from a turn's result box in the tests below.
const QString kCloseTitle = QStringLiteral("EINDE VAN 'KWIBO'.");
// Compared character for character, including the blank before the line break and the one before
// the question mark.
const QString kEasier = QStringLiteral("Wil je eens gemakkelijke oefeningen \r\nmet andere dieren oefenen ?");
const QString kScores = QStringLiteral("Wil je de 10 hoogste scores zien ?");

// One route out of an exercise screen. The answers and questions run in parallel: the first answer
// goes to the first question, and so on. The last field is the object name of the screen that must
// show afterwards.
struct FlowCase {
    const char* label;
    const ExerciseConfig* from;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<QString> questions;
    const char* next;
};

// GoogleTest finds this overload through the argument's namespace and prints the label in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << c.label;
}

// Leaving an exercise screen by its close button or by a close request of
// the window manager (Alt+F4, the title bar) asks the same questions.
void leaveByCloseButton(ExerciseScreen* screen)
{
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgSluiten")));
}

void leaveByCloseRequest(ExerciseScreen* screen)
{
    // close() delivers a QCloseEvent, just as a window manager's request does.
    screen->close();
}

// Each parameter pairs a route with the function that triggers the leaving, so every route runs
// both ways.
class CloseFlowTest : public FlowTest,
                      public ::testing::WithParamInterface<std::tuple<FlowCase, void (*)(ExerciseScreen*)>> {};

TEST_P(CloseFlowTest, ShowsTheNextScreenAndUnloadsTheOld)
{
    const auto& [c, leave] = GetParam();
    QPointer<ExerciseScreen> screen = createExerciseScreen(*c.from, game_);
    screen->show();
    // Opened so that the test can also check that leaving takes open help along.
    openHelpScreen(game_.folders, game_.warnings);

    PromptAnswerer answerer(c.answers);
    leave(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Stops the test on a mismatch, because the loop indexes the recorded prompts by the number of
    // questions.
    ASSERT_EQ(answerer.seen.size(), c.questions.size());
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
        EXPECT_EQ(answerer.seen[i].title, kCloseTitle);
        EXPECT_EQ(answerer.seen[i].text, c.questions[i]);
        EXPECT_TRUE(answerer.seen[i].yesIsDefault);
    }
    EXPECT_NE(shownScreen(c.next), nullptr) << c.next;
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(openHelpScreenCount(), 0);
}

// Five routes times two ways of leaving give ten tests. In ExerciseOneNoYes, for example, No to
// the easier exercises brings the scores question, and Yes to that must show frmScores1.
INSTANTIATE_TEST_SUITE_P(
    Prompts, CloseFlowTest,
    ::testing::Combine(::testing::Values(
        FlowCase{"ExerciseOneYes", &exerciseOne(), {QMessageBox::Yes}, {kEasier}, "frmKwibo2"},
        FlowCase{"ExerciseOneNoYes", &exerciseOne(), {QMessageBox::No, QMessageBox::Yes}, {kEasier, kScores},
                 "frmScores1"},
        FlowCase{"ExerciseOneNoNo", &exerciseOne(), {QMessageBox::No, QMessageBox::No}, {kEasier, kScores},
                 "frmEinde"},
        FlowCase{"ExerciseTwoYes", &exerciseTwo(), {QMessageBox::Yes}, {kScores}, "frmScores1"},
        FlowCase{"ExerciseTwoNo", &exerciseTwo(), {QMessageBox::No}, {kScores}, "frmEinde"}),
                       ::testing::Values(leaveByCloseButton, leaveByCloseRequest)),
    [](const auto& info) {
        // Test names must be unique, so the suffix separates the two runs of a label, as in
        // ExerciseOneYesByButton and ExerciseOneYesByCloseRequest.
        return std::string(std::get<0>(info.param).label)
               + (std::get<1>(info.param) == leaveByCloseButton ? "ByButton" : "ByCloseRequest");
    });

// The first tick that sees the prompt closes the screen again from inside it; a later tick answers
// No. The outer close() returns only after that.
TEST_F(FlowTest, ASecondCloseRequestWhileThePromptIsOpenAsksNothingMore)
{
    QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseTwo(), game_);
    screen->show();
    std::set<QMessageBox*> prompts;
    bool closedAgain = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // A second prompt on top of the first would be another object with its own address, so the
        // size of the set counts the boxes.
        prompts.insert(box);
        // exchange() returns the old value, so the second close request is sent just once.
        if (!std::exchange(closedAgain, true))
            screen->close();
        else
            box->button(QMessageBox::No)->click();
    });
    watch.start(5);

    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(closedAgain);
    EXPECT_EQ(prompts.size(), 1u);
    // The single No counts as the answer to the scores question, as in the ExerciseTwoNo route.
    EXPECT_NE(shownScreen("frmEinde"), nullptr);
}

TEST_F(FlowTest, TopTenSluitenLeadsToTheThankYouScreen)
{
    QPointer<ScoresScreen> scores = new ScoresScreen(game_);
    scores->show();
    scores->on_cmdSluiten_clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(shownScreen("frmEinde"), nullptr);
    EXPECT_TRUE(scores.isNull());
}

TEST_F(FlowTest, EachHelpClickOpensAScreenAndOnlyTheBackgroundOrTheFormClosesThem)
{
    // Owned by the test, since nothing here leaves the screen through the closing prompts.
    std::unique_ptr<ExerciseScreen> screen(createExerciseScreen(exerciseTwo(), game_));
    // Large enough for the point (950, 650) used at the end to lie inside the form.
    screen->resize(1000, 700);
    auto* help = testing::control<QWidget>(screen.get(), QStringLiteral("imgHelp"));
    auto* background = testing::control<QWidget>(screen.get(), QStringLiteral("img01"));
    // With no help open, a click on the background must be harmless.
    testing::clickOn(background);
    EXPECT_EQ(openHelpScreenCount(), 0);

    testing::clickOn(help);
    testing::clickOn(help);
    EXPECT_EQ(openHelpScreenCount(), 2);
    EXPECT_NE(shownScreen("frmHelp"), nullptr);
    EXPECT_EQ(shownScreen("frmHelp")->parentWidget(), screen.get());

    // Presses on the game's controls leave the help screens open.
    for (const char* name : {"lblStarten", "imgMuziek2", "cmdStarten"})
        testing::clickOn(testing::control<QWidget>(screen.get(), QString::fromLatin1(name)));
    // Moves the turn on from showing to answering without waiting, so the animal is clicked while
    // answers are being taken.
    TestPeer::on_tmrTijd_timeout(*screen);
    testing::clickOn(testing::control<QWidget>(screen.get(), QStringLiteral("imgDier3")));
    testing::clickOn(testing::control<QWidget>(screen.get(), QStringLiteral("lblScore")));
    EXPECT_EQ(openHelpScreenCount(), 2);

    // One click closes both help screens.
    testing::clickOn(background);
    EXPECT_EQ(openHelpScreenCount(), 0);

    testing::clickOn(help);
    QTest::mouseClick(screen.get(), Qt::LeftButton, Qt::NoModifier, QPoint(950, 650));  // the grey beyond the play area
    EXPECT_EQ(openHelpScreenCount(), 0);
}

TEST_F(FlowTest, AboutScreenHidesExerciseOneAndBringsTheSameScreenBack)
{
    QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseOne(), game_);
    screen->show();
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("cmdStarten")));
    // Kept to prove that the same turn resumes, not a newly drawn one.
    const std::vector<int> drawn = TestPeer::turn(*screen).drawnNumbers();
    auto* memorising = testing::control<QTimer>(screen, QStringLiteral("tmrTijd"));
    ASSERT_TRUE(memorising->isActive());
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgInfo")));

    auto* about = qobject_cast<AboutScreen*>(shownScreen("frmGebruik"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(screen->isHidden());
    EXPECT_FALSE(memorising->isActive()) << "a turn nobody can see must not go on";

    about->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stops here if the screen was deleted, as the checks below dereference it.
    ASSERT_FALSE(screen.isNull());
    EXPECT_FALSE(screen->isHidden());
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
    EXPECT_TRUE(memorising->isActive());
    EXPECT_EQ(TestPeer::turn(*screen).drawnNumbers(), drawn);
    EXPECT_EQ(shownScreen("frmGebruik"), nullptr);
}

TEST_F(FlowTest, AClosingPromptHoldsTheTurnsClockWhileItIsOpen)
{
    // Each case names the clock that runs in its phase: tmrTijd while the numbers show, tmrTijd2
    // during the countdown.
    const struct {
        const char* what;
        bool answering;
        const char* timer;
    } cases[] = {
        {"showing", false, "tmrTijd"},
        {"answering, one second before the countdown runs out", true, "tmrTijd2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseOne(), game_);
        screen->show();
        testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("cmdStarten")));
        if (c.answering) {
            TestPeer::on_tmrTijd_timeout(*screen);
            // Nine ticks, 1 to 9, leave one to go: the tenth would end the turn and open its
            // result box.
            for (int tick = 1; tick < 10; ++tick)
                TestPeer::on_tmrTijd2_timeout(*screen);
        }
        auto* clock = testing::control<QTimer>(screen, QString::fromLatin1(c.timer));
        ASSERT_TRUE(clock->isActive());

        // While the question stands, more than the clock's time passes.
        std::vector<QString> boxes;
        // Starts as true, so the test fails if the closing prompt never appears.
        bool clockRanUnderThePrompt = true;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes.push_back(box->windowTitle());
            // An unexpected result box is recorded and dismissed with Enter, so the test fails on
            // the list of boxes and does not hang.
            if (box->windowTitle() != kCloseTitle) {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            // qWait() below runs the event loop, so a watch left running would enter this lambda
            // again for the same box.
            watch.stop();
            clockRanUnderThePrompt = clock->isActive();
            // 1200 ms is longer than one countdown second, so a clock still running would deliver
            // the tenth tick and leave the answering phase.
            QTest::qWait(c.answering ? 1200 : 200);
            EXPECT_EQ(TestPeer::turn(*screen).phase(), c.answering ? TurnPhase::Answering : TurnPhase::Showing);
            box->button(QMessageBox::Yes)->click();
        });
        watch.start(5);
        testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgSluiten")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_FALSE(clockRanUnderThePrompt);
        EXPECT_EQ(boxes, std::vector<QString>{kCloseTitle}) << "no result box of a turn the child could not play";
        EXPECT_TRUE(screen.isNull());
        closeAllScreens();
    }
}

TEST_F(FlowTest, APausedCountdownStoppedBeforeItTicksStartsTheNextTurnWithAFullSecond)
{
    QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseOne(), game_);
    screen->show();
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("cmdStarten")));
    TestPeer::on_tmrTijd_timeout(*screen);
    auto* countdown = testing::control<QTimer>(screen, QStringLiteral("tmrTijd2"));
    ASSERT_TRUE(countdown->isActive());
    // Uses up about a quarter of the second, leaving roughly 750 ms for the pause to keep.
    QTest::qWait(250);

    // The about screen hides the exercise and brings it back: the countdown
    // goes on with what was left of its second.
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgInfo")));
    auto* about = qobject_cast<AboutScreen*>(shownScreen("frmGebruik"));
    ASSERT_NE(about, nullptr);
    testing::clickOn(about->findChild<QPushButton*>(QStringLiteral("cmdSluit")));
    ASSERT_TRUE(countdown->isActive());
    EXPECT_LT(countdown->remainingTime(), 1000);

    // "Juist ?" before that tick: the next turn's countdown has its full second.
    testing::answerNextBox();
    // The box's answer is arranged on the line before, because this click opens the box and waits
    // for it.
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("cmdControleer")));
    ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
    TestPeer::on_tmrTijd_timeout(*screen);
    ASSERT_TRUE(countdown->isActive());
    // Starting a QTimer with a remainder also makes that its interval. If the next turn merely
    // restarted it, the interval would still be about 750 here.
    EXPECT_EQ(countdown->interval(), 1000);
    // Leaves up to 100 ms for the time that passes between the start and this check.
    EXPECT_GT(countdown->remainingTime(), 900);
}

// A help screen lies above its own exercise screen only (a window of its own,
// transient for that screen), and every box the game opens while help is open
// is the active modal window, kept above the help, answered with Enter.
TEST_F(FlowTest, TheGameBoxesComeAboveAnOpenHelpScreen)
{
    // Each case opens its box by another route and names the title to expect; the first two are
    // results of a turn, the last is the closing question.
    const struct {
        const char* what;
        std::function<void(ExerciseScreen*)> openBox;
        QString title;
    } cases[] = {
        {"the countdown runs out",
         [](ExerciseScreen* screen) {
             // The countdown lasts ten ticks, and the tenth opens the box, so that call returns
             // only after Enter.
             for (int tick = 1; tick <= 10; ++tick)
                 TestPeer::on_tmrTijd2_timeout(*screen);
         },
         QStringLiteral("OEPS !")},
        {"\"Juist ?\" is pressed",
         [](ExerciseScreen* screen) { testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("cmdControleer"))); },
         QStringLiteral("OEPS !")},
        {"the door is clicked",
         [](ExerciseScreen* screen) { testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgSluiten"))); },
         kCloseTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseOne(), game_);
        screen->show();
        testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgHelp")));
        QPointer<QWidget> help = shownScreen("frmHelp");
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->windowHandle(), nullptr);
        EXPECT_EQ(help->windowHandle()->transientParent(), screen->windowHandle());
        EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "help is not above every window";

        testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("cmdStarten")));
        // Brings the turn to the answering phase, where the countdown and the "Juist ?" button
        // apply.
        TestPeer::on_tmrTijd_timeout(*screen);

        // Each flag starts at the value that fails its check, so a box that never appears cannot
        // pass.
        struct {
            QString title;
            bool aboveEveryWindow = false;
            bool overTheExerciseScreen = false;
            bool attachedToTheExerciseScreen = true;
            bool helpShown = false;
        } seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A title already filled in means a box was recorded; later ticks then leave the
            // record alone and press nothing.
            if (!box || !box->isVisible() || !seen.title.isEmpty())
                return;
            seen.title = box->windowTitle();
            seen.aboveEveryWindow = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // The whole box, frame included, must lie within the exercise screen.
            seen.overTheExerciseScreen = screen->geometry().contains(box->frameGeometry());
            seen.attachedToTheExerciseScreen = box->windowHandle()->transientParent() == screen->windowHandle();
            seen.helpShown = help && help->isVisible();
            // Enter presses the default button. For the closing question that is Yes, so another
            // screen opens, which closeAllScreens() removes before the next case.
            QTest::keyClick(box, Qt::Key_Return);
        });
        watch.start(5);
        c.openBox(screen);
        watch.stop();

        EXPECT_EQ(seen.title, c.title);
        EXPECT_TRUE(seen.aboveEveryWindow);
        EXPECT_TRUE(seen.overTheExerciseScreen);
        // A desktop that attaches a modal box to the window it belongs to
        // centres it there, over the answer grid, wherever the game put it.
        EXPECT_FALSE(seen.attachedToTheExerciseScreen);
        EXPECT_TRUE(seen.helpShown) << "the box opened while help was open";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Enter closed the box";
        closeAllScreens();
    }
}

// Help has to be destroyed, not just hidden along with its exercise screen; otherwise it could
// return when the about screen closes.
TEST_F(FlowTest, HelpScreensCloseWhenTheAboutScreenTakesTheExerciseScreensPlace)
{
    QPointer<ExerciseScreen> screen = createExerciseScreen(exerciseOne(), game_);
    screen->show();
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgHelp")));
    QPointer<QWidget> help = shownScreen("frmHelp");
    ASSERT_NE(help, nullptr);

    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgInfo")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* about = qobject_cast<AboutScreen*>(shownScreen("frmGebruik"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(openHelpScreenCount(), 0);
    EXPECT_TRUE(help.isNull());

    about->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->click();
    EXPECT_FALSE(screen->isHidden());
    EXPECT_EQ(shownScreen("frmHelp"), nullptr);
}

// A help screen belongs to its exercise screen: it goes when that screen goes.
TEST_F(FlowTest, HelpScreensGoWithTheirExerciseScreen)
{
    // A plain pointer, because the test deletes the screen itself.
    auto* screen = createExerciseScreen(exerciseTwo(), game_);
    screen->show();
    testing::clickOn(testing::control<QWidget>(screen, QStringLiteral("imgHelp")));
    QPointer<QWidget> help = shownScreen("frmHelp");
    ASSERT_NE(help, nullptr);
    // A direct delete destroys the child windows at once, so no posted deletions need sending
    // before the checks.
    delete screen;
    EXPECT_TRUE(help.isNull());
    EXPECT_EQ(openHelpScreenCount(), 0);
}

}  // namespace
}  // namespace kwibo
