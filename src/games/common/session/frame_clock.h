#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tolvaren {

class FrameTicker;
class GameSessionController;

// The frame tick of a real-time view. Subscribes to a frame ticker (the
// shared one unless given) and keeps its own elapsed time since it
// subscribed and that of the previous frame (zero at the start). Each frame:
// dt is 0.016 s while the stored previous time is zero, else the time since
// the previous frame; the stored time is updated before the status gate, so
// a resume never yields one long frame; only while the session plays is
// `step(dt)` called and the view repainted. dt is not clamped here: each
// engine applies its own clamp and sub-steps. Unsubscribes when the view
// goes away.
class FrameClock : public QObject {
    Q_OBJECT

public:
    static constexpr double kFirstFrameSeconds = 0.016;

    using Step = std::function<void(double dtSeconds)>;

    FrameClock(GameSessionController* controller, QWidget* view, Step step, FrameTicker* ticker = nullptr);
    ~FrameClock() override;

    // The dt of the last frame, played or not (0 before the first frame).
    double lastDt() const { return lastDt_; }
    qint64 previousElapsedMs() const { return previousElapsedMs_; }
    int frames() const { return frames_; }
    int steppedFrames() const { return steppedFrames_; }
    bool isSubscribed() const { return handle_ != 0; }

    // Runs one frame at the ticker's time `nowMs` (what the ticker calls).
    void onFrame(qint64 nowMs);

private:
    QPointer<GameSessionController> controller_;
    QPointer<QWidget> view_;
    Step step_;
    QPointer<FrameTicker> ticker_;
    int handle_ = 0;
    qint64 startMs_ = 0;
    qint64 previousElapsedMs_ = 0;
    double lastDt_ = 0.0;
    int frames_ = 0;
    int steppedFrames_ = 0;
};

}  // namespace tolvaren
