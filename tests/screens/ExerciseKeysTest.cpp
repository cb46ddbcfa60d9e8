// The exercise screens played with the keyboard only: the grid by arrows and
// Space, "Juist ?" by Enter, Tab through the controls, F1 and Escape, the
// panels by keys; the names screen readers give; the marks as they are painted.
// The screen is shown and active, and every key goes where the keyboard sends
// it: to the focused widget of the active window.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "game/Game.h"
#include "game/MusicHost.h"
#include "screens/ExerciseScreen.h"
#include "screens/HelpScreen.h"
#include "screens/ScoresScreen.h"
#include "support/Controls.h"
#include "support/StandIns.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;

template <class Control = QWidget>
Control* part(const std::unique_ptr<ExerciseScreen>& screen, const QString& name, int index = -1)
{
    return control<Control>(screen.get(), name, index);
}

ImageBox* slot(const std::unique_ptr<ExerciseScreen>& screen, int index)
{
    return part<ImageBox>(screen, QStringLiteral("imgDier"), index);
}

// A key pressed and released on the keyboard: it goes to the focused widget of
// the active window and, when that widget leaves it, on to its parents.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// A key held down: the first press and then the repeats the keyboard sends.
void hold(Qt::Key key, int repeats)
{
    if (!QApplication::focusWidget()) {
        ADD_FAILURE() << "no widget has the focus";
        return;
    }
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                        i > 0);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

QString focusedName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// The grid slot with the keyboard focus, or -1.
int focusedSlot(const std::unique_ptr<ExerciseScreen>& screen)
{
    for (int i = 0; i < TestPeer::config(*screen).animalCount; ++i)
        if (slot(screen, i)->hasFocus())
            return i;
    return -1;
}

// Runs `inspect` on the next modal box as soon as it is open, then closes it with Enter.
void inspectNextBox(std::function<void(QWidget* box)> inspect)
{
    QTimer::singleShot(0, [inspect] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            inspect(box);
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            inspectNextBox(inspect);
        }
    });
}

QRgb pixelAt(QWidget* widget, QPoint point)
{
    return widget->grab().toImage().pixel(point);
}

bool near(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) <= 8 && std::abs(qGreen(a) - b.green()) <= 8 && std::abs(qBlue(a) - b.blue()) <= 8;
}

struct Step {
    Qt::Key key;
    int focusedSlot;
};

struct Exercise {
    const char* name;
    // The window's name for screen readers.
    const char* readerName;
    const ExerciseConfig& (*config)();
    // Arrow keys from the top-left picture, and where the focus is after each.
    std::vector<Step> walk;
    // Space on each of these in turn, reached by the keys between them: more
    // pictures than any turn shows.
    std::vector<Step> pickRoute;
    std::vector<int> readingOrder;
    std::vector<const char*> toolbar;
};

void PrintTo(const Exercise& exercise, std::ostream* out)
{
    *out << "exercise " << exercise.name;
}

// Exercise 1 stands as      Exercise 2 stands as
//   0 3 6 1                   0 3 6 5
//   4 7 2 5                   4 1 2 .
//   8 . . .
const Exercise kExerciseOne{
    "One", "KWIBO 1", exerciseOne,
    {{Qt::Key_Right, 3}, {Qt::Key_Right, 6}, {Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 5},
     {Qt::Key_Down, 8}, {Qt::Key_Right, 8}, {Qt::Key_Down, 8}, {Qt::Key_Up, 4}, {Qt::Key_Right, 7},
     {Qt::Key_Right, 2}, {Qt::Key_Down, 8}, {Qt::Key_Up, 4}, {Qt::Key_Left, 4}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0},
     {Qt::Key_Left, 0}},
    {{Qt::Key_Right, 3}, {Qt::Key_Right, 6}, {Qt::Key_Right, 1}, {Qt::Key_Down, 5}, {Qt::Key_Left, 2}},
    {0, 3, 6, 1, 4, 7, 2, 5, 8},
    {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"},
};
const Exercise kExerciseTwo{
    "Two", "KWIBO 2", exerciseTwo,
    {{Qt::Key_Right, 3}, {Qt::Key_Right, 6}, {Qt::Key_Right, 5}, {Qt::Key_Right, 5}, {Qt::Key_Down, 2},
     {Qt::Key_Right, 2}, {Qt::Key_Up, 6}, {Qt::Key_Right, 5}, {Qt::Key_Left, 6}, {Qt::Key_Down, 2},
     {Qt::Key_Left, 1}, {Qt::Key_Left, 4}, {Qt::Key_Left, 4}, {Qt::Key_Down, 4}, {Qt::Key_Up, 0}},
    {{Qt::Key_Down, 4}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 6}},
    {0, 3, 6, 5, 4, 1, 2},
    {"imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"},
};

const std::map<std::string, QString> kDutchNames = {
    {"dier0", "vis"},      {"dier1", "kogelvis"},  {"dier2", "octopus"}, {"dier3", "krab"},
    {"dier4", "schildpad"}, {"dier5", "dolfijn"},  {"dier6", "haai"},    {"dier7", "inktvis"},
    {"dier8", "kwal"},     {"dierB0", "leeuw"},    {"dierB1", "giraf"},  {"dierB2", "olifant"},
    {"dierB3", "zebra"},   {"dierB4", "nijlpaard"}, {"dierB5", "aap"},   {"dierB6", "flamingo"},
};

// The game's own pictures, names and sounds in a folder of the test's own.
class KeysTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    void SetUp() override
    {
        std::filesystem::copy(KWIBO_SOURCE_DIR "/assets/Beeld", folder_.path() / "Beeld",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directory_symlink(KWIBO_SOURCE_DIR "/assets/Geluid", folder_.path() / "Geluid");
        std::filesystem::create_directories(folder_.path() / "Data");
        player_ = &game_.playerStandIn();
        game_.frmMuziek();  // loaded at start-up, before any screen
        game_.random.source.useFixedSeed(3);
    }
    void TearDown() override
    {
        closeHelpScreens();
        delete testing::openWindow<ScoresScreen>("frmScores1");
    }

    // The screen, shown and active, as the player finds it.
    std::unique_ptr<ExerciseScreen> openActive(const ExerciseConfig& config)
    {
        std::unique_ptr<ExerciseScreen> screen(createExerciseScreen(config, game_));
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return screen;
    }

    // Enter starts the turn; the memorising time is then over at once.
    static void startAndOpenTheAnswerFrame(const std::unique_ptr<ExerciseScreen>& screen)
    {
        press(Qt::Key_Return);
        ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
        TestPeer::on_tmrTijd_timeout(*screen);
        ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Answering);
    }

    std::filesystem::path namesFile() const { return folder_.path() / "Beeld" / "namen.txt"; }

    testing::RecordingMediaPlayer* player_ = nullptr;
};

class KeysOnExercise : public KeysTest, public ::testing::WithParamInterface<Exercise> {};

INSTANTIATE_TEST_SUITE_P(Exercises, KeysOnExercise, ::testing::Values(kExerciseOne, kExerciseTwo),
                         [](const ::testing::TestParamInfo<Exercise>& info) { return std::string(info.param.name); });

TEST_P(KeysOnExercise, ArrowsMoveTheFocusAsThePicturesStandAndNeverLeaveTheGrid)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    ASSERT_EQ(focusedSlot(screen), 0) << "the answer frame opens with the focus top left, on " << focusedName().toStdString();

    for (const Step& step : GetParam().walk) {
        press(step.key);
        EXPECT_EQ(focusedSlot(screen), step.focusedSlot) << "after key " << step.key;
    }

    // Held down, an arrow runs to the end of the top row and stays there.
    hold(Qt::Key_Right, 12);
    EXPECT_EQ(focusedSlot(screen), GetParam().readingOrder[3]);
    hold(Qt::Key_Down, 12);
    EXPECT_NE(focusedSlot(screen), -1) << "a held arrow left the grid for " << focusedName().toStdString();
    hold(Qt::Key_Left, 12);
    hold(Qt::Key_Up, 12);
    EXPECT_EQ(focusedSlot(screen), 0);
    EXPECT_EQ(TestPeer::turn(*screen).ClickCount(), 0) << "moving picks nothing";
}

TEST_P(KeysOnExercise, AWholeTurnByKeysPicksUpToTheNumberShownAndEnterChecks)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    const int shown = TestPeer::turn(*screen).ShownCount();

    // Space on the top-left picture, then on each picture of the route.
    std::vector<int> visited{0};
    press(Qt::Key_Space);
    for (const Step& step : GetParam().pickRoute) {
        press(step.key);
        ASSERT_EQ(focusedSlot(screen), step.focusedSlot);
        hold(Qt::Key_Space, 5);
        visited.push_back(step.focusedSlot);
    }
    ASSERT_GT(visited.size(), static_cast<std::size_t>(shown));

    EXPECT_EQ(TestPeer::turn(*screen).answers(), std::vector<int>(visited.begin(), visited.begin() + shown))
        << "no box past the number shown";
    for (int i = 0; i < GetParam().config().animalCount; ++i) {
        const bool picked = std::find(visited.begin(), visited.begin() + shown, i) != visited.begin() + shown;
        EXPECT_EQ(slot(screen, i)->hasBorder(), picked) << "slot " << i;
    }

    // Enter checks: the result box shows with the check's marks over the picks.
    QString title;
    std::vector<int> marked;
    inspectNextBox([&](QWidget* box) {
        title = box->windowTitle();
        for (int i = 0; i < GetParam().config().animalCount; ++i)
            if (!part(screen, QStringLiteral("shpDier"), i)->isHidden() && slot(screen, i)->hasBorder())
                marked.push_back(i);
    });
    press(Qt::Key_Return);

    EXPECT_TRUE(title == QStringLiteral("KLAAR !") || title == QStringLiteral("OEPS !")) << title.toStdString();
    std::vector<int> picked(visited.begin(), visited.begin() + shown);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(marked, picked) << "the check marks lie over the picked pictures, and only those";
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing) << "the next turn has begun";
    EXPECT_EQ(focusedSlot(screen), -1) << "the grid is hidden again";
}

TEST_P(KeysOnExercise, KeysDoNothingWhileTheAnimalsShowOrTheResultIsOpen)
{
    auto screen = openActive(GetParam().config());
    press(Qt::Key_Return);
    ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        press(key);
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
    EXPECT_EQ(TestPeer::turn(*screen).ClickCount(), 0);
    EXPECT_TRUE(part<QTimer>(screen, QStringLiteral("tmrTijd"))->isActive());
    EXPECT_EQ(focusedSlot(screen), -1);

    TestPeer::on_tmrTijd_timeout(*screen);
    ImageBox* topLeft = slot(screen, 0);
    int checks = 0;
    inspectNextBox([&](QWidget*) {
        ++checks;
        // The box is open and the turn judged: the grid and "Juist ?" take no more keys.
        QTest::keyClick(topLeft, Qt::Key_Space);
        QTest::keyClick(topLeft, Qt::Key_Return);
        QTest::keyClick(screen.get(), Qt::Key_Return);
    });
    press(Qt::Key_Return);

    EXPECT_EQ(checks, 1);
    EXPECT_EQ(TestPeer::turn(*screen).ClickCount(), 0);
    EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
}

TEST_P(KeysOnExercise, TabVisitsGridJuistAndToolbarInTheirVisualOrder)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);

    std::vector<QString> expected;
    for (int index : GetParam().readingOrder)
        expected.push_back(QStringLiteral("imgDier%1").arg(index));
    expected.push_back(QStringLiteral("cmdControleer"));
    for (const char* icon : GetParam().toolbar)
        expected.push_back(QString::fromLatin1(icon));

    std::vector<QString> forward{focusedName()};
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        press(Qt::Key_Tab);
        forward.push_back(focusedName());
    }
    std::vector<QString> cycle = expected;
    cycle.push_back(expected.front());
    EXPECT_EQ(forward, cycle) << "Tab goes round and comes back to the top-left picture";

    std::vector<QString> backward{focusedName()};
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        backward.push_back(focusedName());
    }
    EXPECT_EQ(backward, std::vector<QString>(cycle.rbegin(), cycle.rend()));
}

TEST_P(KeysOnExercise, GridPicturesAreNamedForScreenReadersFromTheTableBesideThem)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    const std::string prefix = GetParam().config().animalPrefix;
    const std::vector<int>& numbers = TestPeer::turn(*screen).drawnNumbers();

    for (int i = 0; i < GetParam().config().animalCount; ++i) {
        const std::string file = prefix + std::to_string(numbers[i]);
        EXPECT_EQ(slot(screen, i)->accessibleName(), kDutchNames.at(file)) << "slot " << i << ", " << file;
        EXPECT_TRUE(slot(screen, i)->toolTip().isEmpty()) << "slot " << i;
    }

    // A renamed picture carries its new name from the next turn on.
    const std::string renamed = prefix + "0.gif";
    fixtures::writeFile(namesFile(), renamed + "=goudvis\n");
    inspectNextBox([](QWidget*) {});
    press(Qt::Key_Return);
    for (int i = 0; i < GetParam().config().animalCount; ++i) {
        const std::string file = prefix + std::to_string(TestPeer::turn(*screen).drawnNumbers()[i]) + ".gif";
        EXPECT_EQ(slot(screen, i)->accessibleName(), file == renamed ? QStringLiteral("goudvis") : QString())
            << "slot " << i << ", " << file;
    }
}

TEST_P(KeysOnExercise, ButtonsAndToolbarIconsAreNamedByWhatTheySay)
{
    auto screen = openActive(GetParam().config());
    for (const char* name : GetParam().toolbar) {
        auto* icon = part<ImageBox>(screen, QString::fromLatin1(name));
        EXPECT_FALSE(icon->toolTip().isEmpty()) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name), icon->toolTip()) << name;
    }
    for (const char* name : {"cmdStarten", "cmdControleer", "cmdMuziekKeuze", "cmdInstellen"}) {
        auto* button = part<QPushButton>(screen, QString::fromLatin1(name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text()) << name;
    }
}

// --- what a screen reader is told -------------------------------------------------

QAccessibleInterface* reader(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Inside a frame of its own, which a screen reader takes for a window, the
// focus moves would not be read.
TEST_P(KeysOnExercise, TheAnswerFrameAndThePanelsArePartsOfTheWindowNamedByTheirCaptions)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    for (const char* name : {"fraDier", "fraMuziek", "fraInstellen3"}) {
        auto* frame = part<CaptionFrame>(screen, QString::fromLatin1(name));
        EXPECT_EQ(reader(frame)->role(), QAccessible::Grouping) << name;
        EXPECT_EQ(reader(frame)->text(QAccessible::Name), frame->caption().simplified()) << name;
        EXPECT_EQ(reader(frame)->parent(), reader(screen.get())) << name;
    }
}

// The events a screen reader gets from these (focus, the checked state) are
// only sent through a platform's accessibility bridge, which the offscreen
// platform does not have: the acceptance run checks them on a real bus.
TEST_P(KeysOnExercise, GridAnimalsAreTogglesCheckedWhilePickedAndJudgedAfterTheCheck)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    const int count = TestPeer::config(*screen).animalCount;
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* animal = reader(slot(screen, i));
        EXPECT_EQ(animal->role(), QAccessible::CheckBox) << "slot " << i;
        EXPECT_FALSE(slot(screen, i)->accessibleName().isEmpty()) << "slot " << i;
        EXPECT_EQ(animal->text(QAccessible::Name), slot(screen, i)->accessibleName()) << "slot " << i;
        EXPECT_TRUE(animal->state().checkable) << "slot " << i;
        EXPECT_TRUE(animal->state().focusable) << "slot " << i;
        EXPECT_FALSE(animal->state().checked) << "slot " << i;
        EXPECT_TRUE(animal->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            << "slot " << i;
    }

    // Arrows to an animal, Space picks it: it is checked, the others not.
    const Step& step = GetParam().walk.front();
    press(step.key);
    ASSERT_EQ(focusedSlot(screen), step.focusedSlot);
    press(Qt::Key_Space);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(reader(slot(screen, i))->state().checked, i == step.focusedSlot) << "slot " << i;

    // While the result box is open, each animal says what the check found.
    std::vector<QString> said(count);
    std::vector<QString> expected(count);
    inspectNextBox([&](QWidget*) {
        const std::vector<int>& shown = TestPeer::turn(*screen).solution();
        const std::vector<int>& picks = TestPeer::turn(*screen).answers();
        for (int i = 0; i < count; ++i) {
            said[i] = reader(slot(screen, i))->text(QAccessible::Description);
            const bool wasShown = std::find(shown.begin(), shown.end(), i) != shown.end();
            const bool wasPicked = std::find(picks.begin(), picks.end(), i) != picks.end();
            expected[i] = wasPicked ? (wasShown ? QStringLiteral("goed") : QStringLiteral("fout"))
                                    : (wasShown ? QStringLiteral("gemist") : QString());
        }
    });
    press(Qt::Key_Return);
    EXPECT_EQ(said, expected);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(reader(slot(screen, i))->text(QAccessible::Description).isEmpty()) << "next turn, slot " << i;
        EXPECT_FALSE(reader(slot(screen, i))->state().checked) << "next turn, slot " << i;
    }
}

TEST_P(KeysOnExercise, ToolbarIconsArePushButtonsNamedByTheirTooltipsThatAReaderCanPress)
{
    auto screen = openActive(GetParam().config());
    for (const char* name : GetParam().toolbar) {
        auto* icon = part<ImageBox>(screen, QString::fromLatin1(name));
        EXPECT_EQ(reader(icon)->role(), QAccessible::Button) << name;
        EXPECT_EQ(reader(icon)->text(QAccessible::Name), icon->toolTip()) << name;
        EXPECT_TRUE(reader(icon)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << name;
    }
    reader(part(screen, QStringLiteral("imgInstellen")))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(part(screen, QStringLiteral("fraInstellen3"))->isHidden()) << "the press opened the settings";
}

TEST_P(KeysOnExercise, TheRotatingTitleKeepsASteadyNameForReaders)
{
    auto screen = openActive(GetParam().config());
    const QString title = screen->windowTitle();
    for (int tick = 1; tick <= 12; ++tick) {
        TestPeer::on_tmrTitel_timeout(*screen);
        EXPECT_EQ(reader(screen.get())->text(QAccessible::Name), QString::fromLatin1(GetParam().readerName))
            << "tick " << tick << ", title \"" << screen->windowTitle().toStdString() << '"';
    }
    EXPECT_NE(screen->windowTitle(), title) << "the title rotates";
}

// --- the toolbar, the panels, help --------------------------------------------------

TEST_F(KeysTest, SpaceAndEnterPressTheFocusedToolbarIconAndThePanelsTakeKeys)
{
    auto screen = openActive(exerciseOne());
    startAndOpenTheAnswerFrame(screen);

    // To the settings icon; Space opens the panel with the focus on its check box.
    while (focusedName() != QStringLiteral("imgInstellen"))
        press(Qt::Key_Tab);
    press(Qt::Key_Space);
    ASSERT_FALSE(part(screen, QStringLiteral("fraInstellen3"))->isHidden());
    EXPECT_EQ(focusedName(), QStringLiteral("chkGeluid"));
    press(Qt::Key_Space);
    EXPECT_FALSE(part<QCheckBox>(screen, QStringLiteral("chkGeluid"))->isChecked());
    // Enter presses "Sluiten": the screen reloads, and the focus goes back to the form.
    press(Qt::Key_Return);
    EXPECT_TRUE(part(screen, QStringLiteral("fraInstellen3"))->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), screen.get());
    EXPECT_TRUE(part(screen, QStringLiteral("fraDier"))->isHidden()) << "the reload closed the answer frame";

    // Enter on the music choice icon, reached by Tab, opens its panel on the first tune.
    while (focusedName() != QStringLiteral("imgMuziek2"))
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
    ASSERT_FALSE(part(screen, QStringLiteral("fraMuziek"))->isHidden());
    EXPECT_EQ(focusedName(), QStringLiteral("optMuziek0"));
    // Down goes through the tunes as they stand; Space chooses, and once one
    // is chosen the arrows choose as they go.
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), QStringLiteral("optMuziek1"));
    press(Qt::Key_Space);
    EXPECT_EQ(game_.settings.chosenTune, 1);
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), QStringLiteral("optMuziek6")) << "regendansje stands above Iers deuntje 3";
    EXPECT_EQ(game_.settings.chosenTune, 6);
    // Enter presses "O.K.": the chosen tune plays and the focus is back on the form.
    press(Qt::Key_Return);
    EXPECT_TRUE(part(screen, QStringLiteral("fraMuziek"))->isHidden());
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/singingrain.mid"));
    EXPECT_EQ(QApplication::focusWidget(), screen.get());

    // Space on the music icon switches the music off; held down, it does so once.
    while (focusedName() != QStringLiteral("imgMuziek"))
        press(Qt::Key_Tab);
    player_->calls.clear();
    hold(Qt::Key_Space, 4);
    EXPECT_EQ(player_->calls, std::vector<std::string>{"stop"});
    press(Qt::Key_Space);
    EXPECT_EQ(player_->calls, (std::vector<std::string>{"stop", "play"}));
}

TEST_F(KeysTest, F1OpensHelpAndEscapeClosesTheNewestHelpThenTheTopPanel)
{
    auto screen = openActive(exerciseTwo());
    QTest::keyClick(screen.get(), Qt::Key_F1);
    ASSERT_EQ(openHelpScreenCount(), 1);
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    hold(Qt::Key_F1, 3);
    ASSERT_EQ(openHelpScreenCount(), 2) << "F1 held down opens one help screen";

    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_EQ(openHelpScreenCount(), 1);
    // Escape on the help screen itself closes it.
    HelpScreen* remaining = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpScreen*>(window); help && help->isVisible())
            remaining = help;
    ASSERT_NE(remaining, nullptr);
    QTest::keyClick(remaining, Qt::Key_Escape);
    EXPECT_EQ(openHelpScreenCount(), 0);

    // Both panels open, the settings panel last: Escape closes that one first,
    // as its "Sluiten" does (the screen reloads), then the music panel as "O.K." does.
    clickOn(part(screen, QStringLiteral("imgMuziek2")));
    clickOn(part(screen, QStringLiteral("imgInstellen")));
    player_->calls.clear();
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_TRUE(part(screen, QStringLiteral("fraInstellen3"))->isHidden());
    EXPECT_FALSE(part(screen, QStringLiteral("fraMuziek"))->isHidden());
    EXPECT_TRUE(player_->calls.empty());
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_TRUE(part(screen, QStringLiteral("fraMuziek"))->isHidden());
    EXPECT_TRUE(part(screen, QStringLiteral("imgMuziek2"))->isEnabled());
    EXPECT_EQ(player_->calls.back(), "play");

    // With nothing open, Escape changes nothing.
    player_->calls.clear();
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_TRUE(player_->calls.empty());
    EXPECT_EQ(openHelpScreenCount(), 0);
}

// --- the marks as painted ------------------------------------------------------------

TEST_P(KeysOnExercise, PickMarkAndFocusRingShowApartFromEachOtherAndFromTheCheckMarks)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    press(Qt::Key_Space);   // picks slot 0, which keeps the focus
    press(GetParam().pickRoute[0].key);
    press(Qt::Key_Space);   // picks the next one, which now has the focus
    press(GetParam().pickRoute[0].key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Up);
    ASSERT_EQ(focusedSlot(screen), 0);
    const int other = GetParam().pickRoute[0].focusedSlot;

    // Half-way into each band, at the middle of the left edge.
    QWidget* frame = part(screen, QStringLiteral("fraDier"));
    const int ring = twips(60);
    const int pick = twips(75);
    auto bandPixel = [&](int slotIndex, int offset) {
        const QRect place = slot(screen, slotIndex)->geometry();
        return pixelAt(frame, QPoint(place.left() + offset, place.center().y()));
    };
    const QColor focusColour = vbColor(palette::kFocusRing);
    const QColor pickColour = vbColor(palette::kPickMark);
    EXPECT_TRUE(near(bandPixel(0, ring / 2), focusColour)) << std::hex << bandPixel(0, ring / 2);
    EXPECT_TRUE(near(bandPixel(0, ring + pick / 2), pickColour)) << std::hex << bandPixel(0, ring + pick / 2);
    EXPECT_TRUE(near(bandPixel(other, ring + pick / 2), pickColour));
    EXPECT_FALSE(near(bandPixel(other, ring / 2), focusColour)) << "only the focused picture has the ring";
    const QColor frameColour = vbColor(GetParam().config().answerFrameColor);
    for (const QColor& mark : {focusColour, pickColour}) {
        for (const QColor& other : {vbColor(0x00008000), vbColor(0x000000FF), frameColour})
            EXPECT_GT(std::abs(mark.red() - other.red()) + std::abs(mark.green() - other.green())
                          + std::abs(mark.blue() - other.blue()),
                      150)
                << mark.name().toStdString() << " against " << other.name().toStdString();
    }

    // After Enter the check's green or red lies along the edge and takes the
    // pick mark's thick band, and the picture loses its tint.
    const QPoint middle = slot(screen, other)->geometry().center();
    const QRgb tinted = pixelAt(frame, middle);
    std::vector<bool> checkMarkAtEdge;
    std::vector<bool> verdictInTheBand;
    QRgb untinted = tinted;
    inspectNextBox([&](QWidget*) {
        for (int index : {0, other}) {
            const QRgb edge = bandPixel(index, 1);
            checkMarkAtEdge.push_back(near(edge, vbColor(0x00008000)) || near(edge, vbColor(0x000000FF)));
            verdictInTheBand.push_back(near(bandPixel(index, ring + pick / 2), QColor(edge)));
        }
        untinted = pixelAt(frame, middle);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(checkMarkAtEdge, (std::vector<bool>{true, true}));
    EXPECT_EQ(verdictInTheBand, (std::vector<bool>{true, true}));
    EXPECT_NE(untinted, tinted) << "a judged picture shows without the pick's tint";
}

TEST_P(KeysOnExercise, TheFocusRingShowsOnlyWhenTheFocusCameByKeys)
{
    auto screen = openActive(GetParam().config());
    startAndOpenTheAnswerFrame(screen);
    QWidget* frame = part(screen, QStringLiteral("fraDier"));
    const QColor focusColour = vbColor(palette::kFocusRing);
    auto ringPainted = [&](int slotIndex) {
        const QRect place = slot(screen, slotIndex)->geometry();
        return near(pixelAt(frame, QPoint(place.left() + twips(30), place.center().y())), focusColour);
    };
    const int neighbour = GetParam().walk[0].focusedSlot;

    // A mouse click picks and takes the focus, without a ring.
    clickOn(slot(screen, neighbour));
    ASSERT_EQ(focusedSlot(screen), neighbour);
    EXPECT_EQ(TestPeer::turn(*screen).ClickCount(), 1);
    EXPECT_FALSE(ringPainted(neighbour));

    // An arrow moves the focus with its ring.
    press(GetParam().walk[0].key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Up);
    ASSERT_EQ(focusedSlot(screen), 0);
    EXPECT_TRUE(ringPainted(0));

    // A click elsewhere takes the ring away again.
    clickOn(slot(screen, neighbour));
    EXPECT_FALSE(ringPainted(neighbour));
    EXPECT_FALSE(ringPainted(0));
}

TEST_F(KeysTest, EnterPressesTheDefaultButtonAfterAPanelClosedByMouseOrEscape)
{
    const struct {
        const char* what;
        const char* icon;
        bool byEscape;
        bool answering;
    } cases[] = {
        {"music panel by mouse, waiting", "imgMuziek2", false, false},
        {"music panel by Escape, waiting", "imgMuziek2", true, false},
        {"settings panel by mouse, waiting", "imgInstellen", false, false},
        {"settings panel by Escape, waiting", "imgInstellen", true, false},
        {"music panel by mouse, answering", "imgMuziek2", false, true},
        {"music panel by Escape, answering", "imgMuziek2", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = openActive(exerciseOne());
        if (c.answering)
            startAndOpenTheAnswerFrame(screen);
        const bool music = QLatin1String(c.icon) == QLatin1String("imgMuziek2");
        clickOn(part(screen, QString::fromLatin1(c.icon)));
        if (c.byEscape)
            press(Qt::Key_Escape);
        else
            clickOn(part(screen, music ? QStringLiteral("cmdMuziekKeuze") : QStringLiteral("cmdInstellen")));
        ASSERT_TRUE(part(screen, music ? QStringLiteral("fraMuziek") : QStringLiteral("fraInstellen3"))->isHidden());

        QString box;
        if (c.answering)
            inspectNextBox([&](QWidget* opened) { box = opened->windowTitle(); });
        press(Qt::Key_Return);

        if (c.answering)
            EXPECT_FALSE(box.isEmpty()) << "Enter pressed \"Juist ?\"";
        else
            EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing) << "Enter pressed \"Starten\"";
        EXPECT_TRUE(part(screen, QStringLiteral("fraMuziek"))->isHidden()) << "no panel opened again";
        EXPECT_TRUE(part(screen, QStringLiteral("fraInstellen3"))->isHidden()) << "no panel opened again";
    }
}

}  // namespace
}  // namespace kwibo
