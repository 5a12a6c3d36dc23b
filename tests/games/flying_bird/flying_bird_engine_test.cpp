/*
 * Checks the flying-bird engine by building it from a difficulty and seed, setting its public
 * fields directly and calling step with fixed time slices. A flap starts the game and sets the
 * vertical speed; each step adds gravity to the speed before moving the bird, then scrolls the
 * pipe pairs left, where they score, spawn and are removed. Several tests overwrite pipes, birdY
 * or velocityY after construction to build exact scenes.
 */
#include "games/flying_bird/logic/flying_bird_engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvaren {
namespace {

// One step of 0.016 s; at normal speed 155 a pair moves 2.48 per step.
constexpr double kFrame = 0.016;

// A started engine on normal whose only pair is `pipe`.
FlyingBirdEngine withPipe(PipeObstacle pipe) {
    // Setting started skips the flap, so the bird begins at y 260 with no speed; a pair is given
    // as x, gap centre, gap size and passed.
    FlyingBirdEngine engine(GameDifficulty::normal, 7);
    engine.started = true;
    engine.pipes = {pipe};
    return engine;
}

TEST(FlyingBirdEngineTest, TheGapsFollowTheDifficultyAndStayBetween70And450) {
    struct Case {
        GameDifficulty difficulty;
        double gap, speed;
    };
    for (const Case& c : std::vector<Case>{{GameDifficulty::easy, 156, 125},
                                           {GameDifficulty::normal, 136, 155},
                                           {GameDifficulty::hard, 120, 185},
                                           {GameDifficulty::expert, 106, 220}}) {
        EXPECT_EQ(FlyingBirdEngine::scrollSpeed(c.difficulty), c.speed);
        for (std::int64_t seed = 0; seed < 40; ++seed) {
            const FlyingBirdEngine engine(c.difficulty, seed);
            ASSERT_EQ(engine.pipes.size(), 2u);
            EXPECT_EQ(engine.pipes[0].x, 460);
            EXPECT_EQ(engine.pipes[1].x, 660);
            // The first gap centre is lo + (hi - lo) x the first draw.
            SeededRandom draws(static_cast<std::uint64_t>(seed));
            // For normal's 136 gap the centres lie between 68 + 70 = 138 and 450 − 68 = 382, so
            // both edges stay inside 70..450.
            const double lo = c.gap / 2 + 70;
            const double hi = 450 - c.gap / 2;
            EXPECT_DOUBLE_EQ(engine.pipes[0].gapCentre, lo + (hi - lo) * draws.nextDouble());
            EXPECT_DOUBLE_EQ(engine.pipes[1].gapCentre, lo + (hi - lo) * draws.nextDouble());
            for (const PipeObstacle& pipe : engine.pipes) {
                EXPECT_EQ(pipe.gapSize, c.gap);
                EXPECT_GE(pipe.gapCentre - c.gap / 2, 70);
                EXPECT_LE(pipe.gapCentre + c.gap / 2, 450);
            }
        }
    }
}

TEST(FlyingBirdEngineTest, NothingMovesBeforeTheFirstFlap) {
    FlyingBirdEngine engine(GameDifficulty::expert, 3);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(engine.step(kFrame));
    }
    EXPECT_EQ(engine.birdY, 260);
    EXPECT_EQ(engine.velocityY, 0);
    EXPECT_EQ(engine.pipes[0].x, 460);
    EXPECT_EQ(engine.score, 0);
    EXPECT_FALSE(engine.gameOver);
}

TEST(FlyingBirdEngineTest, AFlapReplacesTheSpeed) {
    FlyingBirdEngine engine(GameDifficulty::normal, 3);
    engine.flap();
    EXPECT_TRUE(engine.started);
    EXPECT_EQ(engine.velocityY, -340);
    engine.step(kFrame);
    // The speed changes first, −340 + 980 × 0.016 = −324.32; the bird then moves with it to
    // 254.81088, and the pair to 460 − 2.48 = 457.52.
    EXPECT_DOUBLE_EQ(engine.velocityY, -340 + 980 * kFrame);
    EXPECT_DOUBLE_EQ(engine.birdY, 260 + (-340 + 980 * kFrame) * kFrame);
    EXPECT_DOUBLE_EQ(engine.pipes[0].x, 460 - 155 * kFrame);
    engine.flap();  // still rising
    EXPECT_EQ(engine.velocityY, -340);
}

TEST(FlyingBirdEngineTest, TheCeilingAndTheFloorEndTheGame) {
    struct Case {
        double y, velocity;
        bool over;
    };
    for (const Case& c : std::vector<Case>{{16, -200, true},  // centre above 15
                                           {20, -200, false},
                                           {504, 200, true},  // bottom below 520
                                           {500, 200, false}}) {
        // The pair at 400 is away from the bird, so only the bounds decide; after the step the
        // bird is at 13.05 or 17.05 near the top, 507.45 or 503.45 near the bottom.
        FlyingBirdEngine engine = withPipe({400, 260, 136});
        engine.birdY = c.y;
        engine.velocityY = c.velocity;
        engine.step(kFrame);
        EXPECT_EQ(engine.gameOver, c.over) << c.y;
    }
}

TEST(FlyingBirdEngineTest, APipePairHitsTheBirdOutsideItsGap) {
    struct Case {
        double x, gapCentre;
        bool over;
    };
    // The bird stands at y 260 (moves by 0.25 in the step); the gap is 136.
    for (const Case& c : std::vector<Case>{{60, 260, false},   // inside the gap
                                           {60, 190, true},    // bird below the gap
                                           {60, 330, true},    // bird above the gap
                                           {114, 100, false},  // not yet alongside (x 111.52 after the step)
                                           {110, 100, true},
                                           {26, 100, false}}) {  // already behind (right edge 77.52)
        // The pair moves 2.48 left; it is 54 wide (23.52 to 77.52) and its gap spans 68 each side,
        // so centre 190 ends at 258 and centre 330 starts at 262.
        FlyingBirdEngine engine = withPipe({c.x, c.gapCentre, 136});
        engine.step(kFrame);
        EXPECT_EQ(engine.gameOver, c.over) << c.x << " " << c.gapCentre;
    }
}

TEST(FlyingBirdEngineTest, APairPassedAndHitInOneStepStillScores) {
    FlyingBirdEngine engine = withPipe({40, 100, 136});
    // x 37.52 after the step and a gap of 32..168 miss the bird at 260, yet the pair counts as
    // passed in the same step: 10 points and a true return.
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_TRUE(engine.gameOver);
    EXPECT_EQ(engine.score, 10);
    EXPECT_TRUE(engine.pipes[0].passed);
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.score, 10);
}

TEST(FlyingBirdEngineTest, PairsScoreOnceLeaveAndAreFollowedAtX400) {
    FlyingBirdEngine engine = withPipe({171, 260, 136});
    engine.step(kFrame);  // 168.52: below 170, so a pair joins at 400
    ASSERT_EQ(engine.pipes.size(), 2u);
    EXPECT_EQ(engine.pipes[1].x, 400);
    // passed stops the pair at 41 from scoring a second time.
    engine.pipes = {{41, 260, 136}, {300, 260, 136}};
    EXPECT_TRUE(engine.step(kFrame));
    EXPECT_FALSE(engine.step(kFrame));
    EXPECT_EQ(engine.score, 10);
    // The passed pair ends at −65.48, right edge −11.48, and is removed.
    engine.pipes = {{-63, 260, 136, true}, {300, 260, 136}};
    engine.step(kFrame);
    ASSERT_EQ(engine.pipes.size(), 1u);
    EXPECT_DOUBLE_EQ(engine.pipes[0].x, 300 - 155 * kFrame);
}

TEST(FlyingBirdEngineTest, ALongFrameAdvancesOnly003Seconds) {
    FlyingBirdEngine engine(GameDifficulty::normal, 3);
    engine.flap();
    engine.step(0.5);
    // The 0.5 s step is cut to 0.03: −340 + 29.4 = −310.6, and the pair moves 4.65 to 455.35.
    EXPECT_DOUBLE_EQ(engine.velocityY, -340 + 980 * 0.03);
    EXPECT_DOUBLE_EQ(engine.pipes[0].x, 460 - 155 * 0.03);
}

TEST(FlyingBirdEngineTest, TheSameSeedAndStepsRepeatTheSameWorld) {
    auto play = [](std::int64_t seed) {
        FlyingBirdEngine engine(GameDifficulty::easy, seed);
        std::vector<double> gaps;
        engine.flap();
        for (int i = 0; i < 3000 && !engine.gameOver; ++i) {
            // Keep the bird near the middle of the next gap.
            const PipeObstacle* next = nullptr;
            for (const PipeObstacle& pipe : engine.pipes) {
                // The next pair is the first whose right edge, x + 54, is not left of 81.
                if (pipe.x + 54 >= 81) {
                    next = &pipe;
                    break;
                }
            }
            const double target = next != nullptr ? next->gapCentre + 20 : 260;
            // y grows downward, so this flaps when the bird is lower than the point 20 under the
            // gap centre and falling.
            if (engine.birdY > target && engine.velocityY > 0) {
                engine.flap();
            }
            engine.step(kFrame);
        }
        for (const PipeObstacle& pipe : engine.pipes) {
            gaps.push_back(pipe.gapCentre);
        }
        // The score goes last, so first.back() is the score: at least 50 means at least five pairs
        // at 10 each.
        gaps.push_back(engine.score);
        return gaps;
    };
    const std::vector<double> first = play(99);
    EXPECT_GE(first.back(), 50);
    EXPECT_EQ(play(99), first);
    EXPECT_NE(play(100), first);
}

}  // namespace
}  // namespace tolvaren
