// A whole turn driven through the plain turn object, without a window: the
// draw, the shown animals, the picks in each phase, the cap, the check, the
// countdown of exercise 1 and the reload of the settings panel.

#include "rules/Turn.h"

#include "base/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace kwibo {
namespace {

// Keeps what the turn reported, in order, as short lines.
class RecordingListener : public TurnListener {
public:
    // The phase is stored as its number, so "phase 1" in the expected events stands for Showing.
    void phaseChanged(TurnPhase phase) override { events.push_back("phase " + std::to_string(int(phase))); }
    void boardReset() override { events.push_back("reset"); }
    void animalsDrawn(const std::vector<int>& numbers) override { drawn = numbers; events.push_back("drawn"); }
    void animalsShown(const std::vector<int>& places) override { shown = places; events.push_back("shown"); }
    // Marks pile up over turns, while the judged picks below are replaced at each check.
    void pickMarked(int gridIndex) override { marked.push_back(gridIndex); }
    void picksJudged(const TurnJudgement& judgement) override { judged = judgement.picks; }
    void scoreChanged(int newScore) override { score = newScore; }
    void countdownChanged(int value) override { countdown.push_back(value); }

    std::vector<std::string> events;
    std::vector<int> drawn;
    std::vector<int> shown;
    std::vector<int> marked;
    std::vector<JudgedPick> judged;
    // Starts at a value no score takes, so a reported 0 can be told from no report at all.
    int score = -1;
    std::vector<int> countdown;
};

// Gives each test its own random source and recorder. The fixed seed makes the draws the same on
// every run, yet the tests ask the turn what it showed instead of relying on certain numbers.
class TurnTest : public ::testing::Test {
protected:
    TurnTest() { random.source.useFixedSeed(3); }

    // A grid index that was not shown this turn.
    static int notShown(const Turn& turn)
    {
        // Finds the lowest free index: a solution of {0, 1, 4} gives 2. The loop needs no bound
        // because the solution is finite.
        for (int i = 0;; ++i) {
            if (std::find(turn.solution().begin(), turn.solution().end(), i) == turn.solution().end())
                return i;
        }
    }

    // k must be below the number shown; 0 is valid once a turn has started, since at least two
    // animals are shown.
    static int shownPlace(const Turn& turn, int k) { return turn.solution()[k]; }

    GameRandom random;
    RecordingListener listener;
};

TEST_F(TurnTest, StartTurnDrawsAPermutationAndShowsItsFirstNumbers)
{
    for (const ExerciseConfig* exercise : {&exerciseOne(), &exerciseTwo()}) {
        Turn turn(*exercise, random);
        turn.listen(listener);
        turn.StartTurn();

        EXPECT_EQ(turn.phase(), TurnPhase::Showing);
        // Sorting the draw and comparing it with 0, 1, 2 and so on proves that each number occurs
        // exactly once.
        std::vector<int> sorted = turn.drawnNumbers();
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(exercise->animalCount);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(sorted, all);
        EXPECT_EQ(listener.drawn, turn.drawnNumbers());

        const int shown = turn.ShownCount();
        // The draw is one less than the number shown, so a draw of 1 shows two animals.
        EXPECT_EQ(shown, turn.showDraw() + 1);
        EXPECT_EQ(listener.shown, std::vector<int>(turn.drawnNumbers().begin(), turn.drawnNumbers().begin() + shown));
        EXPECT_EQ(turn.solution(), std::vector<int>(turn.drawnNumbers().begin(), turn.drawnNumbers().begin() + shown));
        // The phase is reported last, so a listener that reacts to Showing already has the cleared
        // board and the new animals.
        EXPECT_EQ(listener.events, (std::vector<std::string>{"reset", "drawn", "shown", "phase 1"}));
        // The recorder is shared by both exercises, so the events of the first must go before the
        // second is compared.
        listener.events.clear();
    }
}

TEST_F(TurnTest, EveryShowDrawComesUpAndShowsTwoToItsMost)
{
    const struct { const ExerciseConfig& exercise; int most; } cases[] = {{exerciseOne(), 5}, {exerciseTwo(), 4}};
    for (const auto& c : cases) {
        Turn turn(c.exercise, random);
        turn.listen(listener);
        std::set<int> seen;
        // Reseeding before each turn gives 200 repeatable draws. Comparing sets catches both a
        // count outside the range and one that never comes up. It also shows that StartTurn may be
        // called again while a turn is still showing.
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            random.source.useFixedSeed(seed);
            turn.StartTurn();
            seen.insert(turn.ShownCount());
        }
        std::set<int> expected;
        for (int n = 2; n <= c.most; ++n)
            expected.insert(n);
        EXPECT_EQ(seen, expected) << c.exercise.objectName;
    }
}

TEST_F(TurnTest, PicksCountOnlyWhileAnsweringAndUpToTheNumberShown)
{
    Turn turn(exerciseOne(), random);
    turn.listen(listener);
    // Tried before any turn and again while the animals are showing; neither pick may be kept for
    // the answer phase.
    turn.pick(0);
    turn.StartTurn();
    turn.pick(0);
    EXPECT_EQ(turn.ClickCount(), 0) << "a pick before the answer frame opened";
    EXPECT_TRUE(listener.marked.empty());

    turn.memorisingTimeOver();
    ASSERT_EQ(turn.phase(), TurnPhase::Answering);
    const int shown = turn.ShownCount();
    // Tries two picks more than the cap. With three shown it picks 0 to 4, and only 0, 1 and 2 are
    // marked. The places need not be right ones, because picking does not judge.
    for (int k = 0; k < shown + 2; ++k)
        turn.pick(k);

    std::vector<int> expected(shown);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(listener.marked, expected);
    EXPECT_EQ(turn.answers(), expected);

    ASSERT_TRUE(turn.check());
    turn.pick(8);
    EXPECT_EQ(listener.marked, expected) << "a pick after the check";
}

TEST_F(TurnTest, PickingTheSameAnimalAgainDoesNothing)
{
    Turn turn(exerciseTwo(), random);
    turn.listen(listener);
    turn.StartTurn();
    turn.memorisingTimeOver();
    // A shown place is used so that a repeat would earn extra points if it counted. At least two
    // animals are shown, so the second pick is refused as a repeat and not because of the cap.
    const int right = shownPlace(turn, 0);
    turn.pick(right);
    turn.pick(right);
    turn.pick(right);

    EXPECT_EQ(turn.ClickCount(), 1);
    EXPECT_EQ(listener.marked, std::vector<int>{right});
    EXPECT_EQ(turn.answers().size(), 1u) << "the second pick box stays free";
    ASSERT_TRUE(turn.check());
    EXPECT_EQ(turn.CorrectCount(), 1) << "one remembered animal is one point";
    EXPECT_EQ(turn.Score(), 1);
}

TEST_F(TurnTest, TheCheckJudgesThePicksAndAddsTheCorrectOnesToTheScore)
{
    Turn turn(exerciseTwo(), random);
    turn.listen(listener);
    EXPECT_FALSE(turn.check()) << "no turn to check";

    // Two rounds on the same turn object show that the score adds up, 1 and then 2, while the
    // correct count starts over. Both picks fit under the cap, as at least two animals are shown.
    for (int round = 1; round <= 2; ++round) {
        turn.StartTurn();
        turn.memorisingTimeOver();
        const int right = shownPlace(turn, 0);
        const int wrong = notShown(turn);
        turn.pick(wrong);
        turn.pick(right);
        ASSERT_TRUE(turn.check());

        EXPECT_EQ(turn.phase(), TurnPhase::Judged);
        EXPECT_EQ(turn.CorrectCount(), 1);
        EXPECT_EQ(turn.Score(), round);
        EXPECT_EQ(listener.score, round);
        ASSERT_EQ(listener.judged.size(), 2u);
        // The wrong place was picked first, so it must also be judged first: the order of picking
        // is kept for the pick boxes.
        EXPECT_EQ(listener.judged[0].gridIndex, wrong);
        EXPECT_EQ(listener.judged[0].colour, kWrongPickColour);
        EXPECT_EQ(listener.judged[1].gridIndex, right);
        EXPECT_EQ(listener.judged[1].colour, kCorrectPickColour);
        // A second check is refused, so the same correct picks cannot be added to the score twice.
        EXPECT_FALSE(turn.check()) << "a turn is judged once";
    }

    turn.StartTurn();
    EXPECT_EQ(turn.Score(), 2) << "the score runs on over the turns";
    EXPECT_EQ(turn.CorrectCount(), 0);
    EXPECT_EQ(turn.ClickCount(), 0);
}

TEST_F(TurnTest, TheCountdownRunsOutOnItsTenthTick)
{
    Turn turn(exerciseOne(), random);
    turn.listen(listener);
    EXPECT_FALSE(turn.countdownTick()) << "no countdown before the answer phase";
    turn.StartTurn();
    turn.memorisingTimeOver();
    // Drops anything reported while the answer phase opened, so that the list below holds only
    // what the ticks report.
    listener.countdown.clear();

    for (int tick = 1; tick <= 9; ++tick)
        EXPECT_FALSE(turn.countdownTick()) << "tick " << tick;
    // Each tick reports the current step and then moves on: nine ticks report 1 to 9 and leave the
    // step at 10.
    EXPECT_EQ(turn.CountdownStep(), 10);
    EXPECT_TRUE(turn.countdownTick());
    // Ten ticks give eleven reports, because the last one reports 10 and then 0 before the step
    // returns to 1.
    EXPECT_EQ(listener.countdown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    EXPECT_EQ(turn.CountdownStep(), 1);

    Turn noCountdown(exerciseTwo(), random);
    noCountdown.listen(listener);
    noCountdown.StartTurn();
    noCountdown.memorisingTimeOver();
    // Twelve ticks go past the ten that end the countdown of exercise 1, so a countdown running
    // here would be noticed.
    for (int tick = 1; tick <= 12; ++tick)
        EXPECT_FALSE(noCountdown.countdownTick());
}

TEST_F(TurnTest, AReloadZeroesTheScoreAndEndsARunningTurn)
{
    const struct {
        const char* what;
        const ExerciseConfig& exercise;
        bool answering;
    } cases[] = {
        {"exercise 1 showing", exerciseOne(), false},
        {"exercise 1 answering", exerciseOne(), true},
        {"exercise 2 showing", exerciseTwo(), false},
        {"exercise 2 answering", exerciseTwo(), true},
    };
    // Each case first plays a full turn with one right pick, so there is a score to lose, and then
    // leaves a second turn running in the phase under test.
    for (const auto& c : cases) {
        Turn turn(c.exercise, random);
        turn.listen(listener);
        turn.StartTurn();
        turn.memorisingTimeOver();
        turn.pick(shownPlace(turn, 0));
        turn.check();
        turn.StartTurn();
        if (c.answering)
            turn.memorisingTimeOver();
        // Without a point on the board, the zero expected after the reload would prove nothing.
        ASSERT_EQ(turn.Score(), 1) << c.what;

        // Ends the running turn without judging it: the phase goes back to waiting and the
        // solution is emptied along with the score.
        turn.reload();

        EXPECT_EQ(turn.Score(), 0) << c.what;
        EXPECT_EQ(listener.score, 0) << c.what;
        EXPECT_EQ(turn.phase(), TurnPhase::WaitingForStart) << c.what;
        EXPECT_TRUE(turn.solution().empty()) << c.what;
        // The ended turn takes no picks and no ticks: nothing can judge it.
        turn.pick(0);
        EXPECT_EQ(turn.ClickCount(), 0) << c.what;
        EXPECT_FALSE(turn.countdownTick()) << c.what;
        EXPECT_FALSE(turn.check()) << c.what;
    }
}

TEST_F(TurnTest, EveryListenerIsToldEachReportInTheOrderTheyWereAdded)
{
    // Writes its name into one shared list at each report.
    class NamedListener : public TurnListener {
    public:
        // Both listeners hold a reference to the same list, which is what makes the order between
        // them visible; the list must outlive them.
        NamedListener(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
        // Only two reports are overridden; the others fall back on the empty handling a
        // TurnListener provides, so they add nothing to the list.
        void phaseChanged(TurnPhase phase) override { heard_.push_back(name_ + " phase " + std::to_string(int(phase))); }
        void scoreChanged(int score) override { heard_.push_back(name_ + " score " + std::to_string(score)); }

    private:
        std::vector<std::string>& heard_;
        std::string name_;
    };
    std::vector<std::string> heard;
    NamedListener frame(heard, "frame");
    NamedListener screen(heard, "screen");
    Turn turn(exerciseTwo(), random);
    turn.listen(frame);
    turn.listen(screen);

    turn.reload();
    turn.StartTurn();

    // Each report reaches both listeners before the next one goes out. The reload here reports the
    // score but no phase, as the turn was already waiting, and StartTurn does not report the
    // score.
    EXPECT_EQ(heard, (std::vector<std::string>{"frame score 0", "screen score 0", "frame phase 1", "screen phase 1"}));
}

}  // namespace
}  // namespace kwibo
