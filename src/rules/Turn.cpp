/*
 * Runs a turn as a sequence of phases and tells the listeners about each change. StartTurn draws
 * and shows the animals, memorisingTimeOver opens the answers, pick collects them, and check
 * judges them and raises the score. Those later steps do nothing outside their own phase, while
 * StartTurn works from any.
 */
#include "rules/Turn.h"

#include <algorithm>


namespace kwibo {

Turn::Turn(const ExerciseConfig& exercise, GameRandom& random) : exercise_(exercise), random_(random) {}

void Turn::listen(TurnListener& listener)
{
    // Only the address is kept, so the listener must live as long as the turn can tell it
    // something.
    listeners_.push_back(&listener);
}

void Turn::reload()
{
    score_ = 0;
    tell(&TurnListener::scoreChanged, score_);
    resetCounters();
    ResetBoard();
    if (phase_ == TurnPhase::Showing || phase_ == TurnPhase::Answering)
        setPhase(TurnPhase::WaitingForStart);
}

void Turn::StartTurn()
{
    // The order matters: the counters are cleared before ShowAnimals sets shownCount_, the numbers
    // are drawn before it uses them, and the phase changes once the solution is ready.
    ResetBoard();
    resetCounters();
    DrawNumbers();
    ShowAnimals();
    countdownStep_ = 1;
    tell(&TurnListener::countdownChanged, 0);
    setPhase(TurnPhase::Showing);
}

void Turn::ResetBoard()
{
    answers_.clear();
    solution_.clear();
    tell(&TurnListener::boardReset);
}

void Turn::DrawNumbers()
{
    UniqueRandomNumbers& numbers = random_.modRandomGetallen;
    // The pool holds one number fewer than the range. For nine animals the ninth comes from the
    // refill, which continues the same cycle and so repeats none.
    numbers.InitRandomNumbers(0, exercise_.animalCount - 1);
    drawnNumbers_.clear();
    for (int i = 0; i < exercise_.animalCount; ++i)
        drawnNumbers_.push_back(numbers.NextRandomNumber());
    tell(&TurnListener::animalsDrawn, drawnNumbers_);
}

void Turn::ShowAnimals()
{
    // Every draw of the game is seeded afresh from the clock, so it depends on
    // the moment it is made, not on the draws before it.
    RandomSource& random = random_.source;
    random.reseedFromClock();
    // With largestDraw 4, a fraction of 0.6 gives 3.4, cut to 3, so four animals are shown.
    showDraw_ = static_cast<int>(random.nextFraction() * exercise_.largestDraw + 1);

    // The first drawn numbers are the scene places shown, and the solution in that order.
    shownCount_ = showDraw_ + 1;
    // shownCount_ must not exceed animalCount, or this reads past the drawn numbers.
    solution_.assign(drawnNumbers_.begin(), drawnNumbers_.begin() + shownCount_);
    tell(&TurnListener::animalsShown, solution_);
}

void Turn::memorisingTimeOver()
{
    if (phase_ == TurnPhase::Showing)
        setPhase(TurnPhase::Answering);
}

void Turn::pick(int gridIndex)
{
    if (phase_ != TurnPhase::Answering || gridIndex < 0 || gridIndex >= exercise_.animalCount)
        return;
    // A picked animal stays picked: picking it again would count one
    // remembered animal twice.
    if (std::find(answers_.begin(), answers_.end(), gridIndex) != answers_.end())
        return;
    ++clickCount_;
    if (clickCount_ > shownCount_)
        return;
    answers_.push_back(gridIndex);
    tell(&TurnListener::pickMarked, gridIndex);
}

bool Turn::check()
{
    if (phase_ != TurnPhase::Answering)
        return false;
    // Listeners hear of the phase before the judgement and the score.
    setPhase(TurnPhase::Judged);

    judgement_ = judgeTurn(answers_, solution_, exercise_.animalCount);
    tell(&TurnListener::picksJudged, judgement_);
    if (judgement_.CorrectCount > 0) {
        score_ += judgement_.CorrectCount;
        tell(&TurnListener::scoreChanged, score_);
    }
    return true;
}

bool Turn::countdownTick()
{
    if (phase_ != TurnPhase::Answering || !exercise_.hasCountdown)
        return false;
    tell(&TurnListener::countdownChanged, countdownStep_);
    // The tick that reaches the maximum returns true and starts the count over; the phase stays
    // Answering, so acting on it is left to the caller.
    if (countdownStep_ == kCountdownMaximum) {
        countdownStep_ = 1;
        tell(&TurnListener::countdownChanged, 0);
        return true;
    }
    ++countdownStep_;
    return false;
}

void Turn::setPhase(TurnPhase phase)
{
    if (phase_ == phase)
        return;
    // Stored before the listeners are told, so a call they make back into the turn meets the new
    // phase.
    phase_ = phase;
    tell(&TurnListener::phaseChanged, phase);
}

void Turn::resetCounters()
{
    shownCount_ = 0;
    clickCount_ = 0;
    judgement_ = {};
}

}  // namespace kwibo
