/*
 * Checks the Qt-backed timer source on a real event loop: single-shot timers fire once, cancelled
 * ones never fire, cancelling twice does nothing, and a callback may cancel its own timer and
 * start another.
 */
#include "core/session/qt_session_timer_source.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;

TEST(QtSessionTimerSource, SingleShotFiresOnceAndCancelledTimersNever) {
    QtSessionTimerSource source;
    int fired = 0;
    int cancelledFired = 0;
    int ticks = 0;
    const auto cancelled = source.startSingleShot(1ms, [&] { ++cancelledFired; });
    source.cancel(cancelled);
    source.startSingleShot(1ms, [&] { ++fired; });
    const auto periodic = source.startPeriodic(1ms, [&] { ++ticks; });
    ASSERT_TRUE(testing::waitUntil([&] { return fired == 1 && ticks >= 3; }));
    source.cancel(periodic);
    source.cancel(periodic);  // twice is harmless
    const int ticksAfterCancel = ticks;
    int marker = 0;
    // A later single-shot marks a point by which a still-running periodic would have ticked again,
    // so the tick count can be checked as unchanged.
    source.startSingleShot(5ms, [&] { ++marker; });
    ASSERT_TRUE(testing::waitUntil([&] { return marker == 1; }));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);
    EXPECT_EQ(ticks, ticksAfterCancel);
}

TEST(QtSessionTimerSource, CallbackMayCancelAndStartTimers) {
    QtSessionTimerSource source;
    int second = 0;
    SessionTimerSource::TimerId periodic = 0;
    // periodic is captured by reference, so the callback sees the id assigned once startPeriodic
    // returns.
    periodic = source.startPeriodic(1ms, [&] {
        source.cancel(periodic);
        source.startSingleShot(1ms, [&] { ++second; });
    });
    ASSERT_TRUE(testing::waitUntil([&] { return second == 1; }));
}

}  // namespace
}  // namespace tolvaren
