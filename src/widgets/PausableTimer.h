#pragma once

#include <QTimer>

#include <optional>

namespace kwibo {

// A timer that can be paused and later go on with the time it had left; its
// interval is back to normal from the first tick after that.
class PausableTimer : public QTimer {
    Q_OBJECT
public:
    PausableTimer(QObject* owner, const QString& name, int interval);

    // Stops a running timer and keeps its remaining time; does nothing to a stopped one.
    void pause();
    // Goes on with the remaining time of a paused timer.
    void resume();

private:
    std::optional<int> remaining_;
    std::optional<int> fullInterval_;
};

}  // namespace kwibo
