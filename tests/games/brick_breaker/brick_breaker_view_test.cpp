// The brick breaker view in a session: a paddle steered under the ball
// clears the wall and wins, a parked one loses three balls; keys and drags
// during a pause; the lives chip; the module and pictures.
#include "core/theme/app_theme.h"
#include "games/brick_breaker/brick_breaker_module.h"
#include "games/brick_breaker/ui/brick_breaker_view.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// The heart character plus the emoji presentation selector; the lives chip shows one per life, so
// zero lives leaves only the "Lives: " label.
const QString kHeart = QStringLiteral("\u2764\uFE0F");

// Adds two helpers to the shared view harness: one that opens a brick breaker session and view,
// and one that keeps a single drag going across many frames.
class BrickBreakerViewTest : public testing::GameViewHarness {
protected:
    // Starts a session for the "brick_breaker" id, then shows a new view bound to that session and
    // the harness ticker at the given size.
    BrickBreakerView& openView(QSize size = kDesktop) {
        start(QStringLiteral("brick_breaker"));
        return *show(new BrickBreakerView(session.get(), nullptr, &ticker), size);
    }

    // Keeps a drag going, its finger at the field's x.
    void dragPaddleTo(const BrickBreakerView& view, double x) {
        // Only the first call presses, at world point (180, 300), and no release follows, so every
        // later call keeps moving the same finger.
        if (!dragging_) {
            press(screenOf(*view.board(), {180, 300}));
            dragging_ = true;
        }
        // Only x steers the paddle; y stays at 300 so the finger never leaves the board.
        moveTo(screenOf(*view.board(), {x, 300}));
    }

    // Set by the first dragPaddleTo and never cleared, so each test presses at most once.
    bool dragging_ = false;
};

// Steers the paddle under the ball every frame until the session leaves the playing state, then
// checks the win, the final score, one effect per brick and the stored match record.
TEST_F(BrickBreakerViewTest, APaddleSteeredUnderTheBallClearsTheWallAndWins) {
    BrickBreakerView& view = openView();
    EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: ") + kHeart.repeated(3));
    int played = 0;
    // The 30000-frame cap stops a stuck game from hanging the test; the ASSERT below then fails
    // and prints how many frames ran.
    while (result() == GameSessionStatus::playing && played < 30000) {
        // Meet the ball at a point that changes now and then, to vary the angle.
        const double offset = ((played / 53) % 5 - 2) * 0.35 * view.engine().paddleWidth() / 2;
        dragPaddleTo(view, view.engine().ballX - offset);
        frames(1);
        laterForSounds();
        ++played;
    }
    ASSERT_EQ(result(), GameSessionStatus::won) << played;
    EXPECT_TRUE(view.engine().bricks.empty());
    // 35 bricks on normal, and 200 for each life left.
    EXPECT_EQ(view.engine().score, 35 * 50 + 200 * view.engine().lives);
    EXPECT_EQ(session->score(), view.engine().score);
    // Each cleared brick plays one "merge" effect.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 35);
    // The match record may not be written yet when the session ends, so the test polls until
    // exactly one row exists.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("brick_breaker").size() == 1; }));
    EXPECT_EQ(matches("brick_breaker")[0].result, "won");
    EXPECT_EQ(matches("brick_breaker")[0].score, view.engine().score);
}

// Moves the finger to the field edge away from the ball (400 when the ball is left of 180, -40
// otherwise), so the paddle never meets it.
TEST_F(BrickBreakerViewTest, AParkedPaddleLosesThreeBallsAndTheGame) {
    BrickBreakerView& view = openView();
    int played = 0;
    while (result() == GameSessionStatus::playing && played < 30000) {
        dragPaddleTo(view, view.engine().ballX < 180 ? 400 : -40);
        frames(1);
        laterForSounds();
        ++played;
        // Checked on every frame that has two lives left, so the chip must update as soon as a
        // ball is lost.
        if (view.engine().lives == 2) {
            EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: ") + kHeart.repeated(2));
        }
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(view.engine().lives, 0);
    EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: "));
    ASSERT_TRUE(testing::waitUntil([&] { return matches("brick_breaker").size() == 1; }));
    EXPECT_EQ(matches("brick_breaker")[0].result, "lost");
    EXPECT_EQ(matches("brick_breaker")[0].score, view.engine().score);
}

// Pausing freezes the ball but not the controls: each arrow or A/D press, auto-repeated or not,
// moves the paddle 24 units, and taps and drags place it directly.
TEST_F(BrickBreakerViewTest, WhilePausedTheBallStandsStillButKeysAndDragsMoveThePaddle) {
    BrickBreakerView& view = openView();
    // Two frames get the ball moving first, so standing still below means the pause held it.
    frames(2);
    session->pause();
    const double ballX = view.engine().ballX;
    frames(20);
    EXPECT_EQ(view.engine().ballX, ballX);
    key(Qt::Key_Left);
    // From the start at 180, one step of 24 gives 156; A then gives 132, and D plus Right give 132
    // + 48 = 180.
    EXPECT_EQ(view.engine().paddleX, 156);
    key(Qt::Key_A, true);
    EXPECT_EQ(view.engine().paddleX, 132);
    key(Qt::Key_D);
    key(Qt::Key_Right, true);
    EXPECT_EQ(view.engine().paddleX, 180);
    key(Qt::Key_Down);  // not this game's axis
    EXPECT_EQ(view.engine().paddleX, 180);
    tapWorld(*view.board(), {100, 200});
    EXPECT_NEAR(view.engine().paddleX, 100, 1.0);
    dragWorld(*view.board(), {100, 200}, {-300, 200});
    // The drag goes far past the left wall, and the paddle's centre stops at 46, where its edge
    // meets the wall.
    EXPECT_EQ(view.engine().paddleX, 46);  // half the normal paddle
    session->resume();
    frames(1);
    EXPECT_NE(view.engine().ballX, ballX);
}

// A 500 ms gap between frames moves the ball only 0.03 s worth, so the time step is clamped; the
// exact equality also needs the ball to hit nothing during that step.
TEST_F(BrickBreakerViewTest, ALongFrameAdvancesTheBallBy003Seconds) {
    BrickBreakerView& view = openView();
    frames(1);
    const double x = view.engine().ballX;
    const double vx = view.engine().ballVX;
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().ballX, x + vx * 0.03);
}

TEST_F(BrickBreakerViewTest, TheModuleIsAFeaturedArcadeGame) {
    BrickBreakerModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("brick_breaker"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_FALSE(module.metadata().dailyEligible);
    EXPECT_TRUE(module.metadata().isFeatured);
    // Built with no parent, so the unique_ptr is what deletes it.
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

// 400 steered frames take the game into mid-play before the pictures are saved.
TEST_F(BrickBreakerViewTest, PicturesAtBothSizesInBothThemes) {
    BrickBreakerView& view = openView();
    for (int i = 0; i < 400; ++i) {
        // Placing the paddle 10 units left of the ball makes the ball strike right of the paddle's
        // centre.
        dragPaddleTo(view, view.engine().ballX - 10);
        frames(1);
    }
    for (QSize size : {kDesktop, kPhone}) {
        resize(size);
        // Builds a suffix of the form "_WxH" from the window size, so each size gets its own file
        // name.
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("brick_breaker"), QStringLiteral("brick_breaker_light") + suffix + ".png",
                            AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("brick_breaker"), QStringLiteral("brick_breaker_dark") + suffix + ".png",
                            AppTheme::dark()));
    }
}

// After 30 frames the ball has left its start height of 450. A restart puts it back, and switching
// to expert builds 49 bricks and a 66-wide paddle, down from 35 and 92 on normal.
TEST_F(BrickBreakerViewTest, ARestartOrADifficultyChangeBuildsAFreshEngine) {
    BrickBreakerView& view = openView();
    frames(30);
    ASSERT_NE(view.engine().ballY, 450);
    session->restart();
    EXPECT_EQ(view.engine().ballY, 450);
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view.engine().bricks.size(), 49u);
    EXPECT_EQ(view.engine().paddleWidth(), 66);
}

}  // namespace
}  // namespace tolvaren
