#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

namespace tolvaren {

// Where a game session gets its timers from: Qt timers in the application, a
// manual source in tests. Callbacks run on the owner's event loop.
class SessionTimerSource {
public:
    using TimerId = quint64;  // never 0

    virtual ~SessionTimerSource() = default;

    virtual TimerId startPeriodic(std::chrono::milliseconds interval, std::function<void()> onTick) = 0;
    virtual TimerId startSingleShot(std::chrono::milliseconds delay, std::function<void()> onFire) = 0;
    // Stops the timer; an unknown or already fired id is ignored.
    virtual void cancel(TimerId id) = 0;
    // A monotonic reading in microseconds (the zero point is the source's
    // own), for stopwatches.
    virtual qint64 nowMicros() const = 0;
};

}  // namespace tolvaren
