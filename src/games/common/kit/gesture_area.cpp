/*
 * Turns mouse and touch events into taps and drags, one gesture per pointer. event() sends touch
 * points under their ids, and left-button mouse events under kMousePointer, to press, move and
 * release, which keep a Track per pointer in tracks_. A Track pairs a TapTracker, whose move
 * reports when the slop is passed, with a VelocityTracker fed on every press and move. Past the
 * slop a track becomes a drag, or on an axis-bound area is dropped when it runs across the axis.
 * Release and cancelAll erase tracks; a touch cancel ends touch tracks only.
 */
#include "games/common/kit/gesture_area.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

#include <cmath>

namespace tolvaren {
namespace {

// A mouse event that Qt made from a touch (the touch itself is reported).
bool fromTouch(const QMouseEvent& event) {
    // Any synthesized source counts as touch; a non-synthesized event still counts when its device
    // is a touchscreen.
    if (event.source() != Qt::MouseEventNotSynthesized) {
        return true;
    }
    const QPointingDevice* device = event.pointingDevice();
    return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

GestureArea::GestureArea(QWidget* parent, Axis axis) : QWidget(parent), axis_(axis) {
    setAttribute(Qt::WA_AcceptTouchEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
}

QPointF GestureArea::onAxis(QPointF vector) const {
    switch (axis_) {
        case Axis::horizontal:
            return QPointF(vector.x(), 0.0);
        case Axis::vertical:
            return QPointF(0.0, vector.y());
        case Axis::free:
            break;
    }
    return vector;
}

void GestureArea::press(int pointer, QPointF position, qint64 timestampMs) {
    // A press on a pointer already tracked starts its track afresh rather than continuing it.
    Track& track = tracks_[pointer];
    track = Track{};
    track.tap.press(position);
    track.velocity.addSample(position, timestampMs);
    track.origin = position;
    track.last = position;
    emit tapDown(position);
}

void GestureArea::move(int pointer, QPointF position, qint64 timestampMs) {
    const auto it = tracks_.find(pointer);
    if (it == tracks_.end()) {
        return;
    }
    Track& track = it->second;
    track.velocity.addSample(position, timestampMs);
    if (track.dragging) {
        const QPointF delta = onAxis(position - track.last);
        track.last = position;
        emit dragUpdated(position, delta);
        return;
    }
    if (!track.tap.move(position)) {
        return;
    }
    // Past the slop: a drag, if it runs along the area's axis.
    const QPointF moved = position - track.origin;
    // A tie counts as horizontal: a move of (15, 15) from the press is dropped by a vertical area.
    const bool horizontal = std::abs(moved.x()) >= std::abs(moved.y());
    if ((axis_ == Axis::horizontal && !horizontal) || (axis_ == Axis::vertical && horizontal)) {
        // Dropped silently: later moves and the release find no track, so neither tapUp nor
        // dragEnded follows.
        tracks_.erase(it);
        return;
    }
    track.dragging = true;
    track.last = position;
    emit dragStarted(track.origin, position);
}

void GestureArea::release(int pointer, QPointF position, qint64 timestampMs) {
    const auto it = tracks_.find(pointer);
    if (it == tracks_.end()) {
        return;
    }
    // A release at a new position goes through move first, so its last stretch can still start a
    // drag, or drop the track.
    if (position != it->second.last) {
        move(pointer, position, timestampMs);
    }
    // Looked up again because move may have erased the entry, which leaves `it` invalid.
    const auto after = tracks_.find(pointer);
    if (after == tracks_.end()) {
        return;  // dropped as a drag along the other axis
    }
    // Copied out and erased before emitting, so handlers already see this pointer gone from
    // activePointers.
    Track track = after->second;
    tracks_.erase(after);
    if (track.dragging) {
        emit dragEnded(position, onAxis(track.velocity.velocity()));
    } else if (track.tap.release()) {
        emit tapUp(position);
    }
}

void GestureArea::cancelAll() {
    // Swapped into a local so tracks_ is empty before any dragCancelled handler runs; a press made
    // from a handler starts a new track.
    std::map<int, Track> tracks;
    tracks.swap(tracks_);
    for (const auto& entry : tracks) {
        if (entry.second.dragging) {
            emit dragCancelled();
        }
    }
}

void GestureArea::handleTouch(QEvent* event) {
    auto* touch = static_cast<QTouchEvent*>(event);
    // One timestamp serves every point of the event.
    const qint64 timestamp = static_cast<qint64>(touch->timestamp());
    for (const QEventPoint& point : touch->points()) {
        const int id = point.id();
        switch (point.state()) {
            case QEventPoint::Pressed:
                press(id, point.position(), timestamp);
                break;
            case QEventPoint::Updated:
                move(id, point.position(), timestamp);
                break;
            case QEventPoint::Released:
                release(id, point.position(), timestamp);
                break;
            // Other point states add no velocity sample.
            default:
                break;
        }
    }
}

bool GestureArea::event(QEvent* event) {
    try {
        switch (event->type()) {
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                handleTouch(event);
                event->accept();
                return true;
            case QEvent::TouchCancel: {
                // The mouse track is set aside and put back, so a touch cancel leaves a mouse
                // gesture running.
                std::map<int, Track> mouse;
                if (const auto it = tracks_.find(kMousePointer); it != tracks_.end()) {
                    mouse.insert(*it);
                    tracks_.erase(it);
                }
                cancelAll();
                tracks_.swap(mouse);
                event->accept();
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // Accepted in every case, so no mouse event inside the area reaches the parent,
                // even one ignored here.
                mouse->accept();
                if (fromTouch(*mouse)) {
                    return true;
                }
                const qint64 timestamp = static_cast<qint64>(mouse->timestamp());
                if (event->type() == QEvent::MouseMove) {
                    move(kMousePointer, mouse->position(), timestamp);
                } else if (mouse->button() == Qt::LeftButton) {
                    if (event->type() == QEvent::MouseButtonRelease) {
                        release(kMousePointer, mouse->position(), timestamp);
                    } else {
                        press(kMousePointer, mouse->position(), timestamp);
                    }
                }
                return true;
            }
            default:
                break;
        }
    } catch (...) {
        // A game's handler throws nothing; nothing leaves the event.
        return true;
    }
    // Everything other than mouse and touch goes to QWidget.
    return QWidget::event(event);
}

}  // namespace tolvaren
