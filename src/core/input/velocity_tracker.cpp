/*
 * Keeps a deque of timestamped pointer positions and estimates velocity as the least-squares slope
 * of position over time. The fit uses the latest unbroken run of samples.
 */
#include "core/input/velocity_tracker.h"

#include <vector>

namespace tolvaren {

void VelocityTracker::addSample(QPointF position, qint64 timestampMs) {
    // A timestamp that goes backwards starts a new track, so samples from two tracks never share
    // one fit.
    if (!samples_.empty() && timestampMs < samples_.back().timestampMs) {
        samples_.clear();
    }
    samples_.push_back(Sample{position, timestampMs});
    // Keep only what a later estimate can use.
    while (samples_.front().timestampMs < timestampMs - horizonMs) {
        samples_.pop_front();
    }
}

void VelocityTracker::reset() {
    samples_.clear();
}

QPointF VelocityTracker::velocity() const {
    if (samples_.size() < 2) {
        return {};
    }
    const Sample& newest = samples_.back();
    // Walk back from the newest sample while within the horizon and without
    // a pause; times are relative to the newest sample, in seconds.
    std::vector<const Sample*> used{&newest};
    for (auto it = samples_.rbegin() + 1; it != samples_.rend(); ++it) {
        const Sample* newer = used.back();
        // Newest at 70 ms, then 60 and 0: the 60 ms sample is used, then 0 fails the gap test (60
        // > 40), so only two samples are fitted.
        if (newest.timestampMs - it->timestampMs > horizonMs || newer->timestampMs - it->timestampMs > stopGapMs) {
            break;
        }
        used.push_back(&*it);
    }
    if (used.size() < 2) {
        return {};
    }
    const double count = static_cast<double>(used.size());
    double meanT = 0;
    double meanX = 0;
    double meanY = 0;
    for (const Sample* sample : used) {
        meanT += static_cast<double>(sample->timestampMs - newest.timestampMs) / 1000.0;
        meanX += sample->position.x();
        meanY += sample->position.y();
    }
    meanT /= count;
    meanX /= count;
    meanY /= count;
    double varianceT = 0;
    double covarianceX = 0;
    double covarianceY = 0;
    for (const Sample* sample : used) {
        const double dt = static_cast<double>(sample->timestampMs - newest.timestampMs) / 1000.0 - meanT;
        varianceT += dt * dt;
        covarianceX += dt * (sample->position.x() - meanX);
        covarianceY += dt * (sample->position.y() - meanY);
    }
    // Every used sample has the same timestamp, so the slope would divide by zero.
    if (varianceT <= 0) {
        return {};
    }
    // Samples x=0 at -0.01 s and x=5 at 0 s give varianceT 0.00005 and covarianceX 0.025, a slope
    // of 500 px/s.
    return {covarianceX / varianceT, covarianceY / varianceT};
}

}  // namespace tolvaren
