#include "screens/SpokenGuide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "widgets/CaptionFrame.h"

namespace kwibo {

SpokenGuide::SpokenGuide(QWidget& screen, GameSounds& sounds)
    : QObject(&screen), screen_(screen), sounds_(sounds)
{
    release_.setInterval(1000);
    connect(&release_, &QTimer::timeout, this, [this] {
        if (sounds_.releaseFinishedSpeech())
            release_.stop();
    });
}

void SpokenGuide::listenForClicks(QWidget& instruction, CaptionFrame& answerFrame)
{
    instruction_ = &instruction;
    answerFrame_ = &answerFrame;
    instruction.installEventFilter(this);
    answerFrame.installEventFilter(this);
    instruction.setCursor(Qt::PointingHandCursor);
}

bool SpokenGuide::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == boxWaitedFor_ && event->type() == QEvent::Hide) {
        boxWaitedFor_->removeEventFilter(this);
        boxWaitedFor_ = nullptr;
        QTimer::singleShot(0, this, [this] { greetWhenFree(); });
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const bool onCaption =
            watched == answerFrame_ && answerFrame_->captionRect().contains(press->position().toPoint());
        if (press->button() == Qt::LeftButton && (watched == instruction_ || onCaption)) {
            again();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SpokenGuide::newVisit()
{
    plan_.newVisit();
    // The screen that was shown may at once be covered by a box (the name
    // box at start-up) or be the one that a leaving screen is replaced by;
    // the instruction waits until the events of showing have passed.
    QTimer::singleShot(0, this, [this] { greetWhenFree(); });
}

void SpokenGuide::greetWhenFree()
{
    if (plan_.phase() != TurnPhase::WaitingForStart)
        return;
    // Under a box the instruction waits until the box has gone.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->installEventFilter(this);
        boxWaitedFor_ = box;
        return;
    }
    say(plan_.again());
}

void SpokenGuide::phaseChanged(TurnPhase phase)
{
    const std::vector<std::string> phrases = plan_.phaseChanged(phase);
    if (phase == TurnPhase::Judged)
        stop();  // the check's sound and result come next
    say(phrases);
}

void SpokenGuide::result(const TurnJudgement& judgement)
{
    say(plan_.result(judgement));
}

void SpokenGuide::question(const char* phrase)
{
    say({phrase});
}

void SpokenGuide::again()
{
    say(plan_.again());
}

void SpokenGuide::stop()
{
    sounds_.stopSpeaking();
}

void SpokenGuide::say(const std::vector<std::string>& phrases)
{
    if (!phrases.empty() && screen_.isVisible() && sounds_.speak(phrases))
        release_.start();
}

}  // namespace kwibo
