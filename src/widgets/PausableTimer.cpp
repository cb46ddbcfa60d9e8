#include "widgets/PausableTimer.h"

#include <algorithm>
#include <utility>

namespace kwibo {

PausableTimer::PausableTimer(QObject* owner, const QString& name, int interval)
    : QTimer(owner), fullInterval_(interval)
{
    setObjectName(name);
    setInterval(interval);
    // The game's clocks keep exact time: a coarse timer may fire up to 5 %
    // early or late, which a child feels as a memorising time of 5.7 to 6.3 s.
    setTimerType(Qt::PreciseTimer);
    // Connected first, so the interval is restored before any handler of the tick runs.
    connect(this, &QTimer::timeout, this, [this] { setInterval(fullInterval_); });
}

void PausableTimer::start()
{
    remaining_.reset();
    QTimer::start(fullInterval_);
}

void PausableTimer::stop()
{
    remaining_.reset();
    QTimer::stop();
    setInterval(fullInterval_);
}

void PausableTimer::pause()
{
    if (!isActive())
        return;
    const int left = remainingTime();
    stop();
    remaining_ = left;
}

void PausableTimer::resume()
{
    if (!remaining_)
        return;
    QTimer::start(std::max(0, *std::exchange(remaining_, std::nullopt)));
}

}  // namespace kwibo
