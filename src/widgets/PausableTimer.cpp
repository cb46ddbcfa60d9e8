#include "widgets/PausableTimer.h"

namespace kwibo {

PausableTimer::PausableTimer(QObject* owner, const QString& name, int interval)
    : QTimer(owner)
{
    setObjectName(name);
    setInterval(interval);
    // Connected first, so the interval is restored before any handler of the tick runs.
    connect(this, &QTimer::timeout, this, [this] {
        if (fullInterval_)
            setInterval(*std::exchange(fullInterval_, std::nullopt));
    });
}

void PausableTimer::pause()
{
    if (!isActive())
        return;
    remaining_ = remainingTime();
    stop();
}

void PausableTimer::resume()
{
    if (!remaining_)
        return;
    if (!fullInterval_)
        fullInterval_ = interval();
    start(std::max(0, *std::exchange(remaining_, std::nullopt)));
}

}  // namespace kwibo
