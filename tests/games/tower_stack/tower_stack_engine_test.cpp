/*
 * Checks TowerStackEngine's rules through its public fields and methods: the starting slab and
 * speed per difficulty, bouncing between x 0 and 180, perfect drops within 6 units that widen the
 * slab up to 190 and build a streak, trimming to the overlap, game over at an overlap of 4 or
 * less, where the next slab starts, the 460 speed cap and the clamp on frame length. Each test
 * writes movingX, direction or slabs directly before calling drop() or step(), so every case
 * starts from a known position rather than from elapsed time.
 */
#include "games/tower_stack/logic/tower_stack_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

// A typical 16 ms frame, well under the 0.03 s clamp, so one step moves movingX by exactly speed ×
// 0.016.
constexpr double kFrame = 0.016;

TEST(TowerStackEngineTest, TheFirstSlabStartsAtTheLeftEdgeAndSlidesAtBasePlusSix) {
    struct Case {
        GameDifficulty difficulty;
        double speed;
    };
    // The speeds fit a base plus 6 per stacked slab with one slab in the stack, e.g. easy 140 + 6
    // × 1 = 146; the cap test below fits the same rule.
    for (const Case& c : std::vector<Case>{{GameDifficulty::easy, 146},
                                           {GameDifficulty::normal, 191},
                                           {GameDifficulty::hard, 241},
                                           {GameDifficulty::expert, 296}}) {
        TowerStackEngine engine(c.difficulty);
        // The single starting slab spans 90..270, centred on the 360-wide board with 90 free on
        // each side.
        ASSERT_EQ(engine.stack(), (std::vector<StackedSlab>{{90, 180}}));
        EXPECT_EQ(engine.movingX, 0);
        EXPECT_EQ(engine.movingWidth, 180);
        engine.step(kFrame);
        // Starting at x 0 and moving right, one frame gives e.g. 146 × 0.016 = 2.336 on easy.
        EXPECT_DOUBLE_EQ(engine.movingX, c.speed * kFrame);
    }
}

TEST(TowerStackEngineTest, TheSlabBouncesAtBothEdges) {
    TowerStackEngine engine(GameDifficulty::easy);
    // A 2.336 step from 179 would pass the right limit of 180 (360 minus the 180 width), so the
    // slab is clamped to 180 and turned around.
    engine.movingX = 179;
    engine.step(kFrame);
    EXPECT_EQ(engine.movingX, 180);
    EXPECT_EQ(engine.direction, -1);
    // The mirror case: moving left from 1 is clamped at 0 and the direction flips back to +1.
    engine.movingX = 1;
    engine.step(kFrame);
    EXPECT_EQ(engine.movingX, 0);
    EXPECT_EQ(engine.direction, 1);
}

TEST(TowerStackEngineTest, PerfectDropsWidenTheSlabAndBuildAStreak) {
    TowerStackEngine engine(GameDifficulty::normal);
    const std::vector<int> scores{70, 160, 270};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const StackedSlab top = engine.stack().back();
        // Alternating +5.9 and -5.9 offsets stay just inside the perfect window, which ends at 6
        // as the drop below shows.
        engine.movingX = top.x + (i % 2 == 0 ? 5.9 : -5.9);
        ASSERT_TRUE(engine.drop());
        // A perfect drop keeps the top slab's x and adds 4 to its width, capped at 190: 180, 184,
        // 188, then 190.
        EXPECT_EQ(engine.stack().back(), (StackedSlab{top.x, std::min(190.0, top.width + 4)}));
        EXPECT_EQ(engine.perfectStreak, static_cast<int>(i) + 1);
        // The increments 70, 90 and 110 grow by 20 with each step of the streak.
        EXPECT_EQ(engine.score, scores[i]);
    }
    // A drop 6 units off is cut to the overlap and resets the streak.
    const StackedSlab top = engine.stack().back();
    engine.movingX = top.x + 6;
    ASSERT_TRUE(engine.drop());
    // Only the overlap is kept: it starts 6 right of the top slab and is 6 narrower, 190 becoming
    // 184.
    EXPECT_EQ(engine.stack().back(), (StackedSlab{top.x + 6, top.width - 6}));
    EXPECT_EQ(engine.perfectStreak, 0);
    // A plain drop adds 25, so 270 + 25 = 295.
    EXPECT_EQ(engine.score, 295);
}

TEST(TowerStackEngineTest, APerfectSlabNeverGrowsBeyond190) {
    TowerStackEngine engine(GameDifficulty::easy);
    for (int i = 0; i < 5; ++i) {
        // Dropping exactly on the top slab five times gives widths 184, 188, 190, 190, 190.
        engine.movingX = engine.stack().back().x;
        ASSERT_TRUE(engine.drop());
    }
    EXPECT_EQ(engine.stack().back().width, 190);
    // The next moving slab takes the width of the slab just placed.
    EXPECT_EQ(engine.movingWidth, 190);
}

TEST(TowerStackEngineTest, AnOverlapOfFourOrLessEndsTheGame) {
    struct Case {
        double movingX;
        bool placed;
        double width;
    };
    // The top slab spans 90 .. 270 and the moving one is 180 wide.
    for (const Case& c : std::vector<Case>{{266, false, 0},
                                           {265.5, true, 4.5},
                                           {-86, false, 0},
                                           {-85.5, true, 4.5},
                                           {300, false, 0}}) {
        TowerStackEngine engine(GameDifficulty::normal);
        // At 266 the moving slab spans 266..446, overlapping 90..270 by exactly 4, so the game
        // ends; at 265.5 the overlap is 4.5 and the slab stays. The same holds on the left at -86
        // and -85.5, and 300 does not overlap at all.
        engine.movingX = c.movingX;
        EXPECT_EQ(engine.drop(), c.placed) << c.movingX;
        EXPECT_EQ(engine.over, !c.placed);
        if (c.placed) {
            EXPECT_DOUBLE_EQ(engine.stack().back().width, c.width);
            // A placed drop that is not perfect scores 25 from zero.
            EXPECT_EQ(engine.score, 25);
        } else {
            EXPECT_EQ(engine.stack().size(), 1u);
            EXPECT_EQ(engine.score, 0);
            // Nothing moves or drops once over.
            const double x = engine.movingX;
            engine.step(kFrame);
            EXPECT_EQ(engine.movingX, x);
            EXPECT_FALSE(engine.drop());
        }
    }
}

TEST(TowerStackEngineTest, TheNextSlabStartsAtTheEdgeTheDroppedOneWasHeadingTo) {
    TowerStackEngine engine(GameDifficulty::normal);
    engine.movingX = 100;  // moving right
    // Spanning 100..280 over 90..270 leaves an overlap of 170 at x 100; the slab was heading
    // right, so the next one starts at the right edge, 360 − 170 = 190, moving left.
    ASSERT_TRUE(engine.drop());
    EXPECT_EQ(engine.direction, -1);
    EXPECT_EQ(engine.movingWidth, 170);
    EXPECT_EQ(engine.movingX, 360 - 170);
    // The next slab was moving left, so after this drop the following slab starts at x 0 moving
    // right.
    engine.movingX = 95;  // moving left
    ASSERT_TRUE(engine.drop());
    EXPECT_EQ(engine.direction, 1);
    EXPECT_EQ(engine.movingX, 0);
}

TEST(TowerStackEngineTest, TheSlideSpeedStopsAt460) {
    struct Case {
        GameDifficulty difficulty;
        std::size_t capped;  // slabs from which the cap holds
    };
    for (const Case& c : std::vector<Case>{{GameDifficulty::easy, 54}, {GameDifficulty::expert, 29}}) {
        TowerStackEngine engine(c.difficulty);
        // With capped − 1 slabs the speed is just below the cap: easy 140 + 6 × 53 = 458, expert
        // 290 + 6 × 28 = 458; one more slab would give 464 and is held at 460.
        engine.slabs.assign(c.capped - 1, StackedSlab{90, 180});
        EXPECT_EQ(engine.slideSpeed(), 458);
        engine.slabs.push_back({90, 180});
        EXPECT_EQ(engine.slideSpeed(), 460);
        // With 200 slabs the speed still holds at 460, so one frame from 0 moves 460 × 0.016.
        engine.slabs.resize(200, StackedSlab{90, 180});
        engine.movingX = 0;
        engine.step(kFrame);
        EXPECT_DOUBLE_EQ(engine.movingX, 460 * kFrame);
    }
}

TEST(TowerStackEngineTest, ALongFrameAdvancesOnly003Seconds) {
    TowerStackEngine engine(GameDifficulty::easy);
    // A 0.5 s frame is cut to 0.03 s: 146 × 0.03 = 4.38.
    engine.step(0.5);
    EXPECT_DOUBLE_EQ(engine.movingX, 146 * 0.03);
    engine.movingX = 0;
    // A zero-length frame is raised to 0.001 s, so the slab still advances 0.146.
    engine.step(0.0);
    EXPECT_DOUBLE_EQ(engine.movingX, 146 * 0.001);
}

}  // namespace
}  // namespace tolvaren
