#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <functional>
#include <memory>

#include "support/StandIns.h"
#include "support/TestGame.h"
#include "game/Game.h"
#include "game/MusicHost.h"
#include "screens/IntroScreen.h"
#include "screens/ExerciseScreen.h"
#include "widgets/FormPicture.h"

namespace kwibo {
namespace {

// Hidden windows are included, so a caller that cares whether one is on the screen must test
// isVisible() as well.
std::vector<QWidget*> topLevelsNamed(const QString& name)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            found.push_back(widget);
    return found;
}

// The exercise screen that the startup opens is owned by no test. Left alive, it would be counted
// again by the next one. The windows are collected into a list first, so deleting them doesn't
// disturb the search.
void deleteExerciseScreens()
{
    for (QWidget* widget : topLevelsNamed(QStringLiteral("frmKwibo")))
        delete widget;
}

class StartupTest : public ::testing::Test {
protected:
    // What the run shares between the screens of this test.
    testing::TestGame game_;

    void SetUp() override
    {
        player_ = &game_.playerStandIn();
    }
    // Runs before the members are destroyed, so the screens go while game_ still exists.
    void TearDown() override { deleteExerciseScreens(); }

    // Runs the splash's tick; `answer` acts on the name box while it is open.
    void runStartup(const std::function<void(QInputDialog&)>& answer, QPointer<IntroScreen> splash = {})
    {
        // A test may pass in a splash it has already treated in some way; otherwise a new one is
        // made and shown.
        if (!splash) {
            splash = new IntroScreen(game_);
            splash->show();
        }
        bool boxSeen = false;
        // Queued before the tick, because on_Timer1_timeout() doesn't return until the box is
        // closed. The callback runs in the event loop of the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // Leaves just the callback when it fails; boxSeen then stays false and is reported
            // after the tick.
            ASSERT_NE(box, nullptr);
            boxSeen = true;
            timerRanWhileBoxOpen_ = splash && splash->Timer1.isActive();
            boxTitle_ = box->windowTitle();
            boxPrompt_ = box->labelText();
            const auto buttons = box->findChild<QDialogButtonBox*>()->buttons();
            for (QAbstractButton* button : buttons)
                buttonTexts_ << button->text().remove(QLatin1Char('&'));
            const auto exercises = topLevelsNamed(QStringLiteral("frmKwibo"));
            exerciseShownWhileBoxOpen_ = exercises.size() == 1 && exercises.front()->isVisible();
            answer(*box);
        });
        splash->on_Timer1_timeout();
        // Carries out a deletion the splash may have asked for, as no outer event loop is running
        // here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(boxSeen);
        splashGone_ = splash.isNull() || !splash->isVisible();
    }

    testing::RecordingMediaPlayer* player_ = nullptr;
    // The three flags start at the opposite of what the tests expect, so a startup in which the
    // callback never noted anything can't pass.
    bool timerRanWhileBoxOpen_ = true;
    bool exerciseShownWhileBoxOpen_ = false;
    bool splashGone_ = false;
    QString boxTitle_;
    QString boxPrompt_;
    QStringList buttonTexts_;
};

TEST_F(StartupTest, TickLoadsMusicShowsExerciseOneAndAsksTheName)
{
    runStartup([](QInputDialog& box) {
        box.setTextValue(QStringLiteral("Anna"));
        box.accept();
    });

    EXPECT_TRUE(game_.musicHostLoaded());
    EXPECT_FALSE(game_.frmMuziek().isVisible());
    EXPECT_EQ(player_->state, PlayState::Playing);
    EXPECT_NE(player_->fileName.find("cooleys.mid"), std::string::npos);

    EXPECT_TRUE(exerciseShownWhileBoxOpen_);
    EXPECT_FALSE(timerRanWhileBoxOpen_);
    EXPECT_EQ(boxTitle_, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(boxPrompt_, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                         "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                         "voor iets meer uitleg bij dit programma."));
    EXPECT_TRUE(buttonTexts_.contains(QStringLiteral("OK")));
    EXPECT_TRUE(buttonTexts_.contains(QStringLiteral("Annuleren")));

    EXPECT_EQ(game_.PlayerName, QStringLiteral("Anna"));
    EXPECT_TRUE(splashGone_);
    const auto exercises = topLevelsNamed(QStringLiteral("frmKwibo"));
    ASSERT_EQ(exercises.size(), 1u);
    EXPECT_TRUE(exercises.front()->isVisible());
}

TEST_F(StartupTest, AClosedSplashStaysUntilItsTimerGoesOn)
{
    QPointer<IntroScreen> splash = new IntroScreen(game_);
    splash->show();

    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(splash->close());
    // Had the close scheduled a deletion, it would happen here and the next check would find the
    // pointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(splash.isNull()) << "a closed splash would leave the program without a window";
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->Timer1.isActive());

    runStartup(
        [](QInputDialog& box) {
            box.setTextValue(QStringLiteral("Anna"));
            box.accept();
        },
        splash);
    EXPECT_EQ(game_.PlayerName, QStringLiteral("Anna"));
    EXPECT_TRUE(splash.isNull()) << "the timer's way on removes the splash";
    EXPECT_EQ(topLevelsNamed(QStringLiteral("frmKwibo")).size(), 1u);
}

// Notes whether the application was asked to quit.
class QuitWatch : public QObject {
public:
    bool quitAsked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees the events of other objects too, so the receiver
        // is compared. Returning false below lets each event go on as usual.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            quitAsked = true;
        return false;
    }
};

TEST_F(StartupTest, ClosingTheLastWindowLeavesTheProgramRunning)
{
    QWidget window;
    window.show();
    QuitWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    // The close runs inside the event loop, as a window manager's would; the
    // loop then ends only when the test ends it.
    QTimer closer;
    closer.setSingleShot(true);
    QTimer laterExit;
    laterExit.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        window.close();
        // Started after the close, so the loop gets another round in which a Quit event caused by
        // it would be delivered and seen.
        laterExit.start(0);
    });
    // exit() ends the loop without sending a Quit event, so the watch doesn't mistake the test's
    // own ending for one.
    QObject::connect(&laterExit, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    closer.start(0);
    QApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&watch);

    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(watch.quitAsked);
}

// One answer to the name box and the name that must be stored. The text is filled in even when the
// box is cancelled: "Piet" followed by Cancel gives "vriendje".
struct NameCase {
    const char* label;
    QString typed;
    bool cancel;
    QString expected;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.label;
}

class PlayerNameTest : public StartupTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlayerNameTest, StoresTheAnswerOrVriendje)
{
    const NameCase& c = GetParam();
    runStartup([&](QInputDialog& box) {
        box.setTextValue(c.typed);
        if (c.cancel)
            box.reject();
        else
            box.accept();
    });
    EXPECT_EQ(game_.PlayerName, c.expected);
}

TEST_F(StartupTest, PastedNameIsOneLineOfAtMost255Characters)
{
    // 11 characters followed by 300 times "b" make 311. After the cut to 255, the 11 and 244 of
    // the "b"s are left.
    const QString pasted = QStringLiteral("A\nX,99,1\r\nB") + QString(300, QLatin1Char('b'));
    QApplication::clipboard()->setText(pasted);
    runStartup([](QInputDialog& box) {
        auto* field = box.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // Sent as a key press to the input field, so the text takes the field's own paste route,
        // which setTextValue() in the other tests doesn't.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(field, &paste);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
    });
    // Each line break character becomes one space, so the pair "\r\n" leaves two. The commas stay.
    EXPECT_EQ(game_.PlayerName, (QStringLiteral("A X,99,1  B") + QString(300, QLatin1Char('b'))).left(255));
}

// The cases fix the borders of the rule: an empty answer gives the default name, but blanks or a
// lone line break, which turns into a space, count as a name. The 15 characters asked for in the
// prompt are not enforced, while 255 is a hard limit.
INSTANTIATE_TEST_SUITE_P(
    Answers, PlayerNameTest,
    ::testing::Values(NameCase{"Cancel", QStringLiteral("Piet"), true, QStringLiteral("vriendje")},
                      NameCase{"EmptyOk", QString(), false, QStringLiteral("vriendje")},
                      NameCase{"BlanksOnly", QStringLiteral("   "), false, QStringLiteral("   ")},
                      NameCase{"TwentyCharacters", QStringLiteral("Abcdefghijklmnopqrst"), false,
                               QStringLiteral("Abcdefghijklmnopqrst")},
                      NameCase{"Markup", QStringLiteral("<b>Zoë</b>"), false, QStringLiteral("<b>Zoë</b>")},
                      NameCase{"LineBreaksAndTab", QStringLiteral("ab\r\ncd\n\tx"), false,
                               QStringLiteral("ab  cd  x")},
                      NameCase{"LineSeparator", QStringLiteral("ab\u2028cd\u2029"), false, QStringLiteral("ab cd ")},
                      NameCase{"OnlyALineBreak", QStringLiteral("\n"), false, QStringLiteral(" ")},
                      NameCase{"ThreeHundredCharacters", QString(300, QLatin1Char('x')), false,
                               QString(255, QLatin1Char('x'))}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// The program's own pictures (the window icon that the prepared application
// holds, the splash's logo, the toolbar and the hand) are read without
// loading any image-format plugin, which would stay mapped and delay the
// splash. A plugin once loaded stays, so the check runs in a fresh process of
// this binary, where only the application was prepared.
TEST(StartupPictures, TheBuiltInPicturesLoadNoImageFormatPlugin)
{
    const QString test = QStringLiteral("StartupPictures.TheBuiltInPicturesLoadNoImageFormatPlugin");
    // The variable tells the two runs apart. Without it the child would start a child of its own,
    // and so on.
    if (!qEnvironmentVariableIsSet("KWIBO_FRESH_PROCESS")) {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KWIBO_FRESH_PROCESS"), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        // The filter limits the child to this one test, so no other test can have loaded a plugin
        // before it.
        fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
        ASSERT_TRUE(fresh.waitForFinished(60'000));
        EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();
        // The parent is judged by the child's exit code alone; its own memory may already hold
        // plugins from earlier tests.
        return;
    }
    for (const char* name : {"hand", "help", "icon", "info", "instellen", "logo", "muziek", "muziekkeuze", "sluiten"})
        EXPECT_FALSE(formPicture(QString::fromLatin1(name)).isNull()) << name;
    // Linux lists the files mapped into the process here, so a loaded plugin shows up by its path.
    // It is read after the pictures were loaded, and a plugin stays mapped, so none of them can
    // slip by.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        EXPECT_EQ(line.find("/imageformats/"), std::string::npos) << line;
}

}  // namespace
}  // namespace kwibo
