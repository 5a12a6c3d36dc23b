/*
 * Exercises GameTimer and GameStopwatch on the harness's stepped timer source, where timerInterval
 * moves time on by a set amount, and then on the real QtSessionTimerSource. Timers are tied to a
 * view object and stop with it. A timer built on a shared source does nothing once that source is
 * released.
 */
#include "core/session/qt_session_timer_source.h"
#include "games/common/game_view_harness.h"
#include "games/common/session/game_timer.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;

class GameTimerTest : public testing::GameViewHarness {};

TEST_F(GameTimerTest, PeriodicAndOneShotTimersRunOnTheSessionSource) {
    auto& game = start(QStringLiteral("snake"));
    // The session hands out the harness's own source, so timerInterval below drives these timers.
    EXPECT_EQ(game.timers(), timers);
    QObject view;
    int ticks = 0;
    int shots = 0;
    auto* periodic = new GameTimer(&game, &view);
    auto* oneShot = new GameTimer(&game, &view);
    periodic->startPeriodic(100ms, [&ticks] { ++ticks; });
    oneShot->startSingleShot(250ms, [&shots] { ++shots; });
    timerInterval(1000ms);
    // 1000 ms at a 100 ms period gives ten ticks; the 250 ms one-shot fires once and then reports
    // inactive.
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(oneShot->isActive());

    // Restart runs the one-shot again from now; starting over replaces the
    // periodic interval.
    oneShot->restart();
    periodic->startPeriodic(300ms, [&ticks] { ++ticks; });
    timerInterval(200ms);
    // Counting from the restart above: 200 ms have passed, so this restart makes the one-shot due
    // 250 ms from now. The new 300 ms period ticks 100 ms into the next step, making 11, and its
    // next tick falls after the 250 ms reached below.
    oneShot->restart();
    timerInterval(150ms);
    EXPECT_EQ(shots, 1);
    timerInterval(100ms);  // 250 ms after the second restart
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(ticks, 11);

    periodic->cancel();
    periodic->cancel();  // twice does nothing
    timerInterval(1000ms);
    EXPECT_EQ(ticks, 11);

    // A re-armed one-shot, as falling blocks uses it.
    int rearmed = 0;
    // fall re-arms its own timer from inside its callback until it has run three times, at 50, 100
    // and 150 ms, then lets it lapse.
    std::function<void()> fall = [&] {
        if (++rearmed < 3) {
            oneShot->startSingleShot(50ms, fall);
        }
    };
    oneShot->startSingleShot(50ms, fall);
    timerInterval(1000ms);
    EXPECT_EQ(rearmed, 3);
}

TEST_F(GameTimerTest, ATimerNeverFiresAfterItsViewIsGone) {
    auto& game = start(QStringLiteral("snake"));
    // The session may hold timers of its own, so counts are taken relative to this baseline.
    const std::size_t sessionTimers = timers->activeTimers();
    int fired = 0;
    QPointer<GameTimer> timer;
    {
        QObject view;
        timer = new GameTimer(&game, &view);
        timer->startPeriodic(16ms, [&fired] { ++fired; });
        auto* oneShot = new GameTimer(&game, &view);
        oneShot->startSingleShot(100ms, [&fired] { ++fired; });
        EXPECT_EQ(timers->activeTimers(), sessionTimers + 2);
    }
    // Leaving the scope deletes the view and, with it, both timers, as the null QPointer shows;
    // their entries also leave the source.
    EXPECT_TRUE(timer.isNull());
    EXPECT_EQ(timers->activeTimers(), sessionTimers);
    timerInterval(1000ms);
    EXPECT_EQ(fired, 0);

    // The application's source alike; a timer outliving its source does nothing.
    auto qtSource = std::make_shared<QtSessionTimerSource>();
    QObject view;
    auto* orphan = new GameTimer(qtSource, &view);
    orphan->startPeriodic(1ms, [&fired] { ++fired; });
    // After the test drops its reference to the source, waiting, cancel and restart neither fire
    // the timer nor make it active again.
    qtSource.reset();
    QTest::qWait(20);
    orphan->cancel();
    orphan->restart();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(orphan->isActive());
}

TEST_F(GameTimerTest, TheStopwatchReadsTheSessionMicroseconds) {
    auto& game = start(QStringLiteral("reaction_test"));
    GameStopwatch stopwatch(&game);
    EXPECT_EQ(stopwatch.elapsedMicros(), 0);
    timerInterval(500ms);
    // The 500 ms before start are not counted.
    stopwatch.start();
    timerInterval(237ms);
    EXPECT_TRUE(stopwatch.isRunning());
    EXPECT_EQ(stopwatch.elapsedMicros(), 237000);
    stopwatch.stop();
    timerInterval(1000ms);
    // After stop the reading stays at 237000 µs, so elapsedMs gives 237 however much time passes.
    EXPECT_EQ(stopwatch.elapsedMs(), 237);
    stopwatch.start();
    // A new start discards the earlier reading: no time has moved, yet it reads 0 rather than
    // 237000.
    EXPECT_EQ(stopwatch.elapsedMicros(), 0);
    stopwatch.reset();
    EXPECT_FALSE(stopwatch.isRunning());

    // The application's reading is monotonic and in microseconds.
    QtSessionTimerSource source;
    const qint64 before = source.nowMicros();
    QTest::qWait(5);
    const qint64 after = source.nowMicros();
    // The 4000 µs floor leaves a millisecond of slack under the 5 ms wait; the 5 s ceiling only
    // guards against a reading far off.
    EXPECT_GE(after - before, 4000);
    EXPECT_LT(after - before, 5'000'000);
}

}  // namespace
}  // namespace tolvaren
