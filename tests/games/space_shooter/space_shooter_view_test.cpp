// The space shooter view in a session: a ship steered under the enemies
// scores until it is parked and the game ends lost and recorded; keys and
// drags during a pause; daily enemies; the lives chip; pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/space_shooter/space_shooter_module.h"
#include "games/space_shooter/ui/space_shooter_view.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// One heart per remaining life in the lives chip.
const QString kHeart = QStringLiteral("\u2764\uFE0F");

class SpaceShooterViewTest : public testing::GameViewHarness {
protected:
    // Starts a session of this game, daily or not, and shows a view tied to it and to the harness
    // ticker, so frames() drives the engine.
    SpaceShooterView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("space_shooter"), daily);
        return *show(new SpaceShooterView(session.get(), nullptr, &ticker), size);
    }

    // Keeps a drag going, its finger at the field's x.
    void dragShipTo(const SpaceShooterView& view, double x) {
        // The first call presses at x 180, where the ship starts; later calls only move the same
        // pointer, so one drag lasts across the frames of a test.
        if (!dragging_) {
            press(screenOf(*view.board(), {180, 300}));
            dragging_ = true;
        }
        moveTo(screenOf(*view.board(), {x, 300}));
    }

    bool dragging_ = false;
};

TEST_F(SpaceShooterViewTest, AShipSteeredUnderTheEnemiesScoresAndTheGameEndsLost) {
    SpaceShooterView& view = openView();
    EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: ") + kHeart.repeated(3));
    // Up to 900 frames while the game is on; each frame the ship follows the enemy with the
    // largest y, the one nearest the bottom.
    for (int i = 0; i < 900 && result() == GameSessionStatus::playing; ++i) {
        // Under the lowest enemy.
        const auto& enemies = view.engine().enemies;
        if (!enemies.empty()) {
            const auto lowest = std::max_element(enemies.begin(), enemies.end(),
                                                 [](const EnemyShip& a, const EnemyShip& b) { return a.y < b.y; });
            dragShipTo(view, lowest->x);
        }
        frames(1);
        laterForSounds();
    }
    const int score = view.engine().score;
    // At least 300 points, the last reported score equal to the engine's, and at least one "merge"
    // effect played.
    EXPECT_GE(score, 300);
    EXPECT_FALSE(scores.empty());
    EXPECT_EQ(scores.back(), score);
    EXPECT_GE(std::count(effects().begin(), effects().end(), "merge"), 1);
    // Parked at the left edge the ship lets the enemies by.
    int played = 0;
    while (result() == GameSessionStatus::playing && played < 20000) {
        // Dragging to -100 holds the ship at 22, so enemies get past and lives run out; 20000
        // frames caps the loop.
        dragShipTo(view, -100);
        frames(1);
        ++played;
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(view.engine().shipX, 22);
    EXPECT_EQ(view.engine().lives, 0);
    // With no lives left the chip shows the label alone.
    EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: "));
    EXPECT_EQ(session->score(), view.engine().score);
    // The finished match is recorded later, so the test waits for one record before reading it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("space_shooter").size() == 1; }));
    EXPECT_EQ(matches("space_shooter")[0].result, "lost");
    EXPECT_EQ(matches("space_shooter")[0].score, view.engine().score);
}

TEST_F(SpaceShooterViewTest, WhilePausedNothingFiresButKeysAndDragsMoveTheShip) {
    SpaceShooterView& view = openView();
    frames(1);
    ASSERT_EQ(view.engine().bullets.size(), 1u);  // the first frame fires
    session->pause();
    const double bulletY = view.engine().bullets[0].y;
    // Sixty paused frames neither move the bullet nor spawn an enemy.
    frames(60);
    EXPECT_EQ(view.engine().bullets.size(), 1u);
    EXPECT_EQ(view.engine().bullets[0].y, bulletY);
    EXPECT_TRUE(view.engine().enemies.empty());
    // Each key moves the ship 22: Left takes 180 to 158, A to 136, then D and Right bring it back
    // to 180.
    key(Qt::Key_Left);
    EXPECT_EQ(view.engine().shipX, 158);
    key(Qt::Key_A, true);
    EXPECT_EQ(view.engine().shipX, 136);
    key(Qt::Key_D);
    key(Qt::Key_Right, true);
    EXPECT_EQ(view.engine().shipX, 180);
    key(Qt::Key_Up);  // not this game's axis
    EXPECT_EQ(view.engine().shipX, 180);
    // A tap moves the ship to the tapped x within one unit, and a drag past the right edge stops
    // it at 338.
    tapWorld(*view.board(), {90, 400});
    EXPECT_NEAR(view.engine().shipX, 90, 1.0);
    dragWorld(*view.board(), {90, 400}, {900, 400});
    EXPECT_EQ(view.engine().shipX, 338);
    session->resume();
    frames(1);
    // One frame after resume moves the bullet up again.
    EXPECT_LT(view.engine().bullets[0].y, bulletY);
}

TEST_F(SpaceShooterViewTest, ADailyChallengeSendsTheSameEnemies) {
    const Daily daily{QStringLiteral("2026-12-16"), 424242};
    // The daily seed fixes the enemies, so two runs of 200 frames must leave the same enemy x
    // values.
    expectSameOnBothRuns([&] {
        SpaceShooterView& view = openView(kDesktop, daily);
        frames(200);
        std::vector<double> xs;
        for (const EnemyShip& enemy : view.engine().enemies) {
            xs.push_back(enemy.x);
        }
        return xs;
    });
}

TEST_F(SpaceShooterViewTest, ALongFrameAdvancesTheWorldBy003Seconds) {
    SpaceShooterView& view = openView();
    frames(1);
    const double y = view.engine().bullets[0].y;
    // A 500 ms gap is cut to 0.03 s, moving the bullet 520 × 0.03 = 15.6 up.
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().bullets[0].y, y - 520 * 0.03);
}

TEST_F(SpaceShooterViewTest, TheModuleIsADailyArcadeGame) {
    SpaceShooterModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("space_shooter"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_TRUE(module.metadata().dailyEligible);
    expectGlyphTileIcon(module);
}

TEST_F(SpaceShooterViewTest, PicturesAtBothSizesInBothThemes) {
    SpaceShooterView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 7});
    for (int i = 0; i < 120; ++i) {
        // The drag sweeps x from 120 to 237 in steps of 3, repeating every 40 frames.
        dragShipTo(view, 120 + (i % 40) * 3);
        frames(1);
    }
    savePngsAtBothSizes(QStringLiteral("space_shooter"));
}

TEST_F(SpaceShooterViewTest, ARestartOrADifficultyChangeBuildsAFreshEngine) {
    SpaceShooterView& view = openView();
    frames(30);
    ASSERT_FALSE(view.engine().bullets.empty());
    // Restart swaps in a new engine: no bullets, and the spawn timer back to 0.6 s, the first
    // enemy's delay; a difficulty change builds one with the new difficulty.
    session->restart();
    EXPECT_TRUE(view.engine().bullets.empty());
    EXPECT_EQ(view.engine().spawnTimer, 0.6);
    session->setDifficulty(GameDifficulty::hard);
    EXPECT_EQ(view.engine().difficulty, GameDifficulty::hard);
}

}  // namespace
}  // namespace tolvaren
