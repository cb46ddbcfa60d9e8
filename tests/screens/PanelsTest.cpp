#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "support/StandIns.h"
#include "base/ProgramFolder.h"
#include "screens/Services.h"
#include "screens/ExerciseScreen.h"
#include "screens/MusicHost.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(KWIBO_SOURCE_DIR "/assets");
        auto player = std::make_unique<testing::RecordingMediaPlayer>();
        player_ = player.get();
        setMediaPlayer(std::move(player));
        frmMuziek().txtMuziek = QStringLiteral("7");
    }

    std::unique_ptr<ExerciseScreen> load(const ExerciseConfig& config)
    {
        return std::unique_ptr<ExerciseScreen>(createExerciseScreen(config));
    }

    // The answer phase of a turn as the memorising time leaves it.
    static void enterAnswerPhase(ExerciseScreen& screen)
    {
        screen.cmdStarten->setEnabled(false);
        screen.cmdStarten->hide();
        screen.lblStarten->hide();
        screen.fraDier->show();
        if (screen.config().hasCountdown)
            screen.tmrTijd2.start();
        screen.Score = 4;
        screen.on_tmrTitel_timeout();  // the title bar shows the rotating text
    }

    testing::RecordingMediaPlayer* player_ = nullptr;
};

TEST_F(PanelsTest, AFreshMusicHostHoldsTuneSeven)
{
    MusicHost fresh;
    EXPECT_EQ(fresh.txtMuziek, QStringLiteral("7"));
}

TEST_F(PanelsTest, OkWithoutAnOptionPlaysTuneSevenTwentyTimes)
{
    auto screen = load(exerciseOne());
    screen->on_imgMuziek2_clicked();
    EXPECT_FALSE(screen->imgMuziek2->isEnabled());
    EXPECT_FALSE(screen->fraMuziek->isHidden());

    screen->cmdMuziekKeuze->click();

    EXPECT_TRUE(screen->fraMuziek->isHidden());
    EXPECT_TRUE(screen->imgMuziek2->isEnabled());
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/pipeswed.mid"));
    EXPECT_EQ(player_->playCount, 20);
    EXPECT_EQ(player_->state, MediaPlayer::Playing);
}

TEST_F(PanelsTest, ChosenOptionIsSharedWithTheOtherScreen)
{
    auto one = load(exerciseOne());
    one->on_imgMuziek2_clicked();
    one->optMuziek[6]->click();  // "regendansje"
    EXPECT_EQ(one->optMuziek[6]->text(), QStringLiteral("regendansje"));
    EXPECT_TRUE(one->optMuziek[6]->isChecked());
    EXPECT_EQ(frmMuziek().txtMuziek, QStringLiteral("6"));
    one->cmdMuziekKeuze->click();
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/singingrain.mid"));
    EXPECT_EQ(player_->playCount, 20);

    player_->calls.clear();
    auto two = load(exerciseTwo());
    two->on_imgMuziek2_clicked();
    for (QRadioButton* option : two->optMuziek)
        EXPECT_FALSE(option->isChecked());
    two->cmdMuziekKeuze->click();
    EXPECT_EQ(player_->calls, (std::vector<std::string>{"stop", "file " + player_->fileName, "count 20", "play"}));
    EXPECT_TRUE(player_->fileName.ends_with("/Geluid/singingrain.mid"));
}

TEST_F(PanelsTest, MusicButtonTogglesWhilePanelStaysOpen)
{
    auto screen = load(exerciseTwo());
    screen->on_imgMuziek2_clicked();
    player_->state = MediaPlayer::Playing;
    screen->on_imgMuziek_clicked();
    EXPECT_EQ(player_->state, MediaPlayer::Stopped);
    screen->on_imgMuziek_clicked();
    EXPECT_EQ(player_->state, MediaPlayer::Playing);
    EXPECT_FALSE(screen->fraMuziek->isHidden());
}

TEST_F(PanelsTest, ClosingSettingsDuringExerciseOneAnswerReloadsAndKeepsTheCountdown)
{
    auto screen = load(exerciseOne());
    enterAnswerPhase(*screen);
    screen->on_imgInstellen_clicked();
    EXPECT_FALSE(screen->fraInstellen3->isHidden());
    screen->chkGeluid->setChecked(false);

    screen->cmdInstellen->click();

    EXPECT_TRUE(screen->fraInstellen3->isHidden());
    EXPECT_EQ(screen->Score, 0);
    EXPECT_EQ(screen->lblScore->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->fraDier->isHidden());
    EXPECT_TRUE(screen->tmrTijd2.isActive());
    EXPECT_EQ(screen->TitleText.size(), 71);
    EXPECT_FALSE(screen->chkGeluid->isChecked());
    EXPECT_TRUE(screen->cmdStarten->isHidden());
}

TEST_F(PanelsTest, ClosingSettingsDuringExerciseTwoAnswerBringsStartenBack)
{
    auto screen = load(exerciseTwo());
    enterAnswerPhase(*screen);
    screen->on_imgInstellen_clicked();
    screen->cmdInstellen->click();

    EXPECT_EQ(screen->Score, 0);
    EXPECT_TRUE(screen->fraDier->isHidden());
    EXPECT_FALSE(screen->cmdStarten->isHidden());
    EXPECT_TRUE(screen->cmdStarten->isEnabled());
    EXPECT_FALSE(screen->lblStarten->isHidden());
}

TEST_F(PanelsTest, ClosingSettingsBeforeTheFirstTurnKeepsTheWaitingScreen)
{
    auto screen = load(exerciseTwo());
    screen->on_tmrTitel_timeout();
    screen->on_imgInstellen_clicked();
    screen->cmdInstellen->click();
    EXPECT_FALSE(screen->cmdStarten->isHidden());
    EXPECT_TRUE(screen->fraDier->isHidden());
    EXPECT_EQ(screen->TitleText.size(), 71);
}

}  // namespace
}  // namespace kwibo
