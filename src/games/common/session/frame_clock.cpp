/*
 * Drives a real-time view: each ticker frame it works out dt, and while the session plays it steps
 * the engine and repaints the view. Parented to the view, it is destroyed with it, and the
 * destructor unsubscribes.
 */
#include "games/common/session/frame_clock.h"

#include "core/session/game_session_controller.h"
#include "shared/rendering/frame_ticker.h"

namespace tolvaren {

FrameClock::FrameClock(GameSessionController* controller, QWidget* view, Step step, FrameTicker* ticker)
    : QObject(view),
      controller_(controller),
      view_(view),
      step_(std::move(step)),
      ticker_(ticker != nullptr ? ticker : FrameTicker::shared()) {
    if (controller != nullptr) {
        // Marked even when no ticker is available and no frame will ever run.
        controller->markRealTime();
    }
    // With no ticker, handle_ stays 0 and isSubscribed() reports false.
    if (ticker_.isNull()) {
        return;
    }
    startMs_ = ticker_->nowMs();
    handle_ = ticker_->subscribe([this](qint64 nowMs) { onFrame(nowMs); });
}

FrameClock::~FrameClock() {
    if (handle_ != 0 && !ticker_.isNull()) {
        ticker_->unsubscribe(handle_);
    }
}

void FrameClock::onFrame(qint64 nowMs) {
    const qint64 elapsedMs = nowMs - startMs_;
    // Started at 1000 ms, a frame at 1016 has elapsed 16 and dt 0.016; one at 1050 has elapsed 50
    // and dt 0.034.
    lastDt_ = previousElapsedMs_ == 0 ? kFirstFrameSeconds
                                      : static_cast<double>(elapsedMs - previousElapsedMs_) / 1000.0;
    previousElapsedMs_ = elapsedMs;
    ++frames_;
    // frames_ counts every tick, steppedFrames_ only the played ones.
    if (controller_.isNull() || controller_->status() != GameSessionStatus::playing) {
        return;
    }
    ++steppedFrames_;
    try {
        if (step_) {
            step_(lastDt_);
        }
    } catch (...) {
        // An engine step throws nothing; nothing leaves the frame tick.
    }
    if (!view_.isNull()) {
        view_->update();
    }
}

}  // namespace tolvaren
