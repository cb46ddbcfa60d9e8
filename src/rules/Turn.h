#pragma once

#include <vector>

#include "rules/ExerciseConfig.h"
#include "rules/RandomNumbers.h"
#include "rules/TurnJudge.h"

namespace kwibo {

// The phases of a turn, in the order they come.
enum class TurnPhase {
    WaitingForStart,  // "Starten" shows; no turn has begun
    Showing,          // the shown animals stand in the scene for the memorising time
    Answering,        // the answer frame is open and takes picks
    Judged,           // the check has judged the picks; the next turn starts from here
};

// Told what a turn did, so that a screen can show it. Each call does nothing
// unless a listener takes it up.
class TurnListener {
public:
    virtual ~TurnListener() = default;
    virtual void phaseChanged(TurnPhase) {}
    // Marks and picks are gone; the scene and the grid wait for new animals.
    virtual void boardReset() {}
    // Grid slot i and scene place i show animal numbers[i].
    virtual void animalsDrawn(const std::vector<int>&) {}
    // These scene places show their animal.
    virtual void animalsShown(const std::vector<int>&) {}
    virtual void pickMarked(int) {}
    virtual void picksJudged(const TurnJudgement&) {}
    virtual void scoreChanged(int) {}
    virtual void countdownChanged(int) {}
};

// One exercise's turns: the draw, the shown animals, the picks, the judging,
// the running score and the answer countdown. Plain C++; the exercise screen
// forwards clicks and timer ticks here, and its parts show what their
// listeners are told.
class Turn {
public:
    static constexpr int kCountdownMaximum = 10;

    Turn(const ExerciseConfig& exercise, GameRandom& random);

    // Adds a listener; each report goes to the listeners in the order they were added.
    void listen(TurnListener& listener);

    // The screen's load sequence: the score and the counters go back to 0 and
    // the board is cleared. A turn that was showing or being answered has
    // lost its scene and its picks, so it ends and "Starten" comes back.
    void reload();

    // Clears the board, draws the animals and shows some of them.
    void StartTurn();

    // The memorising time is over: the answer frame opens.
    void memorisingTimeOver();
    // A click on grid picture `gridIndex`. Counts only while answering, only
    // as many picks as animals were shown, and once for each picture.
    void pick(int gridIndex);
    // "Juist ?": judges the picks and adds the correct ones to the score.
    // Returns false, and does nothing, outside the answer phase.
    bool check();
    // One second of exercise 1's answer countdown. Returns true when the time
    // has run out; the caller then runs the check.
    bool countdownTick();

    TurnPhase phase() const { return phase_; }
    int Score() const { return score_; }
    int ShownCount() const { return shownCount_; }
    int ClickCount() const { return clickCount_; }
    int CorrectCount() const { return judgement_.CorrectCount; }
    int CountdownStep() const { return countdownStep_; }
    // The show draw 1..largestDraw of this turn; draw + 1 animals show.
    int showDraw() const { return showDraw_; }
    // The permutation of animal numbers drawn for this turn.
    const std::vector<int>& drawnNumbers() const { return drawnNumbers_; }
    // The scene places shown, in the order they were shown.
    const std::vector<int>& solution() const { return solution_; }
    // The picked grid indexes in click order.
    const std::vector<int>& answers() const { return answers_; }
    // The verdict of the last check; empty until this turn is judged.
    const TurnJudgement& judgement() const { return judgement_; }

private:
    // The steps of StartTurn.
    void ResetBoard();
    void DrawNumbers();
    void ShowAnimals();

    void setPhase(TurnPhase phase);
    // Tells every listener: tell(&TurnListener::scoreChanged, score_).
    template <class... Parameters, class... Arguments>
    void tell(void (TurnListener::*report)(Parameters...), const Arguments&... arguments)
    {
        for (TurnListener* listener : listeners_)
            (listener->*report)(arguments...);
    }
    void resetCounters();

    const ExerciseConfig& exercise_;
    std::vector<TurnListener*> listeners_;
    GameRandom& random_;
    TurnPhase phase_ = TurnPhase::WaitingForStart;
    int score_ = 0;
    int shownCount_ = 0;
    int clickCount_ = 0;
    int countdownStep_ = 1;
    int showDraw_ = 0;
    std::vector<int> drawnNumbers_;
    std::vector<int> solution_;
    std::vector<int> answers_;
    TurnJudgement judgement_;
};

}  // namespace kwibo
