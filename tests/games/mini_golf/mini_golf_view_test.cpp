// The mini golf view in a session: the course putted round by a player
// following a route around each hole's walls, the hole line, pulls while
// the ball rolls, the module and pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/mini_golf/mini_golf_module.h"
#include "games/mini_golf/ui/mini_golf_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

// Distance a putt rolls per unit of starting speed at 16 ms frames: the
// speed shrinks by 0.982 each frame.
constexpr double kRollPerSpeed = 0.016 / (1 - 0.982);

// Each test starts a mini_golf session and drives the view through the harness's ticker, one frame
// at a time.
class MiniGolfViewTest : public testing::GameViewHarness {
protected:
    MiniGolfView& openView(QSize size = kDesktop) {
        start(QStringLiteral("mini_golf"));
        return *show(new MiniGolfView(session.get(), nullptr, &ticker), size);
    }

    // A pull-back drag that putts the ball towards `target`, `extra` units
    // past it.
    void puttTowards(const MiniGolfView& view, QPointF target, double extra) {
        const QPointF ball(view.engine().ballX, view.engine().ballY);
        const QPointF to = target - ball;
        const double distance = std::hypot(to.x(), to.y());
        // A putt of speed v rolls 0.016·v·(1 + 0.982 + 0.982² + …) = v × kRollPerSpeed, which is
        // about 0.889·v. The speed is therefore the wanted distance divided by that factor. For
        // example, 100 units plus 0 extra needs a speed of about 112.5.
        const double speed = (distance + extra) / kRollPerSpeed;
        // The putt velocity is the pull times kPuttPerPull, so the pull length is the speed
        // divided by it. The pull points along the unit vector towards the target.
        const QPointF pull = to / distance * (speed / MiniGolfView::kPuttPerPull);
        // The drag starts at a fixed board point rather than at the ball. It ends at from − pull,
        // a pull back away from the target, and the ball is putted the other way.
        const QPointF from(170, 250);
        dragWorld(*view.board(), from, from - pull);
    }

    // Frames are advanced one at a time until the engine stops, for at most 2000 frames.
    void rollUntilStill(const MiniGolfView& view) {
        for (int i = 0; i < 2000 && view.engine().isMoving(); ++i) {
            frames(1);
        }
    }
};

// Stops on the way from each tee to its cup, clear of the walls.
const std::vector<QPointF>& routeOf(int hole) {
    static const std::vector<std::vector<QPointF>> kRoutes{
        {{60, 250}},
        {{275, 225}, {60, 220}},
        {{290, 400}, {285, 120}},
        {{170, 280}, {60, 210}},
        {{240, 300}, {150, 290}, {40, 210}, {40, 110}},
    };
    // The routes are indexed by hole − 1, so only holes 1 to 5 have a route.
    return kRoutes[static_cast<std::size_t>(hole - 1)];
}

// The player aims at the next unreached stop on the route, then at the cup. It adds 40 units past
// the cup because the cup takes the ball at any speed. The loop gives up after 60 putts.
TEST_F(MiniGolfViewTest, TheCourseIsPuttedRoundToItsEndAndRecorded) {
    MiniGolfView& view = openView();
    EXPECT_EQ(view.chip()->text(), QStringLiteral("\u26F3 Hole 1/5  \u2022  Moves: 0"));
    int hole = 1;
    std::size_t stop = 0;
    int putts = 0;
    std::vector<int> strokesAtDrop;
    while (result() == GameSessionStatus::playing && putts < 60) {
        const std::vector<QPointF>& route = routeOf(hole);
        const QPointF ball(view.engine().ballX, view.engine().ballY);
        // Skip the stops already reached.
        while (stop < route.size() && std::hypot(route[stop].x() - ball.x(), route[stop].y() - ball.y()) < 30) {
            ++stop;
        }
        if (stop < route.size()) {
            puttTowards(view, route[stop], 0);
        } else {
            puttTowards(view, {view.engine().cupX, view.engine().cupY}, 40);
        }
        ++putts;
        rollUntilStill(view);
        laterForSounds();
        // A drop shows either as a new hole number or, on hole 5, as finished with the hole
        // unchanged.
        if (view.engine().hole != hole || view.engine().finished) {
            strokesAtDrop.push_back(view.engine().strokes);
            hole = view.engine().hole;
            stop = 0;
        }
    }
    ASSERT_EQ(result(), GameSessionStatus::won) << putts << " putts, hole " << view.engine().hole;
    ASSERT_EQ(strokesAtDrop.size(), 5u);
    const int strokes = view.engine().strokes;
    // Every putt in the loop was accepted, so the strokes equal the putts.
    EXPECT_EQ(strokes, putts);
    EXPECT_EQ(session->score(), MiniGolfEngine::scoreFor(strokes));
    // The score changed only when a hole was sunk.
    std::vector<qint64> reported;
    for (int s : strokesAtDrop) {
        reported.push_back(MiniGolfEngine::scoreFor(s));
    }
    // The harness records every score the session reported. Consecutive repeats and the starting 0
    // are removed, so each remaining value marks one drop.
    std::vector<qint64> seen = scores;
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    seen.erase(std::remove(seen.begin(), seen.end(), 0), seen.end());
    EXPECT_EQ(seen, reported);
    // Each sunk hole plays one merge sound and each putt plays one tap.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 5);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), putts);
    EXPECT_EQ(view.chip()->text(), QStringLiteral("\u26F3 Hole 5/5  \u2022  Moves: %1").arg(strokes));
    // The match record is saved asynchronously, so the test waits for it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("mini_golf").size() == 1; }));
    EXPECT_EQ(matches("mini_golf")[0].result, "won");
    EXPECT_EQ(matches("mini_golf")[0].score, MiniGolfEngine::scoreFor(strokes));
    // Nothing more is accepted.
    dragWorld(*view.board(), {170, 250}, {170, 350});
    EXPECT_EQ(view.engine().strokes, strokes);
}

TEST_F(MiniGolfViewTest, PullsWhileTheBallRollsDrawNothingAndPuttNothing) {
    MiniGolfView& view = openView();
    // A 100-unit pull down putts the ball up at about 450, and the chip counts the move at once.
    dragWorld(*view.board(), {170, 250}, {170, 350});
    EXPECT_NEAR(view.engine().vy, -450, 10);
    EXPECT_EQ(view.chip()->text(), QStringLiteral("\u26F3 Hole 1/5  \u2022  Moves: 1"));
    frames(3);
    ASSERT_TRUE(view.engine().isMoving());
    // A press while the ball rolls starts no pull, so its release putts nothing.
    press(screenOf(*view.board(), {100, 300}));
    moveTo(screenOf(*view.board(), {100, 360}));
    EXPECT_FALSE(view.pullStart());
    release(screenOf(*view.board(), {100, 360}));
    EXPECT_EQ(view.engine().strokes, 1);
    // A short pull (2 units: 9 units per second) costs no stroke.
    rollUntilStill(view);
    // A 2-unit pull is 9 units per second, below the 15-unit minimum, so the engine refuses it.
    dragWorld(*view.board(), {170, 250}, {170, 252});
    EXPECT_EQ(view.engine().strokes, 1);
    EXPECT_FALSE(view.pullStart());
}

TEST_F(MiniGolfViewTest, APuttWhilePausedRollsOnResumeAndALongFrameIsClamped) {
    MiniGolfView& view = openView();
    // A pull while paused still sets the velocity, but frames do not move the ball until the
    // session resumes.
    session->pause();
    dragWorld(*view.board(), {170, 250}, {170, 300});
    frames(5);
    EXPECT_EQ(view.engine().ballY, 440);
    session->resume();
    const double vy = view.engine().vy;
    frameAfterGap(std::chrono::milliseconds(500));
    // The first frame after a 500 ms gap rolls the ball for only 0.03 s.
    EXPECT_DOUBLE_EQ(view.engine().ballY, 440 + vy * 0.03);
}

TEST_F(MiniGolfViewTest, TheModuleAndARestartOnADifficultyChange) {
    MiniGolfModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("mini_golf"));
    EXPECT_EQ(meta.category, GameCategory::sports);
    EXPECT_FALSE(meta.dailyEligible);
    EXPECT_FALSE(meta.isFeatured);
    // The module declares 3 rule keys.
    EXPECT_EQ(module.ruleKeys().size(), 3);
    expectGlyphTileIcon(module);

    MiniGolfView& view = openView();
    dragWorld(*view.board(), {170, 250}, {170, 300});
    ASSERT_EQ(view.engine().strokes, 1);
    // A difficulty change restarts the game on hole 1 with no strokes.
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view.engine().strokes, 0);
    EXPECT_EQ(view.engine().hole, 1);
    EXPECT_EQ(view.chip()->text(), QStringLiteral("\u26F3 Hole 1/5  \u2022  Moves: 0"));
}

TEST_F(MiniGolfViewTest, PicturesAtBothSizesInBothThemes) {
    // The pictures capture a pull in progress, under the Chinese locale.
    useChinese();
    MiniGolfView& view = openView();
    press(screenOf(*view.board(), {170, 250}));
    moveTo(screenOf(*view.board(), {200, 320}));
    savePngsAtBothSizes(QStringLiteral("mini_golf"));
    release(screenOf(*view.board(), {200, 320}));
}

}  // namespace
}  // namespace tolvaren
