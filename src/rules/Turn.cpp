#include "rules/Turn.h"

#include <algorithm>


namespace kwibo {

Turn::Turn(const ExerciseConfig& exercise, TurnListener& listener, GameRandom& random)
    : exercise_(exercise),
      listener_(listener),
      random_(random),
      solution_(static_cast<std::size_t>(exercise.boxCount)),
      answers_(static_cast<std::size_t>(exercise.boxCount))
{
}

void Turn::reload()
{
    score_ = 0;
    listener_.scoreChanged(score_);
    resetCounters();
    ResetBoard();
    if (phase_ == TurnPhase::Showing || phase_ == TurnPhase::Answering)
        setPhase(TurnPhase::WaitingForStart);
}

void Turn::StartTurn()
{
    ResetBoard();
    resetCounters();
    DrawNumbers();
    ShowAnimals();
    countdownStep_ = 1;
    listener_.countdownChanged(0);
    setPhase(TurnPhase::Showing);
}

void Turn::ResetBoard()
{
    for (std::string& box : answers_)
        box.clear();
    for (std::string& box : solution_)
        box.clear();
    listener_.boardReset();
}

void Turn::DrawNumbers()
{
    UniqueRandomNumbers& numbers = random_.modRandomGetallen;
    numbers.InitRandomNumbers(0, exercise_.animalCount - 1);
    drawnNumbers_.clear();
    for (int i = 0; i < exercise_.animalCount; ++i)
        drawnNumbers_.push_back(numbers.NextRandomNumber());
    listener_.animalsDrawn(drawnNumbers_);
}

void Turn::ShowAnimals()
{
    // Every draw of the game is seeded afresh from the clock, so it depends on
    // the moment it is made, not on the draws before it.
    RandomSource& random = random_.source;
    random.reseedFromClock();
    showDraw_ = static_cast<int>(random.nextFraction() * exercise_.largestDraw + 1);

    // The first drawn numbers are the scene places shown, and the solution in that order.
    shownCount_ = showDraw_ + 1;
    const std::vector<int> shown(drawnNumbers_.begin(), drawnNumbers_.begin() + shownCount_);
    for (int k = 0; k < shownCount_; ++k)
        solution_[k] = std::to_string(shown[k]);
    listener_.animalsShown(shown);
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
    const std::string pick = std::to_string(gridIndex);
    if (std::find(answers_.begin(), answers_.end(), pick) != answers_.end())
        return;
    ++clickCount_;
    if (clickCount_ > shownCount_)
        return;
    answers_[clickCount_ - 1] = pick;
    listener_.pickMarked(gridIndex);
}

bool Turn::check()
{
    if (phase_ != TurnPhase::Answering)
        return false;
    setPhase(TurnPhase::Judged);

    const TurnJudgement judgement = judgeTurn(answers_, solution_);
    correctCount_ = judgement.CorrectCount;
    listener_.picksJudged(judgement.picks);
    if (correctCount_ > 0) {
        score_ += correctCount_;
        listener_.scoreChanged(score_);
    }
    return true;
}

bool Turn::countdownTick()
{
    if (phase_ != TurnPhase::Answering || !exercise_.hasCountdown)
        return false;
    listener_.countdownChanged(countdownStep_);
    if (countdownStep_ == kCountdownMaximum) {
        countdownStep_ = 1;
        listener_.countdownChanged(0);
        return true;
    }
    ++countdownStep_;
    return false;
}

void Turn::setPhase(TurnPhase phase)
{
    if (phase_ == phase)
        return;
    phase_ = phase;
    listener_.phaseChanged(phase);
}

void Turn::resetCounters()
{
    shownCount_ = 0;
    clickCount_ = 0;
    correctCount_ = 0;
}

}  // namespace kwibo
