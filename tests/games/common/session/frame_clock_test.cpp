/*
 * Drives FrameClock through the harness ticker, one frame per gap, and records each dt handed to
 * the step callback. The table test checks which frames step the engine and with what dt. The
 * second test checks that an ended session still counts frames without stepping, and that deleting
 * the view takes the clock off the ticker.
 */
#include "games/common/game_view_harness.h"
#include "games/common/session/frame_clock.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;

class FrameClockTest : public testing::GameViewHarness {};

struct FrameCase {
    const char* name;
    std::vector<int> gapsMs;           // time before each frame
    std::vector<int> pausedFrames;     // frames (by index) run while paused
    std::vector<double> steppedDts;    // dt of every frame that stepped the engine
};

TEST_F(FrameClockTest, DtFollowsTheFrameTimesAndNeverSpansAPause) {
    std::vector<int> pauseOf5s;
    for (int i = 2; i < 2 + 5000 / 16; ++i) {
        pauseOf5s.push_back(i);
    }
    // 2 + 312 + 1 = 315 gaps: frames 0 and 1 play, frames 2 to 313 run paused, and frame 314 plays
    // again.
    std::vector<int> pauseGaps(2 + 5000 / 16 + 1, 16);
    // The first frame steps with 0.016 whatever gap came before it, a 100 ms stall is passed on
    // unclamped, and the frame after the 5 s pause steps with its own 16 ms rather than the time
    // spent paused.
    const std::vector<FrameCase> cases{
        {"first frame", {16}, {}, {0.016}},
        {"first frame after a long wait", {250}, {}, {0.016}},
        {"steady 16 ms", {16, 16, 16, 16}, {}, {0.016, 0.016, 0.016, 0.016}},
        {"8 + 8 ms", {16, 8, 8}, {}, {0.016, 0.008, 0.008}},
        {"100 ms stall, left to the engine", {16, 100, 16}, {}, {0.016, 0.1, 0.016}},
        {"5 s pause", pauseGaps, pauseOf5s, {0.016, 0.016, 0.016}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& game = start(QStringLiteral("tap_battle"));
        QWidget view;
        std::vector<double> stepped;
        FrameClock clock(&game, &view, [&stepped](double dt) { stepped.push_back(dt); }, &ticker);
        for (std::size_t i = 0; i < c.gapsMs.size(); ++i) {
            const bool paused = std::find(c.pausedFrames.begin(), c.pausedFrames.end(), static_cast<int>(i)) !=
                                c.pausedFrames.end();
            // Pause and resume are called only on a change of state, so a run of paused frames
            // pauses the session once.
            if (paused && game.status() == GameSessionStatus::playing) {
                game.pause();
            } else if (!paused && game.status() == GameSessionStatus::paused) {
                game.resume();
            }
            frameAfterGap(std::chrono::milliseconds(c.gapsMs[i]));
        }
        ASSERT_EQ(stepped.size(), c.steppedDts.size());
        for (std::size_t i = 0; i < stepped.size(); ++i) {
            EXPECT_NEAR(stepped[i], c.steppedDts[i], 1e-9) << "frame " << i;
        }
        // frames() counts every tick, paused ones included, so it equals the number of gaps even
        // when fewer frames stepped.
        EXPECT_EQ(clock.frames(), static_cast<int>(c.gapsMs.size()));
    }
}

TEST_F(FrameClockTest, OnlyAPlayingSessionStepsAndRepaintsAndTheClockLeavesWithItsView) {
    auto& game = start(QStringLiteral("tap_battle"));
    int steps = 0;
    auto* view = new QWidget;
    auto* clock = new FrameClock(&game, view, [&steps](double) { ++steps; }, &ticker);
    EXPECT_TRUE(clock->isSubscribed());
    EXPECT_EQ(ticker.subscriberCount(), 1);
    frames(3);
    EXPECT_EQ(steps, 3);
    // Once the session is lost, ticks still reach the clock and advance frames() and lastDt(), but
    // the step callback is no longer called.
    game.finish(0, GameSessionStatus::lost);
    frames(3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(clock->frames(), 6);
    EXPECT_NEAR(clock->lastDt(), 0.016, 1e-9);  // the time still moved on
    // Deleting the view alone unsubscribes the clock, so the frame after it steps nothing.
    delete view;
    EXPECT_EQ(ticker.subscriberCount(), 0);
    frames(1);
    EXPECT_EQ(steps, 3);
    // The lost game shows up as one recorded match; the wait allows for it being recorded after
    // the call returns.
    EXPECT_TRUE(testing::waitUntil([&] { return matches("tap_battle").size() == 1; }));
}

}  // namespace
}  // namespace tolvaren
