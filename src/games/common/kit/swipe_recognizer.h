#pragma once

#include "core/input/game_direction.h"
#include "core/input/velocity_tracker.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

namespace tolvaren {

// Turns drags over a widget into directions, for the grid games that take
// swipes. A drag is recognised on one axis: the first axis on which the
// pointer moves farther than the slop from where it was pressed (both at
// once: the larger). At release the velocity of that axis alone, with 0 for
// the other, goes through GameInputAdapter::directionFromSwipeVelocity, so a
// diagonal swipe is judged on its recognised axis and a slow one gives
// nothing. A press without such a movement is no swipe.
//
// A view may judge speed by its own minimum (`setMinimumSpeed`; the input
// adapter's 120 px/s by default), learn where the swipe was pressed
// (`setOnSwipeAt`), and have a press released without leaving the slop
// reported as a tap at the press position (`setOnTap`), so that taps and
// swipes share one widget.
//
// As an event filter of its widget it takes the left-button presses that
// reach the widget (the widget's own, and those its children pass up) and
// the moves and release that follow; other events pass on. Children that
// keep their presses (buttons) can be watched as well (`watchChild`): their
// presses, moves and releases are followed in the widget's coordinates but
// left to the child, so a swipe that starts on a button still steers and a
// tap on it still presses it.
class SwipeRecognizer : public QObject {
    Q_OBJECT

public:
    // Slops (logical pixels): a touch needs a clear movement, a mouse
    // decides at once.
    static constexpr double kTouchSlop = 18.0;
    static constexpr double kMouseSlop = 1.0;

    enum class Axis { none, horizontal, vertical };

    // Watches `widget` (also the parent); `onSwipe` gets each direction.
    SwipeRecognizer(QWidget* widget, std::function<void(GameDirection)> onSwipe);

    // The gesture without events (positions in logical pixels, times in ms
    // of one monotonic clock).
    void press(QPointF position, qint64 timestampMs, double slop = kMouseSlop);
    void move(QPointF position, qint64 timestampMs);
    std::optional<GameDirection> release(QPointF position, qint64 timestampMs);

    // Swipes slower than this on their axis give no direction (px/s).
    void setMinimumSpeed(double pixelsPerSecond) { minimumSpeed_ = pixelsPerSecond; }
    double minimumSpeed() const { return minimumSpeed_; }
    // Swipes go here with their press position instead of to `onSwipe`.
    void setOnSwipeAt(std::function<void(GameDirection, QPointF)> onSwipeAt) { onSwipeAt_ = std::move(onSwipeAt); }
    // Presses released within the slop go here with their press position.
    void setOnTap(std::function<void(QPointF)> onTap) { onTap_ = std::move(onTap); }
    // Follows the pointer over `child` (a descendant of the widget) without
    // taking its events.
    void watchChild(QWidget* child);

    Axis axis() const { return axis_; }
    bool isTracking() const { return tracking_; }
    // Where the current (or last) gesture was pressed.
    QPointF pressPosition() const { return start_; }
    // Whether the last release ended a press that never left the slop.
    bool releasedAsTap() const { return releasedAsTap_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static double slopFor(const QMouseEvent& event);
    // Follows one mouse event at `position` (widget coordinates); whether it
    // belonged to a gesture.
    bool follow(QMouseEvent& mouse, QPointF position);

    QWidget* widget_;
    std::function<void(GameDirection)> onSwipe_;
    std::function<void(GameDirection, QPointF)> onSwipeAt_;
    std::function<void(QPointF)> onTap_;
    double minimumSpeed_;
    bool releasedAsTap_ = false;
    VelocityTracker tracker_;
    QPointF start_;
    double slop_ = kMouseSlop;
    Axis axis_ = Axis::none;
    bool tracking_ = false;
};

}  // namespace tolvaren
