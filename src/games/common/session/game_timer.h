#pragma once

#include "core/session/session_timer_source.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

namespace tolvaren {

class GameSessionController;

// A view's timer on the session's timer source (Qt timers in the
// application, manual ones in tests): periodic or one-shot, cancellable and
// restartable. It is a child of its view and cancelled when the view goes
// away, so its callback never runs for a view that is gone; cancelling twice,
// or after the session's source is gone, does nothing. The callback runs
// whatever the session's status: the view applies the status gate.
class GameTimer : public QObject {
    Q_OBJECT

public:
    GameTimer(GameSessionController* controller, QObject* view);
    GameTimer(std::shared_ptr<SessionTimerSource> source, QObject* view);
    ~GameTimer() override;

    // Starts (or starts over) firing every `interval`.
    void startPeriodic(std::chrono::milliseconds interval, std::function<void()> onTick);
    // Starts (or starts over) firing once after `delay`.
    void startSingleShot(std::chrono::milliseconds delay, std::function<void()> onFire);
    // Starts the last timer again from now, with its interval and callback;
    // nothing when none was started.
    void restart();
    void cancel();

    bool isActive() const { return id_ != 0; }
    std::chrono::milliseconds interval() const { return interval_; }

private:
    void start();

    std::weak_ptr<SessionTimerSource> source_;
    QPointer<GameSessionController> controller_;
    std::function<void()> callback_;
    std::chrono::milliseconds interval_{0};
    bool periodic_ = false;
    SessionTimerSource::TimerId id_ = 0;
    // Tells the callbacks of a cancelled or replaced timer apart from the live one.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

// A stopwatch on the session's microsecond reading.
class GameStopwatch {
public:
    explicit GameStopwatch(GameSessionController* controller);
    explicit GameStopwatch(std::shared_ptr<SessionTimerSource> source);

    // Starts from zero.
    void start();
    // Holds the elapsed time; nothing when not running.
    void stop();
    void reset();

    bool isRunning() const { return running_; }
    // Microseconds measured so far (running or stopped); 0 once the source is gone.
    qint64 elapsedMicros() const;
    qint64 elapsedMs() const { return elapsedMicros() / 1000; }

private:
    qint64 now() const;

    std::weak_ptr<SessionTimerSource> source_;
    qint64 startMicros_ = 0;
    qint64 heldMicros_ = 0;
    bool running_ = false;
};

}  // namespace tolvaren
