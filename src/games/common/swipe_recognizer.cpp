/*
 * Turns left-button drags on one widget into game directions. The event filter feeds press, move
 * and release, which record samples in a velocity tracker and lock the drag to one axis once it
 * leaves the slop distance. On release, only the velocity along that axis picks the direction. A
 * drag that never left the slop gives none.
 */
#include "games/common/swipe_recognizer.h"

#include "core/input/game_input_adapter.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace tolvaren {

SwipeRecognizer::SwipeRecognizer(QWidget* widget, std::function<void(GameDirection)> onSwipe)
    : QObject(widget), widget_(widget), onSwipe_(std::move(onSwipe)) {
    // The recognizer is the widget's child, so the filter ends with the widget.
    widget_->installEventFilter(this);
}

void SwipeRecognizer::press(QPointF position, qint64 timestampMs, double slop) {
    tracker_.reset();
    tracker_.addSample(position, timestampMs);
    start_ = position;
    slop_ = slop;
    // Each press starts a new gesture, and its axis is chosen afresh.
    axis_ = Axis::none;
    tracking_ = true;
}

void SwipeRecognizer::move(QPointF position, qint64 timestampMs) {
    if (!tracking_) {
        return;
    }
    tracker_.addSample(position, timestampMs);
    if (axis_ != Axis::none) {
        return;
    }
    const double dx = std::abs(position.x() - start_.x());
    const double dy = std::abs(position.y() - start_.y());
    if (dx > slop_ || dy > slop_) {
        // The first sample past the slop fixes the axis for the rest of the drag, and a tie goes
        // to horizontal. Example: with slop 10, a move 12 right and 12 down gives horizontal.
        axis_ = dx >= dy ? Axis::horizontal : Axis::vertical;
    }
}

std::optional<GameDirection> SwipeRecognizer::release(QPointF position, qint64 timestampMs) {
    if (!tracking_) {
        return std::nullopt;
    }
    // The release point is added as a last sample and can still fix the axis if it is the first
    // one past the slop.
    move(position, timestampMs);
    tracking_ = false;
    const QPointF velocity = tracker_.velocity();
    switch (axis_) {
        case Axis::horizontal:
            return GameInputAdapter::directionFromSwipeVelocity(velocity.x(), 0.0);
        case Axis::vertical:
            return GameInputAdapter::directionFromSwipeVelocity(0.0, velocity.y());
        case Axis::none:
            break;
    }
    return std::nullopt;
}

double SwipeRecognizer::slopFor(const QMouseEvent& event) {
    const QInputDevice* device = event.device();
    // Any synthesized event, or any event from a touch-screen device, gets the touch slop; only an
    // unsynthesized event from another device gets kMouseSlop.
    const bool touch = event.source() != Qt::MouseEventNotSynthesized ||
                       (device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen);
    return touch ? kTouchSlop : kMouseSlop;
}

bool SwipeRecognizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                return false;
            }
            press(mouse->position(), static_cast<qint64>(mouse->timestamp()), slopFor(*mouse));
            mouse->accept();
            // Accepting the press and returning true keeps it from reaching the widget itself.
            return true;
        }
        case QEvent::MouseMove: {
            if (!tracking_) {
                return false;
            }
            auto* mouse = static_cast<QMouseEvent*>(event);
            move(mouse->position(), static_cast<qint64>(mouse->timestamp()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!tracking_ || mouse->button() != Qt::LeftButton) {
                return false;
            }
            const auto direction = release(mouse->position(), static_cast<qint64>(mouse->timestamp()));
            if (direction && onSwipe_) {
                try {
                    onSwipe_(*direction);
                } catch (...) {
                    // A game's move throws nothing; nothing leaves the event filter.
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tolvaren
