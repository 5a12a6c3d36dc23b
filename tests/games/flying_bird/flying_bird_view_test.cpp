// The flying bird view in a session: still until the first flap, a bird
// left to fall ends the game lost and recorded; steered flaps pass pipes and
// score; keys, a pause, a long frame, the daily gaps; the module and
// pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/kit/stat_pill.h"
#include "games/flying_bird/flying_bird_module.h"
#include "games/flying_bird/ui/flying_bird_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

class FlyingBirdViewTest : public testing::GameViewHarness {
protected:
    // Starts a "flying_bird" session, with an optional daily of date and seed, and shows a new
    // view wired to the session and the harness ticker, so that frames() and frameAfterGap() drive
    // its world.
    FlyingBirdView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("flying_bird"), daily);
        return *show(new FlyingBirdView(session.get(), nullptr, &ticker), size);
    }

    // Flaps with Space whenever the bird sinks below the middle of the next gap.
    void steer(const FlyingBirdView& view) {
        // Picks the flap target from the first pipe whose right edge, x plus kPipeWidth, is still
        // at or beyond x 81, so pipes already behind that point are ignored. Before any such pipe
        // it falls back to 260, the height the bird rests at before the first flap.
        const FlyingBirdEngine& e = view.engine();
        double target = 260;
        for (const PipeObstacle& pipe : e.pipes) {
            if (pipe.x + FlyingBirdEngine::kPipeWidth >= 81) {
                // The target is 20 below the gap's centre, since y grows downward (a falling
                // bird's birdY passes 400). For example, a gapCentre of 240 gives a target of 260.
                target = pipe.gapCentre + 20;
                break;
            }
        }
        // Flapping only while falling and below the target keeps flaps from piling up on the way
        // up; a flap resets velocityY to -340.
        if (e.birdY > target && e.velocityY > 0) {
            key(Qt::Key_Space);
        }
    }
};

// Before any input the world stands still: after 120 frames the bird is still at 260 and the first
// pipe at 460. One tap flaps (velocity -340, one "tap" effect), and after that the bird falls
// until it is lost.
TEST_F(FlyingBirdViewTest, ABirdLeftToFallAfterOneFlapEndsTheGameLost) {
    FlyingBirdView& view = openView();
    EXPECT_FALSE(view.chip()->isVisible());
    frames(120);
    EXPECT_EQ(view.engine().birdY, 260);
    EXPECT_EQ(view.engine().pipes[0].x, 460);
    EXPECT_EQ(result(), GameSessionStatus::playing);
    tapWorld(*view.board(), {200, 400});
    EXPECT_EQ(view.engine().velocityY, -340);
    EXPECT_EQ(effects(), std::vector<std::string>{"tap"});
    // The 300-frame cap stops the loop if the game never ends; the ASSERT below then fails instead
    // of the test hanging.
    for (int i = 0; i < 300 && result() == GameSessionStatus::playing; ++i) {
        frames(1);
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_TRUE(view.engine().gameOver);
    EXPECT_GT(view.engine().birdY, 400);
    // The match record is polled until exactly one entry exists, rather than read at once.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("flying_bird").size() == 1; }));
    EXPECT_EQ(matches("flying_bird")[0].result, "lost");
    EXPECT_EQ(matches("flying_bird")[0].score, 0);
    // Input after the end changes nothing.
    key(Qt::Key_Space);
    // A flap would have set the velocity back to -340; it stays positive, so the key was ignored.
    EXPECT_GT(view.engine().velocityY, 0);
}

// A fixed daily of date and seed 4242 gives the same pipe gaps on every run. The steered bird must
// still be playing after 900 frames with at least 40 points, which is four pipe pairs at ten
// points each.
TEST_F(FlyingBirdViewTest, FlapsThroughTheGapsScoreTenAPair) {
    FlyingBirdView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 4242});
    key(Qt::Key_Up);
    for (int i = 0; i < 900 && result() == GameSessionStatus::playing; ++i) {
        steer(view);
        frames(1);
        laterForSounds();
    }
    ASSERT_EQ(result(), GameSessionStatus::playing);
    const int score = view.engine().score;
    EXPECT_GE(score, 40);
    EXPECT_EQ(scores.back(), score);
    // One "merge" effect plays per scored pair. For example, a score of 50 must come with exactly
    // 5 "merge" effects.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), score / 10);
}

// W, S, Down and Return are ignored. So are Space and Up when sent with true as the second
// argument, which the test name sets apart from key-downs. Only a Space or Up key-down starts the
// game.
TEST_F(FlyingBirdViewTest, OnlySpaceAndUpKeyDownsFlap) {
    FlyingBirdView& view = openView();
    for (Qt::Key other : {Qt::Key_W, Qt::Key_S, Qt::Key_Down, Qt::Key_Return}) {
        key(other);
    }
    key(Qt::Key_Space, true);
    key(Qt::Key_Up, true);
    EXPECT_FALSE(view.engine().started);
    key(Qt::Key_Space);
    EXPECT_TRUE(view.engine().started);
    frames(10);
    key(Qt::Key_Up, true);
    // After 10 frames gravity has already raised the velocity above -340, and the Up event sent
    // with true leaves it there. A fresh Up key-down sets it to exactly -340, so a flap replaces
    // the velocity rather than adding to it.
    EXPECT_GT(view.engine().velocityY, -340);
    key(Qt::Key_Up);
    EXPECT_EQ(view.engine().velocityY, -340);
}

// While paused, 30 frames, a Space key and a tap leave the bird's height and velocity unchanged.
// After resume, a single frame moves it again.
TEST_F(FlyingBirdViewTest, WhilePausedTheWorldStandsStillAndFlapsAreIgnored) {
    FlyingBirdView& view = openView();
    key(Qt::Key_Space);
    frames(5);
    session->pause();
    const double y = view.engine().birdY;
    const double velocity = view.engine().velocityY;
    frames(30);
    key(Qt::Key_Space);
    tapWorld(*view.board(), {180, 260});
    EXPECT_EQ(view.engine().birdY, y);
    EXPECT_EQ(view.engine().velocityY, velocity);
    session->resume();
    frames(1);
    EXPECT_NE(view.engine().birdY, y);
}

// A 500 ms gap between frames is clamped to a 0.03 s step. At 155 units per second the first pipe
// moves 155 × 0.03 = 4.65 units, not the 77.5 units a full 0.5 s would give.
TEST_F(FlyingBirdViewTest, ALongFrameAdvancesTheWorldBy003Seconds) {
    FlyingBirdView& view = openView();
    key(Qt::Key_Space);
    frames(1);
    const double x = view.engine().pipes[0].x;
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().pipes[0].x, x - 155 * 0.03);
}

TEST_F(FlyingBirdViewTest, ADailyChallengeRepeatsTheGaps) {
    const Daily daily{QStringLiteral("2026-12-16"), 99};
    // The lambda runs on two separate runs and its results must match, so the same date and seed
    // 99 must give the same gap centres.
    expectSameOnBothRuns([&] {
        FlyingBirdView& view = openView(kDesktop, daily);
        std::vector<double> gaps;
        for (const PipeObstacle& pipe : view.engine().pipes) {
            gaps.push_back(pipe.gapCentre);
        }
        return gaps;
    });
}

TEST_F(FlyingBirdViewTest, TheModuleIsADailyArcadeGame) {
    FlyingBirdModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("flying_bird"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_TRUE(module.metadata().dailyEligible);
    EXPECT_FALSE(module.metadata().isFeatured);
    expectGlyphTileIcon(module);
}

// Steers for 260 frames so the saved pictures show a game in progress, then saves light and dark
// PNGs at both sizes.
TEST_F(FlyingBirdViewTest, PicturesAtBothSizesInBothThemes) {
    FlyingBirdView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 7});
    key(Qt::Key_Space);
    for (int i = 0; i < 260; ++i) {
        steer(view);
        frames(1);
    }
    savePngsAtBothSizes(QStringLiteral("flying_bird"));
}

}  // namespace
}  // namespace tolvaren
