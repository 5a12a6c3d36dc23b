/*
 * Runs session timers on QTimer objects parented to one owner object, each keyed in timers_ by an
 * id counted up from 1. Both start methods go through start(), which wires each timeout to the
 * caller's callback. A single-shot timer cancels itself before calling back.
 */
#include "core/session/qt_session_timer_source.h"

#include <QTimer>

namespace tolvaren {

QtSessionTimerSource::QtSessionTimerSource() : owner_(std::make_unique<QObject>()) {
    clock_.start();
}
QtSessionTimerSource::~QtSessionTimerSource() = default;

SessionTimerSource::TimerId QtSessionTimerSource::startPeriodic(std::chrono::milliseconds interval,
                                                                std::function<void()> onTick) {
    return start(interval, false, std::move(onTick));
}

SessionTimerSource::TimerId QtSessionTimerSource::startSingleShot(std::chrono::milliseconds delay,
                                                                  std::function<void()> onFire) {
    return start(delay, true, std::move(onFire));
}

qint64 QtSessionTimerSource::nowMicros() const {
    // Nanoseconds since the constructor started the clock, truncated to microseconds: 2,500,999 ns
    // reads as 2500.
    return clock_.nsecsElapsed() / 1000;
}

void QtSessionTimerSource::cancel(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) {
        return;
    }
    // The timer may be the one whose timeout is being delivered right now.
    QTimer* timer = it->second;
    // Erasing first turns a repeated cancel of the same id into a no-op. deleteLater keeps the
    // timer and its connected lambda alive until the running timeout delivery returns.
    timers_.erase(it);
    timer->stop();
    timer->deleteLater();
}

SessionTimerSource::TimerId QtSessionTimerSource::start(std::chrono::milliseconds interval, bool singleShot,
                                                        std::function<void()> callback) {
    const TimerId id = nextId_++;
    auto* timer = new QTimer(owner_.get());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(singleShot);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [this, id, singleShot, callback = std::move(callback)] {
                         if (singleShot) {
                             // The id is already unknown when the callback runs, so a callback
                             // that cancels it or starts new timers does not meet this one.
                             cancel(id);
                         }
                         callback();
                     });
    timer->start();
    timers_.emplace(id, timer);
    return id;
}

}  // namespace tolvaren
