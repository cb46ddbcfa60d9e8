#include "rules/TurnJudge.h"

#include <algorithm>
#include <charconv>

namespace kwibo {
namespace {

// The grid index that a filled answer box holds; its text is always written
// from a grid click as decimal digits.
int gridIndexOf(const std::string& answer)
{
    int index = 0;
    std::from_chars(answer.data(), answer.data() + answer.size(), index);
    return index;
}

}  // namespace

TurnJudgement judgeTurn(std::span<const std::string> answers, std::span<const std::string> solutions)
{
    TurnJudgement judgement;
    for (const auto& answer : answers) {
        if (answer.empty())
            break;
        JudgedPick pick;
        pick.gridIndex = gridIndexOf(answer);
        pick.correct = std::find(solutions.begin(), solutions.end(), answer) != solutions.end();
        pick.colour = pick.correct ? kCorrectPickColour : kWrongPickColour;
        if (pick.correct)
            ++judgement.CorrectCount;
        judgement.picks.push_back(pick);
    }
    return judgement;
}

ResultMessage resultMessage(int correctCount)
{
    const std::string secondLine = "\r\n\r\nProbeer de volgende eens te onthouden.";
    if (correctCount == 0)
        return {"OEPS !", "Je hebt GEEN dier JUIST onthouden !" + secondLine};
    const std::string animals = correctCount == 1 ? " dier" : " dieren";
    return {"KLAAR !", "Je hebt " + std::to_string(correctCount) + animals + " JUIST onthouden." + secondLine};
}

}  // namespace kwibo
