// The dino run view in a session: a runner that never jumps meets the first
// cactus and the game ends lost and recorded with distance / 10; jumps from
// the ground only; keys, a pause, a long frame, daily cacti; the module and
// pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/kit/stat_pill.h"
#include "games/dino_run/dino_run_module.h"
#include "games/dino_run/ui/dino_run_view.h"
#include "shared/widgets/game3d_stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

// Each test starts a "dino_run" session, optionally daily, and shows a view built on that session
// and the harness ticker, which frames() advances.
class DinoRunViewTest : public testing::GameViewHarness {
protected:
    DinoRunView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("dino_run"), daily);
        return *show(new DinoRunView(session.get(), nullptr, &ticker), size);
    }

    // Jumps with Space when a cactus comes near.
    void jumpCacti(const DinoRunView& view) {
        for (const CactusObstacle& cactus : view.engine().obstacles) {
            // The window ahead of the runner spans the distance covered in 0.14 s, e.g. 90 to
            // 126.4 at speed 260; one key per frame is enough.
            if (cactus.x > 90 && cactus.x < 90 + view.engine().speed() * 0.14) {
                key(Qt::Key_Space);
                return;
            }
        }
    }
};

TEST_F(DinoRunViewTest, ARunnerThatNeverJumpsHitsTheFirstCactusAndLoses) {
    DinoRunView& view = openView();
    // The chip stays hidden at the start of a run.
    EXPECT_FALSE(view.chip()->isVisible());
    for (int i = 0; i < 600 && result() == GameSessionStatus::playing; ++i) {
        frames(1);
        // By the hundred while running, in full at the end.
        const int score = view.engine().score();
        // While running the session gets the score rounded down to hundreds (257 reports 200);
        // once lost it gets the exact score.
        EXPECT_EQ(session->score(), result() == GameSessionStatus::playing ? score / 100 * 100 : score);
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    const int score = view.engine().score();
    EXPECT_GT(score, 30);
    EXPECT_EQ(score, static_cast<int>(view.engine().distance / 10));
    EXPECT_EQ(session->score(), score);
    // The scores the session reported never went down.
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    // The match row may appear only later, so the test waits for exactly one before reading it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("dino_run").size() == 1; }));
    EXPECT_EQ(matches("dino_run")[0].result, "lost");
    EXPECT_EQ(matches("dino_run")[0].score, score);
    // Input after the end changes nothing.
    key(Qt::Key_Space);
    // A velocity still 0 shows the refused jump.
    EXPECT_EQ(view.engine().velocityY, 0);
}

TEST_F(DinoRunViewTest, JumpsClearTheCactiAndPlayTheTapSound) {
    // With daily seed 31 the cacti are fixed, so this jumping plan is expected to be still running
    // after 900 frames.
    DinoRunView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 31});
    for (int i = 0; i < 900 && result() == GameSessionStatus::playing; ++i) {
        jumpCacti(view);
        frames(1);
        laterForSounds();
    }
    EXPECT_EQ(result(), GameSessionStatus::playing);
    EXPECT_GE(std::count(effects().begin(), effects().end(), "tap"), 5);
}

TEST_F(DinoRunViewTest, TheRunReportsItsScoreByTheHundredSoChimesAndBurstsMarkRealGains) {
    DinoRunView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 31});
    // The stage follows the session as the game frame's does.
    Game3DStage stage(new QWidget, nullptr, &ticker);
    // Every session change is passed to the stage, and a growth in its pops counts as one burst.
    stage.setInitialState(0, session->level(), session->restartNonce(), false);
    int bursts = 0;
    QObject::connect(session.get(), &GameSessionController::changed, &stage, [&] {
        const std::size_t before = stage.effects().pops().size();
        stage.sessionChanged(static_cast<int>(session->score()), session->level(), session->restartNonce(), false);
        bursts += stage.effects().pops().size() > before ? 1 : 0;
    });
    for (int i = 0; i < 900 && result() == GameSessionStatus::playing; ++i) {
        jumpCacti(view);
        frames(1);
        laterForSounds();
    }
    ASSERT_EQ(result(), GameSessionStatus::playing);
    const int hundreds = view.engine().score() / 100;
    ASSERT_GE(hundreds, 3);
    // Since the session hears only whole hundreds, each hundred gives exactly one "merge" chime
    // and one burst, e.g. a score of 340 gives three of each.
    EXPECT_EQ(session->score(), hundreds * 100);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), hundreds);
    EXPECT_EQ(bursts, hundreds);
}

TEST_F(DinoRunViewTest, OnlyGroundedKeyDownsAndTapsJump) {
    DinoRunView& view = openView();
    for (Qt::Key other : {Qt::Key_W, Qt::Key_S, Qt::Key_Down}) {
        key(other);
    }
    // W, S, Down and Space sent with the flag set must all leave the runner on the ground.
    key(Qt::Key_Space, true);
    EXPECT_EQ(view.engine().velocityY, 0);
    tapWorld(*view.board(), {300, 100});
    EXPECT_EQ(view.engine().velocityY, -560);
    frames(3);
    const double rising = view.engine().velocityY;
    laterForSounds();
    key(Qt::Key_Up);
    // In the air neither Up nor a tap changes the velocity, and only the first jump made a tap
    // sound.
    tapWorld(*view.board(), {300, 100});
    EXPECT_EQ(view.engine().velocityY, rising);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 1);
    // Up to 60 frames let the runner land before Up is tried again.
    for (int i = 0; i < 60 && !view.engine().onGround(); ++i) {
        frames(1);
    }
    key(Qt::Key_Up);
    EXPECT_EQ(view.engine().velocityY, -560);
}

TEST_F(DinoRunViewTest, WhilePausedTheRunStandsStillAndJumpsAreIgnored) {
    DinoRunView& view = openView();
    frames(5);
    session->pause();
    const double distance = view.engine().distance;
    frames(30);
    key(Qt::Key_Space);
    // While paused the frames move nothing and Space does not jump; one frame after resuming moves
    // the run again.
    EXPECT_EQ(view.engine().distance, distance);
    EXPECT_EQ(view.engine().velocityY, 0);
    session->resume();
    frames(1);
    EXPECT_GT(view.engine().distance, distance);
}

TEST_F(DinoRunViewTest, ALongFrameAdvancesTheRunBy003Seconds) {
    DinoRunView& view = openView();
    frames(1);
    const double distance = view.engine().distance;
    frameAfterGap(std::chrono::milliseconds(500));
    // A 500 ms gap advances the run by only 0.03 s, at the speed after that frame's growth.
    EXPECT_NEAR(view.engine().distance - distance, view.engine().speed() * 0.03, 1e-9);
}

TEST_F(DinoRunViewTest, ADailyChallengeRepeatsTheCacti) {
    const Daily daily{QStringLiteral("2026-12-16"), 77};
    // Each of the two runs opens its own view on the same daily seed, and the cactus widths and
    // heights after 120 frames must match.
    expectSameOnBothRuns([&] {
        DinoRunView& view = openView(kDesktop, daily);
        frames(120);
        std::vector<double> sizes;
        for (const CactusObstacle& cactus : view.engine().obstacles) {
            sizes.push_back(cactus.width);
            sizes.push_back(cactus.height);
        }
        return sizes;
    });
}

TEST_F(DinoRunViewTest, TheModuleIsADailyArcadeGame) {
    DinoRunModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("dino_run"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_TRUE(module.metadata().dailyEligible);
    expectGlyphTileIcon(module);
}

TEST_F(DinoRunViewTest, PicturesAtBothSizesInBothThemes) {
    DinoRunView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 7});
    // Jumping keeps the run alive for 150 frames so the pictures show cacti in play.
    for (int i = 0; i < 150; ++i) {
        jumpCacti(view);
        frames(1);
    }
    savePngsAtBothSizes(QStringLiteral("dino_run"));
}

}  // namespace
}  // namespace tolvaren
