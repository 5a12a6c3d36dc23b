/*
 * Implements SessionTimerSource with a clock that moves only inside advance, so session tests can
 * fire periodic and single-shot timers at exact times. Timers live in a map keyed by ids handed
 * out in increasing order. advance repeatedly picks the earliest due timer up to the target, moves
 * the clock to that due time and runs its callback.
 */
#pragma once

#include "core/session/session_timer_source.h"

#include <map>

namespace tolvaren::testing {

// Timers that fire only when the test advances the time.
class ManualTimerSource final : public SessionTimerSource {
public:
    TimerId startPeriodic(std::chrono::milliseconds interval, std::function<void()> onTick) override {
        return add(interval, true, std::move(onTick));
    }
    TimerId startSingleShot(std::chrono::milliseconds delay, std::function<void()> onFire) override {
        return add(delay, false, std::move(onFire));
    }
    void cancel(TimerId id) override { timers_.erase(id); }
    // The manual time: 0 at the start, moved only by advance().
    qint64 nowMicros() const override { return static_cast<qint64>(now_.count()) * 1000; }

    // Moves the time forward, firing every due timer in time order.
    void advance(std::chrono::milliseconds by) {
        const auto target = now_ + by;
        for (;;) {
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it) {
                // The strict comparison keeps the first of several equally due timers in map
                // order, so ties fire in the order the timers were started.
                if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) {
                    next = it;
                }
            }
            if (next == timers_.end()) {
                break;
            }
            // The clock sits at the timer's due time while its callback runs, so any time read
            // there is exact.
            now_ = next->second.due;
            // The callback is copied and the timer rescheduled or erased before it runs, so the
            // callback may cancel or start timers without the loop touching a removed entry.
            auto callback = next->second.callback;
            if (next->second.periodic) {
                next->second.due += next->second.interval;
            } else {
                timers_.erase(next);
            }
            callback();
        }
        // Timers started by callbacks fire within the same call if they are due by the target;
        // afterwards the clock rests at the target even if nothing was due.
        now_ = target;
    }

    void advanceSeconds(int seconds) { advance(std::chrono::seconds(seconds)); }
    std::size_t activeTimers() const { return timers_.size(); }
    std::chrono::milliseconds now() const { return now_; }

private:
    struct Timer {
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval;
        bool periodic;
        std::function<void()> callback;
    };

    TimerId add(std::chrono::milliseconds interval, bool periodic, std::function<void()> callback) {
        const TimerId id = nextId_++;
        // A timer first fires one interval after it starts; for example, one started at 300 ms
        // with a 600 ms interval is due at 900 ms.
        timers_.emplace(id, Timer{now_ + interval, interval, periodic, std::move(callback)});
        return id;
    }

    std::chrono::milliseconds now_{0};
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
};

}  // namespace tolvaren::testing
