// What the exercise screens say, and what a child who cannot read sees:
// the phrases at each moment of a turn on both exercises (first and later
// turn, sound on and off), hearing an instruction again by click or key H,
// the spoken closing prompts, a missing speech file, the marks of the missed
// animals and the star burst, the crossed-out music button and F11.
// The speech files of the fixture folder are short stand-in images that
// name their phrase; the recording sound output shows what was spoken.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "rules/SpeechPlan.h"
#include "screens/AboutScreen.h"
#include "screens/EndScreen.h"
#include "screens/ExerciseScreen.h"
#include "game/MusicHost.h"
#include "screens/ScoresScreen.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"
#include "widgets/PausableTimer.h"
#include "widgets/RectShape.h"
#include "widgets/StarBurst.h"

namespace kwibo {
namespace {

using testing::clickOn;
using testing::control;
using Said = std::vector<std::string>;

const std::string kSpeechTag = "RIFF spraak ";

// Builds a game on a temporary data folder and lets a test drive one exercise screen. The tests
// act through show(), pickShown() and checkWithJuist(), and read the result through said() or
// words(), which empty the recording as they go.
class SpokenGuideTest : public ::testing::Test {
protected:
    // Must be declared before game_, whose initialiser asks it for its path. Members are also
    // destroyed in reverse order, so the folder outlives the game.
    fixtures::TempFolder folder_;
    // What the run shares between the screens of this test.
    testing::TestGame game_{folder_.path()};

    SpokenGuideTest()
    {
        std::filesystem::create_directories(folder_.path() / "Data");
        fixtures::writeFile(folder_.path() / "Geluid" / "goed.wav", "RIFF goed");
        fixtures::writeFile(folder_.path() / "Geluid" / "fout.wav", "RIFF fout");
        // Each phrase file contains its own name, so the image that reaches the sound output tells
        // which file was read.
        for (const std::string& name : phrase::all())
            fixtures::writeFile(folder_.path() / "Geluid" / "spraak" / name, kSpeechTag + name);
        // A fixed seed makes the drawn animals the same on each run, which the tests that need
        // several animals in a turn lean on.
        game_.random.source.useFixedSeed(3);
        sound_ = &game_.soundStandIn();
        player_ = &game_.playerStandIn();
    }

    ~SpokenGuideTest() override
    {
        // The screen goes before the scores window and while game_, which it was created with, is
        // still alive.
        screen_.reset();
        delete testing::openWindow<ScoresScreen>("frmScores1");
    }

    // Replaces the screen of the test and returns once it is active. The sound box is set before
    // the window is shown, so with soundOn false the opening phrase is already silent.
    ExerciseScreen& show(const ExerciseConfig& config, bool soundOn = true)
    {
        screen_.reset(createExerciseScreen(config, game_));
        find<QCheckBox>("chkGeluid")->setChecked(soundOn);
        screen_->show();
        screen_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen_.get()));
        // Lets work that was queued while the window opened run now, so that a said() or words()
        // right after show() sees the opening phrase.
        QCoreApplication::processEvents();
        return *screen_;
    }

    // Looks a control up by its name in the current screen. The index picks one out of a row of
    // controls that share a name, such as the nine "shpGemist" marks; single controls keep the
    // default of -1.
    template <class Control = QWidget>
    Control* find(const char* name, int index = -1) const
    {
        return control<Control>(screen_.get(), QString::fromLatin1(name), index);
    }

    // What was spoken since the last call: each speak call as its phrases
    // joined by "+", a stop as "stop".
    Said said()
    {
        Said lines;
        for (const std::vector<std::string>& call : sound_->spoken) {
            std::string line;
            for (const std::string& image : call) {
                // An image that is neither a stop nor marked speech becomes "?", so an unexpected
                // sound shows up in the comparison instead of being dropped.
                std::string name = image == "stop" ? image : "?";
                if (image.starts_with(kSpeechTag))
                    name = image.substr(kSpeechTag.size(), image.find('\0') - kSpeechTag.size());
                line += (line.empty() ? "" : "+") + name;
            }
            lines.push_back(line);
        }
        // Emptying the record makes each call cover just the time since the one before. Tests
        // therefore also call said() for its effect alone, to drop what an earlier step spoke.
        sound_->spoken.clear();
        return lines;
    }

    // Only what was said, without the stops.
    Said words()
    {
        // Built on said(), so this empties the record as well: a stop that was skipped here can't
        // be read by a later said().
        Said lines;
        for (const std::string& line : said())
            if (line != "stop")
                lines.push_back(line);
        return lines;
    }

    // Clicks the grid pictures of the first `count` shown animals.
    void pickShown(int count)
    {
        // The first ShownCount() entries of the solution are the grid slots that showed an animal.
        // A larger count would click slots that stayed empty and be judged as wrong picks.
        for (int k = 0; k < count; ++k)
            clickOn(find<ImageBox>("imgDier", TestPeer::turn(*screen_).solution()[k]));
    }

    // Clicks "Juist ?" and runs `inBox` while the result box is open, then closes it with Enter.
    void checkWithJuist(const std::function<void()>& inBox = [] {})
    {
        // The result box runs its own event loop inside the click below, so the code after
        // clickOn() is too late to see it. This timer keeps firing in that loop until the box is
        // the active modal window.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before inBox() runs, so that a callback which lets events through can't be
            // entered a second time.
            watch.stop();
            inBox();
            QTest::keyClick(box, Qt::Key_Return);
        });
        watch.start();
        // Returns after the box has been closed, and by then the screen has gone on to the next
        // turn. Anything about the judged turn must be read in inBox or before this call.
        clickOn(find<QPushButton>("cmdControleer"));
    }

    // The timers keep their intervals whatever is spoken.
    void expectTimersUnchanged(const char* moment)
    {
        EXPECT_EQ(find<QTimer>("tmrTitel")->interval(), 600) << moment;
        EXPECT_EQ(find<PausableTimer>("tmrTijd")->interval(), 6000) << moment;
        EXPECT_EQ(find<PausableTimer>("tmrTijd2")->interval(), 1000) << moment;
    }

    // Owns the screen under test. A test whose screen deletes itself must call release() first, or
    // it would be deleted twice.
    std::unique_ptr<ExerciseScreen> screen_;
    // Both recorders belong to game_; these pointers just look into it and must not be deleted.
    testing::RecordingSoundOutput* sound_ = nullptr;
    testing::RecordingMediaPlayer* player_ = nullptr;
};

// --- each moment of a turn ---------------------------------------------------------------

struct MomentCase {
    const char* name;
    // A function instead of the configuration itself, so that it is called when the test runs and
    // not while the cases are being registered.
    const ExerciseConfig& (*exercise)();
    bool soundOn;
};

// GoogleTest finds this by the argument's type and prints the case name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const MomentCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the parameter to the common fixture. WithParamInterface is used because SpokenGuideTest
// already derives from ::testing::Test, and TestWithParam would bring in that base a second time.
class SpokenMoments : public SpokenGuideTest, public ::testing::WithParamInterface<MomentCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, SpokenMoments,
                         ::testing::Values(MomentCase{"ExerciseOneSoundOn", exerciseOne, true},
                                           MomentCase{"ExerciseTwoSoundOn", exerciseTwo, true},
                                           MomentCase{"ExerciseOneSoundOff", exerciseOne, false},
                                           MomentCase{"ExerciseTwoSoundOff", exerciseTwo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SpokenMoments, EachMomentOfTheFirstAndALaterTurnSaysItsPhrase)
{
    const MomentCase& c = GetParam();
    // With the sound off each expected list becomes empty, so the same walk through the turns
    // checks both settings.
    auto expect = [&c](Said phrases) { return c.soundOn ? phrases : Said{}; };
    show(c.exercise(), c.soundOn);
    EXPECT_EQ(words(), expect({"starten.wav"})) << "waiting for Starten";
    expectTimersUnchanged("waiting");

    // The first turn: every animal found.
    clickOn(find<QPushButton>("cmdStarten"));
    EXPECT_EQ(words(), expect({"kijk.wav"})) << "the animals appear";
    expectTimersUnchanged("showing");
    EXPECT_TRUE(find<QTimer>("tmrTijd")->isActive());
    // Calls the timer's handler directly, which ends the showing of the animals without waiting
    // out the six seconds.
    TestPeer::on_tmrTijd_timeout(*screen_);
    EXPECT_EQ(words(), expect({"antwoord.wav"})) << "the answer frame opens on the first turn";
    expectTimersUnchanged("answering");
    EXPECT_EQ(find<QTimer>("tmrTijd2")->isActive(), c.exercise().hasCountdown);

    // Read before the check, because the turn has been replaced by the next one when
    // checkWithJuist() returns.
    const int shown = TestPeer::turn(*screen_).ShownCount();
    pickShown(shown);
    Said inBox;
    checkWithJuist([&] { inBox = words(); });
    const std::string count = std::to_string(shown);
    // The parts joined by "+" come from a single speak call. With four animals shown and found,
    // the line is "uitslag4.wav+knap.wav+volgende.wav".
    EXPECT_EQ(inBox, expect({"uitslag" + count + ".wav+knap.wav+volgende.wav"})) << "the result, all found";
    expectTimersUnchanged("judged");
    // The callback already took the words spoken during the box, so what is left here was spoken
    // after it closed.
    EXPECT_EQ(words(), expect({"kijk.wav"})) << "the next turn's animals appear";

    // A later turn: one animal found of several.
    TestPeer::on_tmrTijd_timeout(*screen_);
    EXPECT_EQ(words(), Said{}) << "the long instruction speaks only on the first turn";
    // The result expected below has no "knap.wav", which holds as long as this turn shows more
    // than one animal; the fixed seed keeps that the same on each run.
    pickShown(1);
    // Starts at a count that can't occur, so the check below also fails if the callback never ran.
    int correct = -1;
    checkWithJuist([&] {
        inBox = words();
        correct = TestPeer::turn(*screen_).CorrectCount();
    });
    EXPECT_EQ(correct, 1) << "the spoken count is the turn's";
    EXPECT_EQ(inBox, expect({"uitslag1.wav+volgende.wav"}));
    expectTimersUnchanged("the later turn");
}

TEST_F(SpokenGuideTest, ThePhrasesStopBeforeTheCheckSoundAndWhenTheSoundIsSwitchedOff)
{
    show(exerciseTwo());
    clickOn(find<QPushButton>("cmdStarten"));
    TestPeer::on_tmrTijd_timeout(*screen_);
    // Drops the phrases up to here, so that the first entry read after the check is what the check
    // itself caused.
    said();
    pickShown(1);
    checkWithJuist();
    const Said spoken = said();
    // An assertion and not an expectation, because spoken[0] is read next and must exist.
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], "stop") << "the instruction still sounding is cut off by the check";
    EXPECT_EQ(sound_->played.size(), 1u) << "the check's own sound still plays";

    find<QCheckBox>("chkGeluid")->setChecked(false);
    EXPECT_EQ(said(), Said{"stop"});
    QTest::keyClick(screen_.get(), Qt::Key_H);
    EXPECT_EQ(said(), Said{}) << "asked again with the sound off";
}

// --- hearing it again ------------------------------------------------------------------

TEST_F(SpokenGuideTest, ClickOnTheInstructionOrTheCaptionOrKeyHSaysItAgain)
{
    show(exerciseOne());
    said();
    clickOn(find<QLabel>("lblStarten"));
    EXPECT_EQ(words(), Said{"starten.wav"}) << "click on the yellow text";
    // Key H repeats the phrase of the current moment: "starten.wav" here, "kijk.wav" once the
    // animals are shown and "antwoord.wav" when the answer frame is open.
    QTest::keyClick(screen_.get(), Qt::Key_H);
    EXPECT_EQ(words(), Said{"starten.wav"}) << "key H";

    clickOn(find<QPushButton>("cmdStarten"));
    said();
    QTest::keyClick(screen_.get(), Qt::Key_H);
    EXPECT_EQ(words(), Said{"kijk.wav"});

    TestPeer::on_tmrTijd_timeout(*screen_);
    said();
    auto* frame = find<CaptionFrame>("fraDier");
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, frame->captionRect().center());
    EXPECT_EQ(words(), Said{"antwoord.wav"}) << "click on the answer frame's caption";
    // A third of the height below the middle is well clear of the caption at the top: in a frame
    // 300 pixels high the click lands at 249.
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, frame->rect().center() + QPoint(0, frame->height() / 3));
    EXPECT_EQ(words(), Said{}) << "a click inside the frame, away from its caption";
    QTest::keyClick(screen_.get(), Qt::Key_H);
    QTest::keyClick(screen_.get(), Qt::Key_H);
    EXPECT_EQ(words(), (Said{"antwoord.wav", "antwoord.wav"})) << "each time a new start of the one voice";

    // On a later turn the long instruction comes only when asked.
    pickShown(1);
    checkWithJuist();
    TestPeer::on_tmrTijd_timeout(*screen_);
    // The result box had taken the activation, so the screen has to be the active window again
    // before it is sent keys.
    screen_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen_.get()));
    said();
    QTest::keyClick(screen_.get(), Qt::Key_H);
    EXPECT_EQ(words(), Said{"antwoord.wav"});
}

// --- the closing prompts and leaving -----------------------------------------------------

TEST_F(SpokenGuideTest, TheClosingPromptIsSpokenAndTheNextScreenSpeaksAfterTheOldOneWent)
{
    show(exerciseOne());
    said();
    Said whilePrompt;
    // The same polling as in checkWithJuist(), written out here because this prompt is answered
    // with its Yes button and not with Enter.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        // Read with said() and not words(), so the comparison below would also show a stop that
        // came before or after the prompt's phrase.
        whilePrompt = said();
        box->button(QMessageBox::Yes)->click();
    });
    watch.start();
    clickOn(find<ImageBox>("imgSluiten"));
    // Ownership is given up because the closed screen deletes itself. The QPointer becomes null at
    // that moment, which the end of the test uses to see that it is gone.
    const QPointer<ExerciseScreen> old(screen_.release());  // it deletes itself later
    EXPECT_EQ(whilePrompt, Said{"makkelijker.wav"});

    ExerciseScreen* next = nullptr;
    // The next exercise is a window of its own that the test has no pointer to, so it is looked up
    // by object name among the visible top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("frmKwibo2") && window->isVisible())
            next = static_cast<ExerciseScreen*>(window);
    ASSERT_NE(next, nullptr);
    QCoreApplication::processEvents();
    const Said after = said();
    ASSERT_FALSE(after.empty());
    // The order matters because there is one voice: a stop sent by the old screen after the new
    // one began would cut the new instruction off, and would then be the last entry.
    EXPECT_EQ(after.back(), "starten.wav") << "the new screen's instruction is not cut off by the old one";
    EXPECT_EQ(after.front(), "stop") << "the prompt's speech ends with the prompt";
    // processEvents() leaves deferred deletions alone, so they are sent explicitly to make the old
    // screen go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // Deleting a null pointer does nothing, so this has an effect only when the expectation above
    // failed and the old screen is still there.
    delete old.data();
    delete next;
}

TEST_F(SpokenGuideTest, AMissingSpeechFileIsSilenceWithOneWarning)
{
    // Removed before the screen exists, so that its first load already finds the file missing.
    std::filesystem::remove(folder_.path() / "Geluid" / "spraak" / "kijk.wav");
    ::testing::internal::CaptureStderr();
    show(exerciseTwo());
    clickOn(find<ImageBox>("imgInstellen"));
    // The capture spans both loads, the one in show() and this one, so a warning repeated by the
    // second load would be caught below.
    clickOn(find<QPushButton>("cmdInstellen"));  // the load sequence again
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    said();
    clickOn(find<QPushButton>("cmdStarten"));
    EXPECT_EQ(words(), Said{});
    TestPeer::on_tmrTijd_timeout(*screen_);
    EXPECT_EQ(words(), Said{"antwoord.wav"}) << "the game plays and speaks on";
    const auto first = warnings.find("kijk.wav");
    ASSERT_NE(first, std::string::npos) << warnings;
    // Searching again from one character past the first hit finds any second mention of the file,
    // which would mean a second warning.
    EXPECT_EQ(warnings.find("kijk.wav", first + 1), std::string::npos) << "warned more than once: " << warnings;
}

// The screen keeps no speech: each phrase file is read when it is spoken, so
// a file changed or removed while the screen is open is heard as it is then.
TEST_F(SpokenGuideTest, ASpeechFileIsReadWhenItIsSpoken)
{
    const std::filesystem::path starten = folder_.path() / "Geluid" / "spraak" / "starten.wav";
    show(exerciseOne());
    EXPECT_EQ(words(), Said{"starten.wav"});
    // Keeps the speech tag, so said() still recognises the image. Hearing "nieuw.wav" shows that
    // the contents came from the disk at this moment and not from an earlier read.
    fixtures::writeFile(starten, kSpeechTag + "nieuw.wav");
    QTest::keyClick(screen_.get(), Qt::Key_H);
    EXPECT_EQ(words(), Said{"nieuw.wav"});
    std::filesystem::remove(starten);
    ::testing::internal::CaptureStderr();
    QTest::keyClick(screen_.get(), Qt::Key_H);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(words(), Said{});
    EXPECT_NE(warnings.find("starten.wav"), std::string::npos) << warnings;
}

// After speaking, the guide has the output let go of the speech once it has
// sounded, and then stops asking.
TEST_F(SpokenGuideTest, SpeechThatHasSoundedIsLetGo)
{
    show(exerciseOne());
    ASSERT_EQ(words(), Said{"starten.wav"});
    sound_->speechFinished = true;
    EXPECT_TRUE(QTest::qWaitFor([this] { return sound_->releases == 1; }, 5000)) << "the speech is held on";
    // Waiting keeps the event loop running, so a guide that still asked would raise the count
    // above one in this time.
    QTest::qWait(1500);
    EXPECT_EQ(sound_->releases, 1) << "asked on after the speech was let go";
}

// --- what was missed and the found-them-all burst ----------------------------------------

TEST_F(SpokenGuideTest, MissedAnimalsGetADashedMarkWhileTheResultBoxIsOpen)
{
    show(exerciseOne());
    clickOn(find<QPushButton>("cmdStarten"));
    TestPeer::on_tmrTijd_timeout(*screen_);
    // Copied now, because the turn in the screen is a new one by the time the marks are compared.
    const std::vector<int> solution = TestPeer::turn(*screen_).solution();
    const int shown = TestPeer::turn(*screen_).ShownCount();
    // One animal is picked, so at least two must have been shown for one to be missed; solution[1]
    // is then a missed one.
    ASSERT_GE(shown, 2);
    pickShown(1);

    std::vector<bool> missedShown(9);
    std::vector<bool> judgedShown(9);
    // Starts as true so that the expectation of no burst fails if the callback never ran.
    bool burst = true;
    checkWithJuist([&] {
        for (int i = 0; i < 9; ++i) {
            missedShown[i] = find<RectShape>("shpGemist", i)->isVisible();
            judgedShown[i] = find<RectShape>("shpDier", i)->isVisible();
        }
        burst = find<StarBurst>("sterren")->isVisible();
    });
    for (int i = 0; i < 9; ++i) {
        // If the solution begins 4, 7, 2 and three animals were shown, picking the first means
        // slots 7 and 2 carry the missed mark, slot 4 carries the judged one and the other six
        // carry neither.
        const bool wasShown = std::find(solution.begin(), solution.begin() + shown, i) != solution.begin() + shown;
        const bool picked = i == solution[0];
        EXPECT_EQ(missedShown[i], wasShown && !picked) << "slot " << i;
        EXPECT_EQ(judgedShown[i], picked) << "slot " << i << ": the judged marks are unchanged";
    }
    EXPECT_TRUE(find<RectShape>("shpGemist", solution[1])->dashed());
    EXPECT_FALSE(burst) << "no burst when an animal was missed";
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(find<RectShape>("shpGemist", i)->isHidden()) << "slot " << i << " after the box";
}

// The state of the burst is copied while the box is open, since the next turn begins as soon as it
// closes. The burst may still be playing then, and it must hide itself when its time is over.
TEST_F(SpokenGuideTest, FindingThemAllBurstsStarsThatNothingWaitsFor)
{
    show(exerciseTwo());
    clickOn(find<QPushButton>("cmdStarten"));
    TestPeer::on_tmrTijd_timeout(*screen_);
    pickShown(TestPeer::turn(*screen_).ShownCount());
    bool burstInBox = false;
    bool playingInBox = false;
    QRect burstPlace;
    checkWithJuist([&] {
        auto* burst = find<StarBurst>("sterren");
        burstInBox = burst->isVisible();
        playingInBox = burst->playing();
        burstPlace = burst->geometry();
    });
    EXPECT_TRUE(burstInBox);
    EXPECT_TRUE(playingInBox);
    EXPECT_EQ(burstPlace, find<CaptionFrame>("fraDier")->rect()) << "over the grid";
    EXPECT_EQ(TestPeer::turn(*screen_).phase(), TurnPhase::Showing) << "the next turn started without waiting";
    // The extra 200 ms leave room for the last timer events after the nominal duration.
    QTest::qWait(StarBurst::kDurationMs + 200);
    EXPECT_TRUE(find<StarBurst>("sterren")->isHidden()) << "the burst is over within a second";
}

// --- the music button and full screen ----------------------------------------------------

bool hasRedStroke(const QPixmap& picture)
{
    // Samples the diagonal from top left to bottom right between a quarter and three quarters of
    // the width and asks for more than half of those points to be red. In a picture 40 pixels wide
    // that is 20 points, of which at least 11 must be red.
    const QImage image = picture.toImage();
    int red = 0;
    for (int i = image.width() / 4; i < image.width() * 3 / 4; ++i) {
        const QColor pixel = image.pixelColor(i, i * image.height() / image.width());
        red += pixel.red() > 180 && pixel.green() < 60 && pixel.blue() < 60;
    }
    return red > image.width() / 4;
}

TEST_F(SpokenGuideTest, TheMusicButtonIsCrossedOutWhileTheMusicIsOff)
{
    // Loaded before the screen is created, so the button is first drawn with the music already on.
    game_.frmMuziek();  // its load starts the start-up tune
    player_->state = PlayState::Playing;
    show(exerciseOne());
    auto* button = find<ImageBox>("imgMuziek");
    EXPECT_FALSE(hasRedStroke(button->pixmap())) << "while the music plays";
    clickOn(button);
    EXPECT_EQ(player_->state, PlayState::Stopped);
    EXPECT_TRUE(hasRedStroke(button->pixmap())) << "after the music was switched off";
    clickOn(button);
    EXPECT_FALSE(hasRedStroke(button->pixmap())) << "after it was switched on again";

    player_->state = PlayState::Stopped;  // the tune's plays are over
    // A tune that ends by itself gives the screen no click to react to; the button catches up with
    // the player's state on this tick.
    TestPeer::on_tmrTitel_timeout(*screen_);
    EXPECT_TRUE(hasRedStroke(button->pixmap())) << "a tune that ended by itself";
}

TEST_F(SpokenGuideTest, TheStartUpTuneGoesOnAndItsButtonIsNeverCrossedOutByItself)
{
    game_.frmMuziek();  // its load starts the start-up tune
    show(exerciseOne());
    auto* button = find<ImageBox>("imgMuziek");
    // Ends the given number of passes of the tune, with a screen tick after each one, so that a
    // button that was crossed out between two passes would have its chance to appear.
    const auto playPasses = [this](int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            player_->endPass();
            TestPeer::on_tmrTitel_timeout(*screen_);
        }
    };
    playPasses(50);
    EXPECT_EQ(player_->state, PlayState::Playing);
    EXPECT_FALSE(hasRedStroke(button->pixmap())) << "after the start-up tune's passes";

    // Two clicks switch the music off and on again, after which the tune must go on through
    // repeated passes just as it did from the start.
    clickOn(button);
    clickOn(button);
    playPasses(50);
    EXPECT_EQ(player_->state, PlayState::Playing);
    EXPECT_FALSE(hasRedStroke(button->pixmap())) << "after it was switched off and on again";
}

TEST_F(SpokenGuideTest, F11SwitchesEachScreenBetweenMaximisedAndFullScreen)
{
    show(exerciseOne());
    // The about screen is a child of the exercise screen and the end screen has no parent. Both
    // are deleted at the end of the test, while the exercise screen still exists.
    auto* about = new AboutScreen(screen_.get(), game_.openLink);
    auto* end = new EndScreen(QString(), game_.endProgram, game_.folders, game_.warnings);
    for (QWidget* window : {static_cast<QWidget*>(screen_.get()), static_cast<QWidget*>(about),
                            static_cast<QWidget*>(end)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // F11 twice comes back to the state before, maximised or not, and a
        // window that was not maximised to its own place and size, also where
        // the window manager reports only the full screen while it lasts.
        struct Case {
            const char* name;
            bool maximised;
            bool managerDropsMaximised;
        };
        for (const auto& [name, maximised, managerDropsMaximised] :
             {Case{"from maximised", true, false}, Case{"from maximised, dropped while full screen", true, true},
              Case{"from a normal window", false, false}}) {
            SCOPED_TRACE(name);
            if (maximised) {
                window->showMaximized();
            } else {
                window->showNormal();
                window->setGeometry(40, 30, 700, 500);
            }
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            // Waits until the window with its frame has settled inside the usable screen area.
            // Taken earlier, the geometry below could be one that the window manager still
            // changes.
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen()->availableGeometry().contains(window->frameGeometry()); }));
            const QRect before = window->geometry();
            QTest::keyClick(window, Qt::Key_F11);
            EXPECT_TRUE(window->isFullScreen());
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); }))
                << "full screen";
            // Setting the full-screen state alone removes the maximised flag, as such a window
            // manager does. The second F11 must then still bring back a maximised window.
            if (managerDropsMaximised)
                window->setWindowState(Qt::WindowFullScreen);
            QTest::keyClick(window, Qt::Key_F11);
            EXPECT_FALSE(window->isFullScreen());
            EXPECT_EQ(window->isMaximized(), maximised);
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }))
                << "back to the geometry before";
        }
        // Hidden so that it doesn't compete with the next window for the activation.
        window->hide();
    }
    delete about;
    delete end;
}

}  // namespace
}  // namespace kwibo
