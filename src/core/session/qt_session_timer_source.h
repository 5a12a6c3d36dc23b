#pragma once

#include "core/session/session_timer_source.h"

#include <map>
#include <memory>

class QObject;
class QTimer;

namespace tolvaren {

// Session timers on QTimer, precise timer type. Every timer stops when the
// source is destroyed.
class QtSessionTimerSource final : public SessionTimerSource {
public:
    QtSessionTimerSource();
    ~QtSessionTimerSource() override;

    TimerId startPeriodic(std::chrono::milliseconds interval, std::function<void()> onTick) override;
    TimerId startSingleShot(std::chrono::milliseconds delay, std::function<void()> onFire) override;
    void cancel(TimerId id) override;

private:
    TimerId start(std::chrono::milliseconds interval, bool singleShot, std::function<void()> callback);

    TimerId nextId_ = 1;
    std::unique_ptr<QObject> owner_;  // parent of every timer, also of those cancelled
    std::map<TimerId, QTimer*> timers_;
};

}  // namespace tolvaren
