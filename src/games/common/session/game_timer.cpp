/*
 * Puts view timers and stopwatches on the session's timer source. GameTimer keeps one live timer
 * id and a generation counter, so callbacks of a cancelled or replaced timer do nothing;
 * GameStopwatch reads microseconds from the source. Both hold the source weakly, so they stop
 * working once it is gone.
 */
#include "games/common/session/game_timer.h"

#include "core/session/game_session_controller.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace tolvaren {
namespace {

std::shared_ptr<SessionTimerSource> sourceOf(GameSessionController* controller) {
    return controller != nullptr ? controller->timers() : nullptr;
}

}  // namespace

GameTimer::GameTimer(GameSessionController* controller, QObject* view) : GameTimer(sourceOf(controller), view) {
    // Set after delegation; only this constructor lets startPeriodic mark the session real time.
    controller_ = controller;
}

GameTimer::GameTimer(std::shared_ptr<SessionTimerSource> source, QObject* view)
    : QObject(view), source_(std::move(source)) {}

GameTimer::~GameTimer() {
    cancel();
}

void GameTimer::startPeriodic(std::chrono::milliseconds interval, std::function<void()> onTick) {
    // A periodic tick moves the game on by itself.
    if (controller_) {
        controller_->markRealTime();
    }
    periodic_ = true;
    interval_ = interval;
    callback_ = std::move(onTick);
    start();
}

void GameTimer::startSingleShot(std::chrono::milliseconds delay, std::function<void()> onFire) {
    periodic_ = false;
    interval_ = delay;
    callback_ = std::move(onFire);
    start();
}

void GameTimer::restart() {
    if (callback_) {
        start();
    }
}

void GameTimer::cancel() {
    // Raised even when idle, so a pending fire of the timer just cancelled finds a stale
    // generation and returns.
    ++*generation_;
    if (id_ == 0) {
        return;
    }
    // id_ is cleared before the source call, so a second cancel does nothing.
    const SessionTimerSource::TimerId id = std::exchange(id_, 0);
    if (const auto source = source_.lock()) {
        source->cancel(id);
    }
}

void GameTimer::start() {
    // Cancelling first means a second start replaces the timer rather than running two.
    cancel();
    const auto source = source_.lock();
    // With the source gone, id_ stays 0 and isActive() reports false.
    if (!source) {
        return;
    }
    const int generation = *generation_;
    // Held weakly: once the timer is destroyed its counter dies and lock() fails, even if the
    // source still fires.
    const std::weak_ptr<int> alive = generation_;
    const QPointer<GameTimer> self(this);
    const bool periodic = periodic_;
    auto fire = [alive, self, generation, periodic] {
        const auto current = alive.lock();
        if (!current || *current != generation || self.isNull()) {
            return;
        }
        if (!periodic) {
            // Cleared before the callback, so isActive() is false inside it and a restart from it
            // keeps its new id.
            self->id_ = 0;
        }
        // A copy: the callback may start this timer again.
        const auto callback = self->callback_;
        try {
            callback();
        } catch (...) {
            // Nothing leaves a timer's event.
        }
    };
    // Reads the member periodic_, equal to the captured copy since nothing changes it between.
    id_ = periodic_ ? source->startPeriodic(interval_, std::move(fire))
                    : source->startSingleShot(interval_, std::move(fire));
}

GameStopwatch::GameStopwatch(GameSessionController* controller) : GameStopwatch(sourceOf(controller)) {}

GameStopwatch::GameStopwatch(std::shared_ptr<SessionTimerSource> source) : source_(std::move(source)) {}

qint64 GameStopwatch::now() const {
    const auto source = source_.lock();
    return source ? source->nowMicros() : 0;
}

void GameStopwatch::start() {
    heldMicros_ = 0;
    startMicros_ = now();
    running_ = true;
}

void GameStopwatch::stop() {
    if (!running_) {
        return;
    }
    // Frozen at stop, so a stopped stopwatch no longer reads the source.
    heldMicros_ = elapsedMicros();
    running_ = false;
}

void GameStopwatch::reset() {
    running_ = false;
    heldMicros_ = 0;
}

qint64 GameStopwatch::elapsedMicros() const {
    if (!running_) {
        return heldMicros_;
    }
    // A running stopwatch reads 0 once its source is gone; a stopped one keeps its held time.
    if (source_.expired()) {
        return 0;
    }
    // Held at 0 if the source reads earlier than the start.
    return std::max<qint64>(0, now() - startMicros_);
}

}  // namespace tolvaren
