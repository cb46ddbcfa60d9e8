#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/Sound.h"

namespace kwibo {

// Frame colours of a judged pick, as &H00BBGGRR& values.
constexpr std::uint32_t kCorrectPickColour = 0x00008000;  // green
constexpr std::uint32_t kWrongPickColour = 0x000000FF;    // red

struct JudgedPick {
    int gridIndex = 0;  // the picked grid picture
    bool correct = false;
    std::uint32_t colour = kWrongPickColour;
};

// What the check found in one grid slot.
enum class SlotVerdict {
    Unpicked,  // neither picked nor shown
    Right,     // picked, and it was shown
    Wrong,     // picked, and it was not shown
    Missed,    // shown, and not picked
};

// The one verdict of a check, read alike by the answer frame, the spoken
// guide and the check's sound and message.
struct TurnJudgement {
    std::vector<JudgedPick> picks;   // in the order of the picks
    std::vector<SlotVerdict> slotVerdicts;  // one per grid slot
    int CorrectCount = 0;            // the animals remembered, a repeated pick counted again
    bool allFound = false;           // every shown animal was remembered
    Sound sound = Sound::Wrong;      // the sound the check plays
};

// Judges the picks (grid indexes, in click order) against the solution (the
// scene places shown) on a grid of `slotCount` slots. Each pick is judged on
// its own: a picture picked twice is judged twice.
TurnJudgement judgeTurn(std::span<const int> picks, std::span<const int> solution, int slotCount);

struct ResultMessage {
    std::string title;
    std::string text;
};

// The message box that reports how many animals were remembered.
ResultMessage resultMessage(int correctCount);

}  // namespace kwibo
