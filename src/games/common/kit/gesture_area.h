#pragma once

#include "core/input/velocity_tracker.h"
#include "shared/widgets/tap_tracker.h"

#include <QPointF>
#include <QWidget>

#include <map>

namespace tolvaren {

// A transparent widget that claims every mouse and touch event inside it and
// reports taps and drags in its own coordinates. A press gives tapDown at
// once (also when it becomes a drag); moving farther than the TapTracker's
// slop (18 px) from the press turns it into a drag (dragStarted, then
// dragUpdated on each move), otherwise the release gives tapUp. A drag's
// release gives dragEnded with the VelocityTracker's velocity (px/s); a
// touch cancel gives dragCancelled (and never tapUp). The horizontal and
// vertical variants report only drags along their axis (the larger
// displacement when the slop is passed), with the other component of delta
// and velocity zero; a drag along the other axis is dropped silently.
//
// Each touch point is tracked on its own, so two fingers give two gestures;
// a touch is reported once, never again as the mouse press Qt synthesizes
// from it.
class GestureArea : public QWidget {
    Q_OBJECT

public:
    enum class Axis { free, horizontal, vertical };

    static constexpr int kMousePointer = -1;

    explicit GestureArea(QWidget* parent = nullptr, Axis axis = Axis::free);

    Axis axis() const { return axis_; }
    // Pointers pressed and not yet released or dropped.
    int activePointers() const { return static_cast<int>(tracks_.size()); }

    // The gesture without events: `pointer` tells touches apart
    // (kMousePointer for the mouse); times in ms of one monotonic clock.
    void press(int pointer, QPointF position, qint64 timestampMs);
    void move(int pointer, QPointF position, qint64 timestampMs);
    void release(int pointer, QPointF position, qint64 timestampMs);
    // Ends every pointer's gesture without tapUp (dragCancelled for drags).
    void cancelAll();

signals:
    void tapDown(QPointF position);
    void tapUp(QPointF position);
    void dragStarted(QPointF origin, QPointF position);
    void dragUpdated(QPointF position, QPointF delta);
    void dragEnded(QPointF position, QPointF velocity);
    void dragCancelled();

protected:
    bool event(QEvent* event) override;

private:
    struct Track {
        TapTracker tap;
        VelocityTracker velocity;
        QPointF origin;
        QPointF last;
        bool dragging = false;
    };

    QPointF onAxis(QPointF vector) const;
    void handleTouch(QEvent* event);

    Axis axis_;
    std::map<int, Track> tracks_;
};

}  // namespace tolvaren
