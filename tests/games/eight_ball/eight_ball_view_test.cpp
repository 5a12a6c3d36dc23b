// The eight ball view in a session: a rack played to its end by aimed
// pull-back shots, pulls while balls roll or while paused, short pulls,
// the module and pictures.
#include "games/common/game_view_harness.h"
#include "games/eight_ball/eight_ball_module.h"
#include "games/eight_ball/ui/eight_ball_view.h"
#include "shared/rendering/icon_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

class EightBallViewTest : public testing::GameViewHarness {
protected:
    EightBallView& openView(QSize size = kDesktop, GameDifficulty difficulty = GameDifficulty::normal) {
        start(QStringLiteral("eight_ball"));
        session->setDifficulty(difficulty);
        return *show(new EightBallView(session.get(), nullptr, &ticker), size);
    }

    // A pull from the cue ball away from `target`, `length` world units long.
    void pullAway(const EightBallView& view, QPointF target, double length) {
        const QPointF cue(view.engine().cueBall().x, view.engine().cueBall().y);
        QPointF away = cue - target;
        away /= std::hypot(away.x(), away.y());
        dragWorld(*view.board(), cue, cue + away * length);
    }

    void rollUntilStill(const EightBallView& view) {
        for (int i = 0; i < 3000 && view.engine().isMoving(); ++i) {
            frames(1);
        }
    }
};

TEST_F(EightBallViewTest, ARackShotBallAfterBallIsPlayedToItsEndAndRecorded) {
    EightBallView& view = openView(kDesktop, GameDifficulty::expert);
    int shots = 0;
    while (result() == GameSessionStatus::playing && shots < 200) {
        // Aim at the lowest ball still on the table (the 8 ball last).
        const PoolBall* target = nullptr;
        for (const PoolBall& ball : view.engine().balls) {
            if (!ball.potted && ball.number > 0 && (!target || (ball.number != 8 && target->number == 8) ||
                                                    (ball.number != 8 && ball.number < target->number))) {
                target = &ball;
            }
        }
        ASSERT_NE(target, nullptr);
        pullAway(view, QPointF(target->x, target->y), 140);
        frames(1);
        rollUntilStill(view);
        laterForSounds();
        ++shots;
    }
    ASSERT_NE(result(), GameSessionStatus::playing) << shots << " shots";
    const EightBallEngine& engine = view.engine();
    EXPECT_EQ(result(), engine.won ? GameSessionStatus::won : GameSessionStatus::lost);
    EXPECT_EQ(session->score(), engine.score);
    EXPECT_GE(std::count(effects().begin(), effects().end(), "tap"), shots);
    EXPECT_GE(std::count(effects().begin(), effects().end(), "merge"), 1);
    const char* status = engine.won ? "won" : "lost";
    ASSERT_TRUE(testing::waitUntil([&] { return matches("eight_ball").size() == 1; }));
    EXPECT_EQ(matches("eight_ball")[0].result, status);
    EXPECT_EQ(matches("eight_ball")[0].score, engine.score);
}

TEST_F(EightBallViewTest, PullsOnlyStartOnAStillTableAndShortOnesShootNothing) {
    EightBallView& view = openView();
    // 2.5 world units of pull make 13 units per second: refused, no sound,
    // and the guide is gone.
    dragWorld(*view.board(), {160, 300}, {160, 302.5});
    EXPECT_FALSE(view.engine().isMoving());
    EXPECT_TRUE(std::find(effects().begin(), effects().end(), "tap") == effects().end());
    EXPECT_FALSE(view.pullStart());
    // Straight down by 50 shoots the cue ball up at 260.
    dragWorld(*view.board(), {160, 300}, {160, 350});
    EXPECT_NEAR(view.engine().cueBall().vy, -260, 6);
    EXPECT_NEAR(view.engine().cueBall().vx, 0, 6);
    laterForSounds();
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 1);
    frames(2);
    ASSERT_TRUE(view.engine().isMoving());
    // A pull begun while a ball rolls is ignored to its end.
    const QPointF from = screenOf(*view.board(), {100, 300});
    press(from);
    moveTo(from + QPointF(0, 60));
    EXPECT_FALSE(view.pullStart());
    rollUntilStill(view);
    moveTo(from + QPointF(0, 120));
    release(from + QPointF(0, 120));
    EXPECT_FALSE(view.engine().isMoving());
    laterForSounds();
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 1);
}

TEST_F(EightBallViewTest, APullWhilePausedRollsOnResumeAndALongFrameIsClamped) {
    EightBallView& view = openView();
    session->pause();
    dragWorld(*view.board(), {160, 300}, {160, 400});
    const double vy = view.engine().cueBall().vy;
    EXPECT_LT(vy, -500);
    frames(10);
    EXPECT_EQ(view.engine().cueBall().y, 380);
    session->resume();
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().cueBall().y, 380 + vy * 0.03);
}

TEST_F(EightBallViewTest, AScratchPlaysTheMergeChimeAndReportsTheScore) {
    EightBallView& view = openView();
    // Straight at pocket 5 from the cue spot, clear of the rack.
    pullAway(view, {16, 484}, 140);
    rollUntilStill(view);
    laterForSounds();
    EXPECT_EQ(view.engine().cueBall().x, 160);
    EXPECT_EQ(view.engine().cueBall().y, 380);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 1);
    EXPECT_EQ(session->score(), 0);
    EXPECT_EQ(result(), GameSessionStatus::playing);
}

TEST_F(EightBallViewTest, TheModuleDescribesAFeaturedSportsGame) {
    EightBallModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("eight_ball"));
    EXPECT_EQ(meta.category, GameCategory::sports);
    EXPECT_EQ(meta.engineTier, GameEngineTier::physicsLoop);
    EXPECT_FALSE(meta.dailyEligible);
    EXPECT_FALSE(meta.resumable);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(meta.tags.size(), 5);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

TEST_F(EightBallViewTest, PicturesAtBothSizesInBothThemes) {
    EightBallView& view = openView();
    press(screenOf(*view.board(), {160, 300}));
    moveTo(screenOf(*view.board(), {130, 360}));
    ASSERT_TRUE(view.pullStart());
    savePngsAtBothSizes(QStringLiteral("eight_ball"));
    release(screenOf(*view.board(), {130, 360}));
}

TEST_F(EightBallViewTest, ARestartOrADifficultyChangeBuildsAFreshRack) {
    EightBallView& view = openView();
    dragWorld(*view.board(), {160, 300}, {160, 400});
    frames(30);
    ASSERT_NE(view.engine().cueBall().y, 380);
    session->restart();
    EXPECT_EQ(view.engine().cueBall().y, 380);
    EXPECT_FALSE(view.engine().isMoving());
    session->setDifficulty(GameDifficulty::easy);
    EXPECT_EQ(view.engine().difficulty, GameDifficulty::easy);
}

}  // namespace
}  // namespace tolvaren
