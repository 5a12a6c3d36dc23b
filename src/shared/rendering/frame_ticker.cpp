/*
 * Drives per-frame callbacks from one precise QTimer firing at kFrameIntervalMs, and every
 * callback in a tick gets the same clock reading. Subscribers are kept by integer handle.
 * subscribe, unsubscribe, tick and setDrivenByHand each end in updateTimer, which runs the timer
 * only while there are subscribers and the ticker is not driven by hand. The clock can be passed
 * in and defaults to steady_clock milliseconds.
 */
#include "shared/rendering/frame_ticker.h"

#include <QCoreApplication>
#include <QPointer>

#include <chrono>
#include <vector>

namespace tolvaren {

namespace {

qint64 steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameTicker::FrameTicker(QObject* parent) : FrameTicker(Clock(steadyMs), parent) {}

FrameTicker::FrameTicker(Clock clock, QObject* parent) : QObject(parent), m_clock(std::move(clock)) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

FrameTicker::~FrameTicker() = default;

FrameTicker* FrameTicker::shared() {
    // The QPointer notices when the shared ticker has been deleted, and the next call then makes a
    // new one.
    static QPointer<FrameTicker> instance;
    if (instance.isNull()) {
        instance = new FrameTicker(QCoreApplication::instance());
    }
    return instance.data();
}

qint64 FrameTicker::nowMs() const {
    return m_clock();
}

int FrameTicker::subscribe(FrameCallback callback) {
    // Handles come from a rising counter, so a handle that has been removed does not name a later
    // subscriber.
    const int handle = m_nextHandle++;
    m_subscribers.emplace(handle, std::move(callback));
    updateTimer();
    return handle;
}

void FrameTicker::unsubscribe(int handle) {
    m_subscribers.erase(handle);
    updateTimer();
}

bool FrameTicker::isSubscribed(int handle) const {
    return m_subscribers.count(handle) != 0;
}

bool FrameTicker::isActive() const {
    return m_timer.isActive();
}

int FrameTicker::subscriberCount() const {
    return static_cast<int>(m_subscribers.size());
}

void FrameTicker::tick() {
    const qint64 now = nowMs();
    // The handles are copied first because callbacks may subscribe or unsubscribe while the loop
    // runs. The find below skips any handle removed meanwhile, and subscribers added during the
    // tick wait for the next one.
    std::vector<int> handles;
    handles.reserve(m_subscribers.size());
    for (const auto& entry : m_subscribers) {
        handles.push_back(entry.first);
    }
    for (int handle : handles) {
        const auto it = m_subscribers.find(handle);
        if (it == m_subscribers.end()) {
            continue;
        }
        // A copy, so that a callback may unsubscribe itself while it runs.
        const FrameCallback callback = it->second;
        callback(now);
    }
    // Stops the timer when the callbacks have left no subscribers.
    updateTimer();
}

void FrameTicker::setDrivenByHand(bool byHand) {
    m_byHand = byHand;
    updateTimer();
}

void FrameTicker::updateTimer() {
    if (m_subscribers.empty() || m_byHand) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        m_timer.start();
    }
}

}  // namespace tolvaren
