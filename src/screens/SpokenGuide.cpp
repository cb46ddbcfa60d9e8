#include "screens/SpokenGuide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "base/FileBytes.h"
#include "media/LoadSound.h"
#include "media/MediaPlayer.h"
#include "widgets/CaptionFrame.h"

namespace kwibo {

std::filesystem::path SpokenGuide::phraseFile(const std::string& name) const
{
    return folders_.file("Geluid", "spraak/" + name);
}

void SpokenGuide::warnMissing(const std::string& name)
{
    const std::string path = phraseFile(name).string();
    warnings_.warnOnce("speech file " + path, "the speech file " + path + " is missing; that moment stays silent");
}

std::string SpokenGuide::phraseImage(const std::string& name)
{
    std::string image = LoadSound(phraseFile(name));
    if (image.empty())
        warnMissing(name);
    return image;
}

SpokenGuide::SpokenGuide(QWidget& screen, SoundOutput& output, const Settings& settings,
                         const RuntimeFolders& folders, Warnings& warnings)
    : QObject(&screen), screen_(screen), output_(output), settings_(settings), folders_(folders), warnings_(warnings)
{
    release_.setInterval(1000);
    connect(&release_, &QTimer::timeout, this, [this] {
        if (output_.releaseFinishedSpeech())
            release_.stop();
    });
}

void SpokenGuide::findPhrases()
{
    for (const std::string& name : phrase::all())
        if (!fileStamp(phraseFile(name)).regular)
            warnMissing(name);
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
    output_.stopSpeaking();
}

void SpokenGuide::say(const std::vector<std::string>& phrases)
{
    if (phrases.empty() || !settings_.soundEffects || !screen_.isVisible())
        return;
    std::vector<std::string> images;
    for (const std::string& name : phrases)
        if (std::string image = phraseImage(name); !image.empty())
            images.push_back(std::move(image));
    if (!images.empty()) {
        output_.speak(images);
        release_.start();
    }
}

}  // namespace kwibo
