/*
 * Recognises swipes and taps from mouse events. eventFilter hands each press, move and release to
 * follow, which maps it to widget coordinates and drives press, move and release; a caller can
 * also drive those three directly. press resets the velocity tracker and the axis. move locks the
 * axis once the pointer leaves the slop. release adds the last point, reads the tracker's velocity
 * on that axis and compares it with minimumSpeed_. follow then passes the direction to onSwipeAt_
 * or onSwipe_, or passes a tap to onTap_.
 */
#include "games/common/kit/swipe_recognizer.h"

#include "core/input/game_input_adapter.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace tolvaren {

SwipeRecognizer::SwipeRecognizer(QWidget* widget, std::function<void(GameDirection)> onSwipe)
    : QObject(widget),
      widget_(widget),
      onSwipe_(std::move(onSwipe)),
      minimumSpeed_(GameInputAdapter::minSwipeVelocity) {
    // The widget is also the QObject parent, so the recognizer is deleted along with it.
    widget_->installEventFilter(this);
}

void SwipeRecognizer::press(QPointF position, qint64 timestampMs, double slop) {
    // Clearing the tracker makes the velocity count only this gesture's samples.
    tracker_.reset();
    tracker_.addSample(position, timestampMs);
    start_ = position;
    slop_ = slop;
    axis_ = Axis::none;
    tracking_ = true;
    releasedAsTap_ = false;
}

void SwipeRecognizer::move(QPointF position, qint64 timestampMs) {
    if (!tracking_) {
        return;
    }
    tracker_.addSample(position, timestampMs);
    // Once an axis is locked, later moves only feed the tracker.
    if (axis_ != Axis::none) {
        return;
    }
    const double dx = std::abs(position.x() - start_.x());
    const double dy = std::abs(position.y() - start_.y());
    if (dx > slop_ || dy > slop_) {
        // Ties go horizontal: with slop 18, moving dx 20 and dy 20 locks horizontal, while dx 10
        // and dy 25 locks vertical.
        axis_ = dx >= dy ? Axis::horizontal : Axis::vertical;
    }
}

std::optional<GameDirection> SwipeRecognizer::release(QPointF position, qint64 timestampMs) {
    if (!tracking_) {
        return std::nullopt;
    }
    // The release point counts as a sample and can still lock an axis.
    move(position, timestampMs);
    tracking_ = false;
    const QPointF velocity = tracker_.velocity();
    double speed = 0.0;
    switch (axis_) {
        case Axis::horizontal:
            speed = velocity.x();
            break;
        case Axis::vertical:
            speed = velocity.y();
            break;
        case Axis::none:
            // A press that never left the slop is marked as a tap and gives no direction.
            releasedAsTap_ = true;
            return std::nullopt;
    }
    // For example, with a minimum of 120, a horizontal velocity of -150 px/s passes and gives
    // left, while 100 px/s gives nothing.
    if (!std::isfinite(speed) || std::abs(speed) < minimumSpeed_) {
        return std::nullopt;
    }
    if (axis_ == Axis::horizontal) {
        return speed > 0 ? GameDirection::right : GameDirection::left;
    }
    // Qt's y grows downwards, so a positive vertical speed means down.
    return speed > 0 ? GameDirection::down : GameDirection::up;
}

double SwipeRecognizer::slopFor(const QMouseEvent& event) {
    const QInputDevice* device = event.device();
    // An event that the system or Qt synthesized counts as touch, even when the reporting device
    // is not a touch screen.
    const bool touch = event.source() != Qt::MouseEventNotSynthesized ||
                       (device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen);
    return touch ? kTouchSlop : kMouseSlop;
}

void SwipeRecognizer::watchChild(QWidget* child) {
    // The widget itself is already filtered, and widgets outside its tree are ignored.
    if (child != nullptr && child != widget_ && widget_->isAncestorOf(child)) {
        child->installEventFilter(this);
    }
}

bool SwipeRecognizer::follow(QMouseEvent& mouse, QPointF position) {
    const auto timestamp = static_cast<qint64>(mouse.timestamp());
    switch (mouse.type()) {
        case QEvent::MouseButtonPress:
            // Other buttons are left to the widget and start no gesture.
            if (mouse.button() != Qt::LeftButton) {
                return false;
            }
            press(position, timestamp, slopFor(mouse));
            return true;
        case QEvent::MouseMove:
            // Moves without a press, such as hover, pass on.
            if (!tracking_) {
                return false;
            }
            move(position, timestamp);
            return true;
        case QEvent::MouseButtonRelease: {
            if (!tracking_ || mouse.button() != Qt::LeftButton) {
                return false;
            }
            const auto direction = release(position, timestamp);
            try {
                // onSwipeAt_ wins over onSwipe_ when both are set.
                if (direction && onSwipeAt_) {
                    onSwipeAt_(*direction, start_);
                } else if (direction && onSwipe_) {
                    onSwipe_(*direction);
                } else if (releasedAsTap_ && onTap_) {
                    onTap_(start_);
                }
            } catch (...) {
                // A game's move throws nothing; nothing leaves the event filter.
            }
            // The release is consumed even when it gave neither a swipe nor a tap.
            return true;
        }
        default:
            return false;
    }
}

bool SwipeRecognizer::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == widget_) {
        if (!follow(*mouse, mouse->position())) {
            return false;
        }
        // Accepting the event and returning true keeps it from the widget.
        mouse->accept();
        return true;
    }
    // A watched child: followed in the widget's coordinates, left to the child.
    if (auto* child = qobject_cast<QWidget*>(watched); child != nullptr && widget_->isAncestorOf(child)) {
        follow(*mouse, child->mapTo(widget_, mouse->position()));
    }
    return false;
}

}  // namespace tolvaren
