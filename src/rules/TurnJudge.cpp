/*
 * Turns a turn's picks and its solution into one verdict: a mark per grid slot, a judged entry per
 * pick, and the totals that choose the sound and the message. Neither function keeps state, so the
 * same input gives the same result.
 */
#include "rules/TurnJudge.h"

#include <algorithm>

namespace kwibo {

TurnJudgement judgeTurn(std::span<const int> picks, std::span<const int> solution, int slotCount)
{
    TurnJudgement judgement;
    // Indexes are used unchecked, so picks and solution must lie in 0..slotCount-1. The shown
    // places start as Missed and the picks then overwrite them, so this order matters: solution
    // {2, 5} with picks {2, 7} gives 2 Right, 7 Wrong, 5 Missed.
    judgement.slotVerdicts.assign(static_cast<std::size_t>(slotCount), SlotVerdict::Unpicked);
    for (int place : solution)
        judgement.slotVerdicts[place] = SlotVerdict::Missed;
    for (int index : picks) {
        JudgedPick pick;
        pick.gridIndex = index;
        pick.correct = std::find(solution.begin(), solution.end(), index) != solution.end();
        pick.colour = pick.correct ? kCorrectPickColour : kWrongPickColour;
        if (pick.correct)
            ++judgement.CorrectCount;
        judgement.slotVerdicts[index] = pick.correct ? SlotVerdict::Right : SlotVerdict::Wrong;
        judgement.picks.push_back(pick);
    }
    const int shownCount = static_cast<int>(solution.size());
    // Compares counts, not sets, so it relies on picks without repeats. An empty solution never
    // counts as all found.
    judgement.allFound = shownCount > 0 && judgement.CorrectCount == shownCount;
    judgement.sound = judgement.CorrectCount == 0 ? Sound::Wrong : Sound::Good;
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
