#pragma once

#include "core/session/session_timer_source.h"

#include <QElapsedTimer>

#include <map>
#include <memory>

class QObject;
class QTimer;

namespace tolvaren {

// Session timers on QTimer, precise timer type, and the microsecond reading
// of a QElapsedTimer started with the source. Every timer stops when the
// source is destroyed.
class QtSessionTimerSource final : public SessionTimerSource {
public:
    QtSessionTimerSource();
    ~QtSessionTimerSource() override;

    TimerId startPeriodic(std::chrono::milliseconds interval, std::function<void()> onTick) override;
    TimerId startSingleShot(std::chrono::milliseconds delay, std::function<void()> onFire) override;
    void cancel(TimerId id) override;
    qint64 nowMicros() const override;

private:
    TimerId start(std::chrono::milliseconds interval, bool singleShot, std::function<void()> callback);

    QElapsedTimer clock_;
    TimerId nextId_ = 1;
    std::unique_ptr<QObject> owner_;  // parent of every timer, also of those cancelled
    std::map<TimerId, QTimer*> timers_;
};

}  // namespace tolvaren
