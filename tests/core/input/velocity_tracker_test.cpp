#include "core/input/game_input_adapter.h"
#include "core/input/velocity_tracker.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Adds samples every `stepMs` from `startMs`, moving by (dx, dy) per step.
void addTrack(VelocityTracker& tracker, QPointF from, QPointF stepDelta, qint64 startMs, qint64 stepMs, int count) {
    for (int i = 0; i < count; ++i) {
        tracker.addSample(from + stepDelta * i, startMs + stepMs * i);
    }
}

TEST(VelocityTrackerTest, SteadyMovementGivesItsSpeed) {
    VelocityTracker tracker;
    addTrack(tracker, {10, 10}, {2, -1}, 1000, 8, 10);  // 250 px/s right, 125 px/s up
    const QPointF velocity = tracker.velocity();
    EXPECT_NEAR(velocity.x(), 250.0, 1e-9);
    EXPECT_NEAR(velocity.y(), -125.0, 1e-9);
    EXPECT_EQ(GameInputAdapter::directionFromSwipeVelocity(velocity.x(), velocity.y()), GameDirection::right);
}

TEST(VelocityTrackerTest, OnlyTheLast100MsCount) {
    VelocityTracker tracker;
    addTrack(tracker, {0, 0}, {0, 1}, 0, 10, 30);        // slow start: 100 px/s down, until 290 ms
    addTrack(tracker, {0, 30}, {0, 8}, 300, 10, 12);     // then 800 px/s from 300 to 410 ms
    EXPECT_NEAR(tracker.velocity().y(), 800.0, 1e-9);
    EXPECT_NEAR(tracker.velocity().x(), 0.0, 1e-9);
}

TEST(VelocityTrackerTest, APauseBeforeReleaseStopsTheSwipe) {
    VelocityTracker tracker;
    addTrack(tracker, {0, 0}, {5, 0}, 0, 10, 5);
    tracker.addSample({20, 0}, 90);  // released after resting 50 ms
    EXPECT_EQ(tracker.velocity(), QPointF(0, 0));
}

TEST(VelocityTrackerTest, TooFewSamplesGiveZero) {
    VelocityTracker tracker;
    EXPECT_EQ(tracker.velocity(), QPointF(0, 0));
    tracker.addSample({5, 5}, 100);
    EXPECT_EQ(tracker.velocity(), QPointF(0, 0));
    tracker.addSample({9, 5}, 100);  // no time between them
    EXPECT_EQ(tracker.velocity(), QPointF(0, 0));

    tracker.reset();
    tracker.addSample({0, 0}, 200);
    tracker.addSample({0, 3}, 210);
    EXPECT_NEAR(tracker.velocity().y(), 300.0, 1e-9);
    tracker.addSample({0, 0}, 50);  // an older clock starts a new track
    EXPECT_EQ(tracker.velocity(), QPointF(0, 0));
}

}  // namespace
}  // namespace tolvaren
