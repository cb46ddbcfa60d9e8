// What the game says at each moment of an exercise visit, driven without a window.

#include "rules/SpeechPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kwibo {
namespace {

using Phrases = std::vector<std::string>;

// The judgement of a turn on exercise 1 that showed `shown` animals, of which
// `correct` were picked.
TurnJudgement judged(int correct, int shown)
{
    // The solution is the places 0 to shown - 1 and the picks are its first `correct` entries, so
    // judged(2, 3) judges picks {0, 1} against {0, 1, 2}. `correct` must not exceed `shown`, or
    // the copy would run past the end of the solution.
    std::vector<int> solution(shown);
    for (int k = 0; k < shown; ++k)
        solution[k] = k;
    const std::vector<int> picks(solution.begin(), solution.begin() + correct);
    return judgeTurn(picks, solution, exerciseOne().animalCount);
}

// The phrases spoken over one turn: waiting (first turn only), showing,
// answering, judged, and the result.
Phrases playTurn(SpeechPlan& plan, bool fromStart, int correct, int shown)
{
    Phrases said;
    auto add = [&said](const Phrases& phrases) { said.insert(said.end(), phrases.begin(), phrases.end()); };
    // Only a turn that begins at the waiting phase passes through it; later turns go straight from
    // judged to showing.
    if (fromStart)
        add(plan.phaseChanged(TurnPhase::WaitingForStart));
    add(plan.phaseChanged(TurnPhase::Showing));
    add(plan.phaseChanged(TurnPhase::Answering));
    add(plan.phaseChanged(TurnPhase::Judged));
    add(plan.result(judged(correct, shown)));
    return said;
}

// One plan is carried through four turns, so the order of the calls matters: each expectation
// depends on what the plan has already said.
TEST(SpeechPlan, LongInstructionsSpeakOnTheFirstTurnOfAVisitShortOnesEachTime)
{
    SpeechPlan plan;
    EXPECT_EQ(playTurn(plan, true, 2, 3),
              (Phrases{"starten.wav", "kijk.wav", "antwoord.wav", "uitslag2.wav", "volgende.wav"}));
    EXPECT_EQ(playTurn(plan, false, 1, 2), (Phrases{"kijk.wav", "uitslag1.wav", "volgende.wav"}))
        << "a later turn";
    // A new visit makes the long answer instruction due again. Nothing says "starten.wav" here,
    // because this turn does not enter the waiting phase.
    plan.newVisit();
    EXPECT_EQ(playTurn(plan, false, 0, 2), (Phrases{"kijk.wav", "antwoord.wav", "uitslag0.wav", "volgende.wav"}))
        << "the first turn after the screen was shown again";
    EXPECT_EQ(playTurn(plan, true, 1, 2),
              (Phrases{"starten.wav", "kijk.wav", "antwoord.wav", "uitslag1.wav", "volgende.wav"}))
        << "back to waiting for Starten (a reload) begins again";
}

TEST(SpeechPlan, TheResultSaysTheCountAsTheBoxAndPraisesWhenEveryShownAnimalWasFound)
{
    // "knap.wav" depends on the share found, not on the count: 2 of 2 gets it, while 3 of 5 does
    // not.
    const struct {
        const char* what;
        int correct;
        int shown;
        Phrases said;
    } cases[] = {
        {"none", 0, 2, {"uitslag0.wav", "volgende.wav"}},
        {"one of two", 1, 2, {"uitslag1.wav", "volgende.wav"}},
        {"all two", 2, 2, {"uitslag2.wav", "knap.wav", "volgende.wav"}},
        {"three of five", 3, 5, {"uitslag3.wav", "volgende.wav"}},
        {"all four", 4, 4, {"uitslag4.wav", "knap.wav", "volgende.wav"}},
        {"all five", 5, 5, {"uitslag5.wav", "knap.wav", "volgende.wav"}},
        {"nothing shown is no praise", 0, 0, {"uitslag0.wav", "volgende.wav"}},
    };
    for (const auto& c : cases) {
        // A fresh plan for each case keeps again() from repeating the result of the case before.
        SpeechPlan plan;
        plan.phaseChanged(TurnPhase::Judged);
        EXPECT_EQ(plan.result(judged(c.correct, c.shown)), c.said) << c.what;
        EXPECT_EQ(plan.again(), c.said) << c.what << ": asked again";
    }
}

TEST(SpeechPlan, AskedAgainEachMomentGivesItsInstructionInFull)
{
    SpeechPlan plan;
    EXPECT_EQ(plan.again(), Phrases{"starten.wav"}) << "before anything happened";
    // The moments run in order on one plan. Judged has nothing to repeat here because result() is
    // not called; once it has been, again() gives the result phrases, as the test above checks.
    const struct {
        TurnPhase phase;
        Phrases again;
    } moments[] = {
        {TurnPhase::WaitingForStart, {"starten.wav"}},
        {TurnPhase::Showing, {"kijk.wav"}},
        {TurnPhase::Answering, {"antwoord.wav"}},
        {TurnPhase::Judged, {}},
        {TurnPhase::Showing, {"kijk.wav"}},
        {TurnPhase::Answering, {"antwoord.wav"}},  // later turns say it only when asked
    };
    for (const auto& moment : moments) {
        plan.phaseChanged(moment.phase);
        EXPECT_EQ(plan.again(), moment.again) << "phase " << int(moment.phase);
    }
}

TEST(SpeechPlan, EveryPhraseHasAFileName)
{
    const Phrases all = phrase::all();
    // A phrase added to or taken from the list must change this count too.
    EXPECT_EQ(all.size(), 13u);
    for (const std::string& name : all)
        EXPECT_TRUE(name.ends_with(".wav")) << name;
    // The highest result phrase is for five animals, so a count of 7 falls back to that one
    // instead of naming a file outside the list.
    EXPECT_EQ(phrase::result(7), "uitslag5.wav") << "clamped to the largest count";
}

}  // namespace
}  // namespace kwibo
