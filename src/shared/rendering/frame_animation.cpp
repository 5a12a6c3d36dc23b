/*
 * Runs a linear 0-to-1 progress on the given frame ticker, or the shared one. start records the
 * ticker time and subscribes onFrame. Each frame recomputes progress from the elapsed time and
 * emits it, and reaching 1 unsubscribes before finished is emitted.
 */
#include "shared/rendering/frame_animation.h"

#include "shared/rendering/frame_ticker.h"

#include <algorithm>

namespace tolvaren {

FrameAnimation::FrameAnimation(int durationMs, FrameTicker* ticker, QObject* parent)
    : QObject(parent), m_durationMs(std::max(1, durationMs)), m_ticker(ticker ? ticker : FrameTicker::shared()) {}

FrameAnimation::~FrameAnimation() {
    stop();
}

void FrameAnimation::start() {
    stop();
    if (m_ticker.isNull()) {
        return;
    }
    m_startMs = m_ticker->nowMs();
    m_progress = 0.0;
    // The callback captures this. The destructor's stop() unsubscribes it before the object is
    // gone.
    m_handle = m_ticker->subscribe([this](qint64 nowMs) { onFrame(nowMs); });
    emit ticked(0.0);
}

void FrameAnimation::stop() {
    if (m_handle != 0) {
        if (!m_ticker.isNull()) {
            m_ticker->unsubscribe(m_handle);
        }
        m_handle = 0;
    }
}

void FrameAnimation::complete() {
    stop();
    m_progress = 1.0;
    emit ticked(1.0);
    emit finished();
}

void FrameAnimation::onFrame(qint64 nowMs) {
    const double elapsed = static_cast<double>(nowMs - m_startMs);
    m_progress = std::clamp(elapsed / m_durationMs, 0.0, 1.0);
    if (m_progress >= 1.0) {
        // Unsubscribing before the signals makes isRunning() false inside the ticked(1) and
        // finished() handlers.
        stop();
        emit ticked(1.0);
        emit finished();
        return;
    }
    emit ticked(m_progress);
}

}  // namespace tolvaren
