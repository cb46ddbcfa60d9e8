#pragma once

#include <string>
#include <vector>

#include "rules/Turn.h"

namespace kwibo {

// The spoken phrases, as the names of their files in Geluid/spraak/.
namespace phrase {
inline constexpr const char* kStart = "starten.wav";           // what to do before "Starten"
inline constexpr const char* kLook = "kijk.wav";               // the animals appear
inline constexpr const char* kAnswer = "antwoord.wav";         // the answer frame opens
inline constexpr const char* kAllFound = "knap.wav";           // praise: every shown animal was found
inline constexpr const char* kNextTurn = "volgende.wav";       // the result box's second line
inline constexpr const char* kEasierQuestion = "makkelijker.wav";
inline constexpr const char* kScoresQuestion = "scores.wav";
// The result box's first line for 0 to 5 animals remembered.
std::string result(int correctCount);
// Every phrase the game may speak.
std::vector<std::string> all();
}  // namespace phrase

// What the game says at each moment of an exercise screen, for children who
// cannot read yet. The long instructions (before "Starten", and when the
// answer frame opens) speak on the first turn of each visit to the screen;
// the short ones each time; any instruction again when the child asks.
class SpeechPlan {
public:
    // The screen is shown (again): its next answer phase is a first turn.
    void newVisit();
    // The phrases to speak now that the turn is in `phase`; empty for none.
    std::vector<std::string> phaseChanged(TurnPhase phase);
    // The result of the check: the count as the box says it, praise when
    // every shown animal was found, and the box's second line. Asked again,
    // the result is what is said.
    std::vector<std::string> result(const TurnJudgement& judgement);
    // The instruction of the current moment, long form, for "hear it again".
    std::vector<std::string> again() const;
    TurnPhase phase() const { return phase_; }

private:
    TurnPhase phase_ = TurnPhase::WaitingForStart;
    bool firstTurn_ = true;
    std::vector<std::string> lastResult_;
};

}  // namespace kwibo
