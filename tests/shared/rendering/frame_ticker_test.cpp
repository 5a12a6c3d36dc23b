/*
 * Drives FrameTicker from a fake clock and calls tick() by hand; the fixture's now is read through
 * the ticker's time source. The tests check that the ticker is active only while it has
 * subscribers and is not driven by hand, and that callbacks may unsubscribe during a tick. They
 * also check that a 100 ms FrameAnimation reports progress 0, 0.25 and 1 and then releases the
 * ticker.
 */
#include "shared/rendering/frame_animation.h"
#include "shared/rendering/frame_ticker.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvaren {
namespace {

class FrameTickerTest : public ::testing::Test {
protected:
    qint64 now = 1000;
    // Declared after now, so now is initialized before the ticker that reads it through this.
    FrameTicker ticker{[this] { return now; }};
};

TEST_F(FrameTickerTest, RunsOnlyWhileSomebodyIsSubscribed) {
    EXPECT_FALSE(ticker.isActive());
    std::vector<qint64> seen;
    const int handle = ticker.subscribe([&](qint64 t) { seen.push_back(t); });
    EXPECT_TRUE(ticker.isActive());
    now = 1016;
    ticker.tick();
    EXPECT_EQ(seen, std::vector<qint64>{1016});
    ticker.unsubscribe(handle);
    EXPECT_FALSE(ticker.isActive());
}

TEST_F(FrameTickerTest, ATickerDrivenByHandRunsNoTimer) {
    ticker.setDrivenByHand(true);
    int frames = 0;
    ticker.subscribe([&](qint64) { ++frames; });
    EXPECT_FALSE(ticker.isActive());
    ticker.tick();
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(ticker.isActive());
    ticker.setDrivenByHand(false);
    EXPECT_TRUE(ticker.isActive());
}

TEST_F(FrameTickerTest, CallbacksMayUnsubscribeThemselvesAndOthers) {
    int a = 0;
    int b = 0;
    // The handles are declared before subscribing, so A's callback can capture them by reference
    // and see B's handle once it is assigned.
    int handleB = 0;
    int handleA = 0;
    handleA = ticker.subscribe([&](qint64) {
        ++a;
        ticker.unsubscribe(handleA);
        ticker.unsubscribe(handleB);
    });
    handleB = ticker.subscribe([&](qint64) { ++b; });
    ticker.tick();
    ticker.tick();
    EXPECT_EQ(a, 1);
    // B never runs, because A removes it during the first tick before B's turn, and the second
    // tick has no subscribers left.
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(ticker.isActive());
}

TEST_F(FrameTickerTest, AnimationRunsItsDurationAndReleasesTheTicker) {
    FrameAnimation animation(100, &ticker);
    std::vector<double> progress;
    int finished = 0;
    QObject::connect(&animation, &FrameAnimation::ticked, [&](double p) { progress.push_back(p); });
    QObject::connect(&animation, &FrameAnimation::finished, [&] { ++finished; });
    animation.start();
    EXPECT_TRUE(ticker.isActive());
    now += 25;
    ticker.tick();
    now += 100;
    ticker.tick();
    // start() emits 0 at once and 25 ms gives 0.25; 125 ms in total is past the 100 ms duration
    // and is reported as 1.
    EXPECT_EQ(progress, (std::vector<double>{0.0, 0.25, 1.0}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation.isRunning());
    EXPECT_FALSE(ticker.isActive());
}

}  // namespace
}  // namespace tolvaren
