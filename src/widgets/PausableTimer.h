#pragma once

#include <QTimer>

#include <optional>

namespace kwibo {

// A precise timer that can be paused and later go on with the time it had left. The
// remainder is used once: the first tick after it, and any start or stop,
// put the full interval back.
class PausableTimer : public QTimer {
    Q_OBJECT
public:
    PausableTimer(QObject* owner, const QString& name, int interval);

    // Starts anew with the full interval; a paused remainder is forgotten.
    void start();
    // Stops the timer for good: a paused remainder is forgotten too, so a
    // later resume() does not bring it back.
    void stop();

    // Stops a running timer and keeps its remaining time; does nothing to a stopped one.
    void pause();
    // Goes on with the remaining time of a paused timer.
    void resume();
    bool isPaused() const { return remaining_.has_value(); }

private:
    const int fullInterval_;
    std::optional<int> remaining_;
};

}  // namespace kwibo
