#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "media/GameSounds.h"
#include "rules/SpeechPlan.h"
#include "rules/Turn.h"

class QAbstractButton;

namespace kwibo {

class CaptionFrame;

// The spoken Dutch of an exercise screen: told about each moment of a turn,
// it speaks what the speech plan gives through the game's sounds, only while
// the screen is in sight, and never waits for the speech. A click on the instruction text or on the answer frame's
// caption speaks the current instruction again.
class SpokenGuide : public QObject, public TurnListener {
    Q_OBJECT
public:
    // The speech is let go once it has sounded, so a screen keeps no speech
    // in memory while it is silent.
    SpokenGuide(QWidget& screen, GameSounds& sounds);

    // Clicks on the instruction text and on the frame's caption ask again.
    void listenForClicks(QWidget& instruction, CaptionFrame& answerFrame);

    // The screen was shown: a new visit. Waiting for "Starten", it says what
    // to do once no box covers it.
    void newVisit();
    void phaseChanged(TurnPhase phase) override;
    void result(const TurnJudgement& judgement);
    // A closing prompt, spoken as it reads.
    void question(const char* phrase);
    // The instruction of the current moment, again.
    void again();
    // Silences the speech, as when the screen goes or the sound is switched off.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void say(const std::vector<std::string>& phrases);
    void greetWhenFree();

    QWidget& screen_;
    GameSounds& sounds_;
    QWidget* instruction_ = nullptr;
    CaptionFrame* answerFrame_ = nullptr;
    QPointer<QWidget> boxWaitedFor_;  // the box that covered the screen when it was shown
    SpeechPlan plan_;
    // Asks the sounds every second, after speaking, to let go of the speech
    // once it has sounded.
    QTimer release_;
};

}  // namespace kwibo
