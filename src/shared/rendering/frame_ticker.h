#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

namespace tolvaren {

// The one per-frame ticker of the application: a precise 16 ms timer that
// calls every subscriber once per frame with the current clock time and stops
// as soon as nobody is subscribed, so an idle window costs no wake-ups.
// Tests give their own clock and call tick() by hand.
class FrameTicker : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;  // milliseconds, never decreasing
    using FrameCallback = std::function<void(qint64 nowMs)>;

    static constexpr int kFrameIntervalMs = 16;

    explicit FrameTicker(QObject* parent = nullptr);
    FrameTicker(Clock clock, QObject* parent = nullptr);
    ~FrameTicker() override;

    // The application's shared ticker (monotonic clock), owned by the
    // application object.
    static FrameTicker* shared();

    qint64 nowMs() const;

    // Registers a per-frame callback and starts the timer; the returned
    // handle (never 0) removes it again.
    int subscribe(FrameCallback callback);
    void unsubscribe(int handle);
    bool isSubscribed(int handle) const;

    // Whether the frame timer runs.
    bool isActive() const;
    // Tests that call tick() themselves turn the timer off, so that no frame
    // runs while they wait on the event loop.
    void setDrivenByHand(bool byHand);
    int subscriberCount() const;

    // Runs one frame now: every subscriber present at its start is called
    // (unless removed meanwhile); stops the timer when none is left.
    void tick();

private:
    void updateTimer();

    Clock m_clock;
    QTimer m_timer;
    std::map<int, FrameCallback> m_subscribers;
    int m_nextHandle = 1;
    bool m_byHand = false;
};

}  // namespace tolvaren
