#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kwibo {

// Frame colours of a judged pick, as &H00BBGGRR& values.
constexpr std::uint32_t kCorrectPickColour = 0x00008000;  // green
constexpr std::uint32_t kWrongPickColour = 0x000000FF;    // red

struct JudgedPick {
    int gridIndex = 0;  // the picked grid picture
    bool correct = false;
    std::uint32_t colour = kWrongPickColour;
};

struct TurnJudgement {
    std::vector<JudgedPick> picks;  // in the order of the answer boxes
    int CorrectCount = 0;
};

// Judges the answer boxes box by box, stopping at the first empty one. A pick is
// correct when its text equals the text of any solution box exactly; a picture
// picked twice is judged twice.
TurnJudgement judgeTurn(std::span<const std::string> answers, std::span<const std::string> solutions);

struct ResultMessage {
    std::string title;
    std::string text;
};

// The message box that reports how many animals were remembered.
ResultMessage resultMessage(int correctCount);

}  // namespace kwibo
