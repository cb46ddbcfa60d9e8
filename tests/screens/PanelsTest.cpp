#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <QLabel>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include "game/Game.h"
#include "game/MusicHost.h"
#include "screens/ExerciseScreen.h"
#include "screens/ScoresScreen.h"
#include "support/Controls.h"
#include "support/GameFolder.h"
#include "support/StandIns.h"
#include "support/TestGame.h"
#include "support/TestPeer.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

using testing::answerNextBox;
using testing::clickOn;
using testing::part;


class PanelsTest : public ::testing::Test {
protected:
    // Declared before `game_`, which is built from its path and is therefore also destroyed before
    // the folder goes.
    fixtures::GameFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    void SetUp() override
    {
        // The pointer refers to the player inside `game_`, which owns it, and stays valid for the
        // whole test.
        player_ = &game_.playerStandIn();
        game_.frmMuziek();  // loaded at start-up, before any screen
    }
    void TearDown() override
    {
        // The check of enterAnswerPhase loaded the top-10 screen.
        delete testing::openWindow<ScoresScreen>("frmScores1");
    }

    std::unique_ptr<ExerciseScreen> load(const ExerciseConfig& config)
    {
        return std::unique_ptr<ExerciseScreen>(createExerciseScreen(config, game_));
    }

    // The answer phase of a second turn, after a first turn scored one point.
    static void enterAnswerPhase(const std::unique_ptr<ExerciseScreen>& screen)
    {
        clickOn(part(screen, "cmdStarten"));
        // The first timeout ends the showing of the animals and opens the grid, so only now can an
        // animal be picked.
        TestPeer::on_tmrTijd_timeout(*screen);
        clickOn(part(screen, "imgDier", TestPeer::turn(*screen).solution()[0]));
        // The answer is arranged before the click that brings up the box, since a modal box would
        // hold the test inside that click.
        answerNextBox();
        clickOn(part(screen, "cmdControleer"));
        // Checking the first answer starts the showing of the second turn, and this timeout ends
        // it.
        TestPeer::on_tmrTijd_timeout(*screen);
        // An ASSERT in a helper leaves only the helper. The calling test would go on and fail at
        // its own checks.
        ASSERT_EQ(TestPeer::turn(*screen).Score(), 1);
        ASSERT_FALSE(part(screen, "fraDier")->isHidden());
        TestPeer::on_tmrTitel_timeout(*screen);  // the title bar shows the rotating text
    }

    testing::RecordingMediaPlayer* player_ = nullptr;
};

TEST_F(PanelsTest, AFreshGameHoldsTuneSeven)
{
    // A game of its own, so nothing the fixture has set up can touch the value.
    testing::TestGame fresh;
    EXPECT_EQ(fresh.settings.chosenTune, 7);
}

TEST_F(PanelsTest, OkWithoutAnOptionPlaysTuneSevenTwentyTimes)
{
    auto screen = load(exerciseOne());
    clickOn(part(screen, "imgMuziek2"));
    // The icon that opens the panel is disabled while the panel is open and works again once the
    // choice is confirmed.
    EXPECT_FALSE(part(screen, "imgMuziek2")->isEnabled());
    EXPECT_FALSE(part(screen, "fraMuziek")->isHidden());

    clickOn(part(screen, "cmdMuziekKeuze"));

    EXPECT_TRUE(part(screen, "fraMuziek")->isHidden());
    EXPECT_TRUE(part(screen, "imgMuziek2")->isEnabled());
    // Only the end of the path is compared, because its beginning depends on the temporary folder
    // of this run.
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/pipeswed.mid"));
    EXPECT_EQ(player_->playCount, 20);
    EXPECT_EQ(player_->state, PlayState::Playing);
}

TEST_F(PanelsTest, EveryMusicChoiceShowsItsWholeCaption)
{
    auto screen = load(exerciseOne());
    for (int i = 0; i < 7; ++i) {
        auto* option = part<QRadioButton>(screen, "optMuziek", i);
        EXPECT_LE(option->sizeHint().width(), option->width()) << option->text().toStdString();
    }
}

TEST_F(PanelsTest, ChosenOptionIsSharedWithTheOtherScreen)
{
    auto one = load(exerciseOne());
    clickOn(part(one, "imgMuziek2"));
    clickOn(part(one, "optMuziek", 6));  // "regendansje"
    EXPECT_EQ(part<QRadioButton>(one, "optMuziek", 6)->text(), QStringLiteral("regendansje"));
    EXPECT_TRUE(part<QRadioButton>(one, "optMuziek", 6)->isChecked());
    // The options are numbered 0 to 6 and the setting takes the number of the chosen one. The 7 of
    // a fresh game therefore matches none of them, which is how a tune can play without an option
    // being checked.
    EXPECT_EQ(game_.settings.chosenTune, 6);
    clickOn(part(one, "cmdMuziekKeuze"));
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/singingrain.mid"));
    EXPECT_EQ(player_->playCount, 20);

    // The recorded calls of the first screen are dropped, so that the list below holds only what
    // the second screen asked for.
    player_->calls.clear();
    auto two = load(exerciseTwo());
    clickOn(part(two, "imgMuziek2"));
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(part<QRadioButton>(two, "optMuziek", i)->isChecked());
    clickOn(part(two, "cmdMuziekKeuze"));
    // The order counts: the old tune is stopped before the file is replaced, and the count is set
    // before playing starts. The file name here comes from the player itself, so the next line
    // pins down which file it is.
    EXPECT_EQ(player_->calls, (std::vector<std::string>{"stop", "file " + player_->fileName, "count 20", "play"}));
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/singingrain.mid"));
}

TEST_F(PanelsTest, MusicButtonTogglesWhilePanelStaysOpen)
{
    auto screen = load(exerciseTwo());
    clickOn(part(screen, "imgMuziek2"));
    // The state is set by hand because the button decides between stopping and playing by what the
    // player is doing.
    player_->state = PlayState::Playing;
    clickOn(part(screen, "imgMuziek"));
    EXPECT_EQ(player_->state, PlayState::Stopped);
    clickOn(part(screen, "imgMuziek"));
    EXPECT_EQ(player_->state, PlayState::Playing);
    EXPECT_FALSE(part(screen, "fraMuziek")->isHidden());
}

TEST_F(PanelsTest, ADoubleClickOnAToolbarIconIsOneClick)
{
    auto screen = load(exerciseOne());
    player_->state = PlayState::Playing;
    player_->calls.clear();
    // If the second press of the double click counted too, the music would stop and start again,
    // and the list would read stop, play.
    testing::doubleClickOn(part(screen, "imgMuziek"));
    EXPECT_EQ(player_->calls, std::vector<std::string>{"stop"});

    clickOn(part(screen, "imgMuziek"));
    EXPECT_EQ(player_->calls, (std::vector<std::string>{"stop", "play"})) << "a single click after it still counts";
}

// Where a check box or an option button shows its indicator.
QRect indicatorOf(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool radio = qobject_cast<const QRadioButton*>(&button);
    return button.style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                          &option, &button);
}

// The box around the pixels of an indicator's edge and mark, in device pixels.
QRect paintedIndicator(QAbstractButton& button, const QRect& indicator)
{
    const QImage image = button.grab().toImage();
    const QRect area = QRect(indicator.topLeft() * image.devicePixelRatio(), indicator.size() * image.devicePixelRatio())
                           .adjusted(-2, -2, 2, 2)
                           .intersected(image.rect());
    QRect painted;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 100)
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

TEST_F(PanelsTest, IndicatorsScaleWithTheirTextAndTakeAClickNearTheirEdge)
{
    // The second size is exactly twice the first, so an indicator that kept a fixed size would
    // fall short of its text there.
    for (const QSize client : {QSize(800, 560), QSize(1600, 1120)}) {
        SCOPED_TRACE("screen of " + std::to_string(client.width()));
        auto screen = load(exerciseOne());
        screen->resize(client);
        screen->show();
        // Pending layout and paint work is done first, so that the rectangles measured below
        // belong to the new size.
        QApplication::processEvents();
        clickOn(part(screen, "imgMuziek2"));
        clickOn(part(screen, "imgInstellen"));
        // The casts give the two controls one common type, without which the list could not be
        // formed.
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(part<QCheckBox>(screen, "chkGeluid")),
                                        static_cast<QAbstractButton*>(part<QRadioButton>(screen, "optMuziek", 1))}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const QRect indicator = indicatorOf(*button);
            const QFontMetrics text(button->font());
            // A little taller than the capital letters beside it, and whole inside its control.
            EXPECT_GE(indicator.height(), text.capHeight());
            EXPECT_LE(indicator.height(), text.ascent());
            EXPECT_EQ(indicator.width(), indicator.height());
            EXPECT_TRUE(button->rect().contains(indicator));

            // Its edge is drawn around the whole indicator at the display's own resolution.
            const double ratio = button->devicePixelRatioF();
            const QRect painted = paintedIndicator(*button, indicator);
            EXPECT_NEAR(painted.width(), indicator.width() * ratio, 2);
            EXPECT_NEAR(painted.height(), indicator.height() * ratio, 2);

            // A click near its lower left corner, as a child's finger may land, hits it.
            const bool before = button->isChecked();
            // For an indicator of 18 by 18 this is the point 3 across and 15 down, well away from
            // the centre but still inside.
            const QPoint corner = indicator.topLeft() + QPoint(indicator.width() / 6, indicator.height() * 5 / 6);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, corner);
            EXPECT_NE(button->isChecked(), before);
        }
        // The clicks must reach the shared settings too and not only change the look of the
        // controls.
        EXPECT_FALSE(game_.settings.soundEffects);
        EXPECT_EQ(game_.settings.chosenTune, 1);
    }
}

TEST_F(PanelsTest, ClosingSettingsDuringATurnEndsItAndBringsStartenBack)
{
    const struct {
        const char* what;
        const ExerciseConfig& config;
        bool answering;
    } cases[] = {
        {"exercise 1 showing", exerciseOne(), false},
        {"exercise 1 answering", exerciseOne(), true},
        {"exercise 2 showing", exerciseTwo(), false},
        {"exercise 2 answering", exerciseTwo(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = load(c.config);
        enterAnswerPhase(screen);
        // The helper stops in the answer phase. For the showing cases the second answer is handed
        // in without a pick, which starts the showing of a third turn.
        if (!c.answering) {
            answerNextBox();
            clickOn(part(screen, "cmdControleer"));
            ASSERT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
        }
        clickOn(part(screen, "imgInstellen"));
        // Changed before the panel closes, so the check further down can tell that the reload
        // keeps the new setting.
        part<QCheckBox>(screen, "chkGeluid")->setChecked(false);

        clickOn(part(screen, "cmdInstellen"));

        EXPECT_TRUE(part(screen, "fraInstellen3")->isHidden());
        EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::WaitingForStart);
        // The score stood at 1 after the first turn, so a 0 here proves that it was reset.
        EXPECT_EQ(TestPeer::turn(*screen).Score(), 0);
        EXPECT_EQ(part<QLabel>(screen, "lblScore")->text(), QStringLiteral("0"));
        // No clock of the ended turn runs on to open a grid or judge picks.
        EXPECT_FALSE(part<QTimer>(screen, "tmrTijd")->isActive());
        EXPECT_FALSE(part<QTimer>(screen, "tmrTijd2")->isActive());
        EXPECT_TRUE(part(screen, "fraDier")->isHidden());
        for (int i = 0; i < c.config.animalCount; ++i)
            EXPECT_TRUE(part(screen, "imgDierB", i)->isHidden()) << "scene " << i;
        EXPECT_FALSE(part(screen, "cmdStarten")->isHidden());
        EXPECT_TRUE(part(screen, "cmdStarten")->isEnabled());
        EXPECT_FALSE(part(screen, "lblStarten")->isHidden());
        TestPeer::on_tmrTitel_timeout(*screen);
        // Of the 71 characters 30 are the blanks, which leaves 41 for the title. The title had
        // already begun to rotate in the helper, so the reload builds on the text it finds in the
        // bar.
        EXPECT_EQ(screen->windowTitle().size(), 71) << "the reload puts 30 blanks before the title as it stood";
        EXPECT_FALSE(part<QCheckBox>(screen, "chkGeluid")->isChecked());

        // "Starten" begins a whole new turn.
        clickOn(part(screen, "cmdStarten"));
        EXPECT_EQ(TestPeer::turn(*screen).phase(), TurnPhase::Showing);
        EXPECT_TRUE(part<QTimer>(screen, "tmrTijd")->isActive());
    }
}

TEST_F(PanelsTest, ClosingSettingsBeforeTheFirstTurnKeepsTheWaitingScreen)
{
    auto screen = load(exerciseTwo());
    // One tick before the panel opens puts the rotating text in the title bar, as the helper does
    // for the test above, so the same length of 71 is expected.
    TestPeer::on_tmrTitel_timeout(*screen);
    clickOn(part(screen, "imgInstellen"));
    clickOn(part(screen, "cmdInstellen"));
    EXPECT_FALSE(part(screen, "cmdStarten")->isHidden());
    EXPECT_TRUE(part(screen, "fraDier")->isHidden());
    TestPeer::on_tmrTitel_timeout(*screen);
    EXPECT_EQ(screen->windowTitle().size(), 71) << "the reload puts 30 blanks before the title as it stood";
}

}  // namespace
}  // namespace kwibo
