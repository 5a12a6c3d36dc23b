#pragma once

#include <QPointF>
#include <QtGlobal>

#include <deque>

namespace tolvaren {

// Estimates a pointer's velocity at release from its recent positions, for
// swipe gestures (Qt Widgets reports none). Feed it the press, every move and
// the release with the events' timestamps; `velocity` fits a straight line
// (least squares) through the samples of the last 100 ms before the newest
// one, stopping at a pause of more than 40 ms between two samples (the
// pointer rested there). The result depends only on the samples given.
class VelocityTracker {
public:
    // Samples older than this before the newest one are ignored (ms).
    static constexpr qint64 horizonMs = 100;
    // A larger gap between two samples means the pointer stopped (ms).
    static constexpr qint64 stopGapMs = 40;

    // Adds a position (logical pixels) at `timestampMs` (milliseconds of any
    // monotonic clock, e.g. QInputEvent::timestamp()). A timestamp earlier
    // than the newest sample starts a new track.
    void addSample(QPointF position, qint64 timestampMs);
    // Forgets every sample (call on press).
    void reset();

    // The velocity in px/s (x to the right, y downwards); zero with fewer
    // than two usable samples or no time between them.
    QPointF velocity() const;

private:
    struct Sample {
        QPointF position;
        qint64 timestampMs;
    };

    std::deque<Sample> samples_;
};

}  // namespace tolvaren
