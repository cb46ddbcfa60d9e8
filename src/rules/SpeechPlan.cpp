/*
 * Chooses the phrase files for each phase of a turn; it returns names and plays nothing itself.
 * phaseChanged stores the phase and result stores its phrases, so that again can repeat what fits
 * the moment. Entering Judged empties the stored result, so result must be called after that phase
 * change.
 */
#include "rules/SpeechPlan.h"

#include <algorithm>

namespace kwibo {

// The result phrases go up to five, the most animals a turn shows.
constexpr int kMostResult = 5;

std::string phrase::result(int correctCount)
{
    // Counts outside the range use the nearest phrase: 7 gives uitslag5.wav.
    return "uitslag" + std::to_string(std::clamp(correctCount, 0, kMostResult)) + ".wav";
}

std::vector<std::string> phrase::all()
{
    std::vector<std::string> names = {kStart, kLook, kAnswer, kAllFound, kNextTurn, kEasierQuestion, kScoresQuestion};
    for (int count = 0; count <= kMostResult; ++count)
        names.push_back(result(count));
    return names;
}

void SpeechPlan::newVisit()
{
    firstTurn_ = true;
}

std::vector<std::string> SpeechPlan::phaseChanged(TurnPhase phase)
{
    phase_ = phase;
    switch (phase) {
    case TurnPhase::WaitingForStart:
        firstTurn_ = true;
        return {phrase::kStart};
    case TurnPhase::Showing:
        return {phrase::kLook};
    case TurnPhase::Answering:
        // Later turns stay silent here, though again still gives this phrase.
        if (firstTurn_)
            return {phrase::kAnswer};
        return {};
    case TurnPhase::Judged:
        firstTurn_ = false;
        // Drops the previous turn's phrases, so again returns nothing until result has run.
        lastResult_.clear();
        return {};
    }
    return {};
}

std::vector<std::string> SpeechPlan::result(const TurnJudgement& judgement)
{
    lastResult_ = {phrase::result(judgement.CorrectCount)};
    if (judgement.allFound)
        lastResult_.push_back(phrase::kAllFound);
    lastResult_.push_back(phrase::kNextTurn);
    return lastResult_;
}

std::vector<std::string> SpeechPlan::again() const
{
    switch (phase_) {
    case TurnPhase::WaitingForStart:
        return {phrase::kStart};
    case TurnPhase::Showing:
        return {phrase::kLook};
    case TurnPhase::Answering:
        return {phrase::kAnswer};
    case TurnPhase::Judged:
        return lastResult_;
    }
    return {};
}

}  // namespace kwibo
