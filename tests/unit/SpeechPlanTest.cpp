// What the game says at each moment of an exercise visit, and which animals
// were missed, driven without a window.

#include "rules/MissedAnimals.h"
#include "rules/SpeechPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kwibo {
namespace {

using Phrases = std::vector<std::string>;

// The phrases spoken over one turn: waiting (first turn only), showing,
// answering, judged, and the result.
Phrases playTurn(SpeechPlan& plan, bool fromStart, int correct, int shown)
{
    Phrases said;
    auto add = [&said](const Phrases& phrases) { said.insert(said.end(), phrases.begin(), phrases.end()); };
    if (fromStart)
        add(plan.phaseChanged(TurnPhase::WaitingForStart));
    add(plan.phaseChanged(TurnPhase::Showing));
    add(plan.phaseChanged(TurnPhase::Answering));
    add(plan.phaseChanged(TurnPhase::Judged));
    add(plan.result(correct, shown));
    return said;
}

TEST(SpeechPlan, LongInstructionsSpeakOnTheFirstTurnOfAVisitShortOnesEachTime)
{
    SpeechPlan plan;
    EXPECT_EQ(playTurn(plan, true, 2, 3),
              (Phrases{"starten.wav", "kijk.wav", "antwoord.wav", "uitslag2.wav", "volgende.wav"}));
    EXPECT_EQ(playTurn(plan, false, 1, 2), (Phrases{"kijk.wav", "uitslag1.wav", "volgende.wav"}))
        << "a later turn";
    plan.newVisit();
    EXPECT_EQ(playTurn(plan, false, 0, 2), (Phrases{"kijk.wav", "antwoord.wav", "uitslag0.wav", "volgende.wav"}))
        << "the first turn after the screen was shown again";
    EXPECT_EQ(playTurn(plan, true, 1, 2),
              (Phrases{"starten.wav", "kijk.wav", "antwoord.wav", "uitslag1.wav", "volgende.wav"}))
        << "back to waiting for Starten (a reload) begins again";
}

TEST(SpeechPlan, TheResultSaysTheCountAsTheBoxAndPraisesWhenEveryShownAnimalWasFound)
{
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
        SpeechPlan plan;
        plan.phaseChanged(TurnPhase::Judged);
        EXPECT_EQ(plan.result(c.correct, c.shown), c.said) << c.what;
        EXPECT_EQ(plan.again(), c.said) << c.what << ": asked again";
    }
}

TEST(SpeechPlan, AskedAgainEachMomentGivesItsInstructionInFull)
{
    SpeechPlan plan;
    EXPECT_EQ(plan.again(), Phrases{"starten.wav"}) << "before anything happened";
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
    EXPECT_EQ(all.size(), 13u);
    for (const std::string& name : all)
        EXPECT_TRUE(name.ends_with(".wav")) << name;
    EXPECT_EQ(phrase::result(7), "uitslag5.wav") << "clamped to the largest count";
}

TEST(MissedAnimals, TheShownAnimalsThatWereNotPicked)
{
    const struct {
        const char* what;
        std::vector<std::string> solution;
        std::vector<std::string> answers;
        std::vector<int> missed;
    } cases[] = {
        {"all found", {"3", "7", "", "", ""}, {"7", "3", "", "", ""}, {}},
        {"none picked", {"3", "7", "1", "", ""}, {"", "", "", "", ""}, {3, 7, 1}},
        {"one wrong pick", {"3", "7", "", "", ""}, {"7", "5", "", "", ""}, {3}},
        {"in the order shown", {"8", "0", "4", "2", "6"}, {"4", "", "", "", ""}, {8, 0, 2, 6}},
        {"no turn yet", {}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(missedAnimals(c.solution, c.answers), c.missed) << c.what;
}

}  // namespace
}  // namespace kwibo
