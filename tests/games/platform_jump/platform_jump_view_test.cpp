// The platform jump view in a session: a ball steered off the platforms
// drops out and the game ends lost and recorded with climbed / 5; a ball
// steered onto the platforms climbs with a tap on every bounce; wrapping
// keys and clamped touch in any state; a pause, a long frame, the daily
// layout; the module and pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/kit/stat_pill.h"
#include "games/platform_jump/platform_jump_module.h"
#include "games/platform_jump/ui/platform_jump_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

class PlatformJumpViewTest : public testing::GameViewHarness {
protected:
    PlatformJumpView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("platform_jump"), daily);
        return *show(new PlatformJumpView(session.get(), nullptr, &ticker), size);
    }

    // Taps above the platform the falling ball can reach next.
    void steer(const PlatformJumpView& view) {
        const PlatformJumpEngine& e = view.engine();
        if (e.velocityY < 0) {
            return;
        }
        const JumpPlatform* best = nullptr;
        for (const JumpPlatform& platform : e.platforms) {
            if (platform.y > e.playerY + 14 && (best == nullptr || platform.y < best->y)) {
                best = &platform;
            }
        }
        if (best != nullptr) {
            tapWorld(*view.board(), {best->x + best->width / 2, 100});
        }
    }
};

TEST_F(PlatformJumpViewTest, ABallSteeredOffThePlatformsDropsOutAndLoses) {
    PlatformJumpView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 19});
    EXPECT_FALSE(view.chip()->isVisible());
    // No platform reaches the left edge, and the base spans 132 .. 228: at
    // the left edge the ball misses them all.
    for (const JumpPlatform& platform : view.engine().platforms) {
        ASSERT_GT(platform.x, 14 + 8.4);
    }
    tapWorld(*view.board(), {14, 300});
    EXPECT_EQ(view.engine().playerX, 14);
    for (int i = 0; i < 600 && result() == GameSessionStatus::playing; ++i) {
        frames(1);
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_TRUE(view.engine().gameOver);
    const int score = view.engine().score();
    ASSERT_TRUE(testing::waitUntil([&] { return matches("platform_jump").size() == 1; }));
    EXPECT_EQ(matches("platform_jump")[0].result, "lost");
    EXPECT_EQ(matches("platform_jump")[0].score, score);
    // Input after the end does not revive the ball.
    tapWorld(*view.board(), {180, 300});
    frames(5);
    EXPECT_EQ(result(), GameSessionStatus::lost);
}

TEST_F(PlatformJumpViewTest, ASteeredBallClimbsWithATapOnEveryBounce) {
    PlatformJumpView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 5});
    for (int i = 0; i < 900 && result() == GameSessionStatus::playing; ++i) {
        steer(view);
        frames(1);
        laterForSounds();
    }
    const int score = view.engine().score();
    EXPECT_GE(score, 60);
    // The height is reported by the hundred while climbing: one chime for each.
    EXPECT_EQ(session->score(), score / 100 * 100);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), score / 100);
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    EXPECT_GE(std::count(effects().begin(), effects().end(), "tap"), 5);
}

TEST_F(PlatformJumpViewTest, KeysWrapAndTouchClampsInAnyState) {
    PlatformJumpView& view = openView();
    session->pause();
    key(Qt::Key_Left);
    EXPECT_EQ(view.engine().playerX, 156);
    key(Qt::Key_A, true);
    EXPECT_EQ(view.engine().playerX, 132);
    key(Qt::Key_D);
    key(Qt::Key_Right, true);
    EXPECT_EQ(view.engine().playerX, 180);
    key(Qt::Key_Up);
    key(Qt::Key_W);
    EXPECT_EQ(view.engine().playerX, 180);
    for (int i = 0; i < 8; ++i) {
        key(Qt::Key_Right, true);
    }
    EXPECT_EQ(view.engine().playerX, 0);  // 372 wrapped
    dragWorld(*view.board(), {100, 300}, {-200, 300});
    EXPECT_EQ(view.engine().playerX, 14);
    dragWorld(*view.board(), {100, 300}, {600, 300});
    EXPECT_EQ(view.engine().playerX, 346);
    // Paused, the ball does not fall.
    const double y = view.engine().playerY;
    frames(20);
    EXPECT_EQ(view.engine().playerY, y);
    session->resume();
    frames(1);
    EXPECT_NE(view.engine().playerY, y);
}

TEST_F(PlatformJumpViewTest, ALongFrameAdvancesTheBallBy003Seconds) {
    PlatformJumpView& view = openView();
    frames(1);
    const double velocity = view.engine().velocityY;
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().velocityY, velocity + 980 * 0.03);
}

TEST_F(PlatformJumpViewTest, ADailyChallengeRepeatsTheLayout) {
    const Daily daily{QStringLiteral("2026-12-16"), 1234};
    expectSameOnBothRuns([&] {
        PlatformJumpView& view = openView(kDesktop, daily);
        std::vector<double> layout;
        for (const JumpPlatform& platform : view.engine().platforms) {
            layout.push_back(platform.x);
        }
        return layout;
    });
}

TEST_F(PlatformJumpViewTest, TheModuleIsADailyArcadeGame) {
    PlatformJumpModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("platform_jump"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_TRUE(module.metadata().dailyEligible);
    expectGlyphTileIcon(module);
}

TEST_F(PlatformJumpViewTest, PicturesAtBothSizesInBothThemes) {
    PlatformJumpView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 3});
    session->setDifficulty(GameDifficulty::hard);
    for (int i = 0; i < 240; ++i) {
        steer(view);
        frames(1);
    }
    savePngsAtBothSizes(QStringLiteral("platform_jump"));
}

}  // namespace
}  // namespace tolvaren
