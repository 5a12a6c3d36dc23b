// The mini racing view in a session: a car left in its lane meets a rival
// and the game ends lost and recorded with distance / 8; a car steered
// round the traffic keeps going; lane taps (clamped to the road) with a tap
// each, key-down lanes without sound; a pause, a long frame, the daily
// traffic; the module and pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/kit/stat_pill.h"
#include "games/mini_racing/mini_racing_module.h"
#include "games/mini_racing/ui/mini_racing_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

class MiniRacingViewTest : public testing::GameViewHarness {
protected:
    MiniRacingView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("mini_racing"), daily);
        return *show(new MiniRacingView(session.get(), nullptr, &ticker), size);
    }

    // The x of a lane's middle on the road.
    static double laneX(int lane) { return (lane + 0.5) * MiniRacingView::kRoadWidth / 3; }

    // Keys into a lane without a rival near the car.
    void dodge(const MiniRacingView& view) {
        const MiniRacingEngine& e = view.engine();
        auto clear = [&](int lane) {
            return std::none_of(e.rivals.begin(), e.rivals.end(), [&](const RivalCar& rival) {
                return rival.lane == lane && rival.y > 260 && rival.y < 480;
            });
        };
        if (clear(e.lane)) {
            return;
        }
        for (int lane : {0, 1, 2}) {
            if (std::abs(lane - e.lane) == 1 && clear(lane)) {
                key(lane < e.lane ? Qt::Key_Left : Qt::Key_Right);
                return;
            }
        }
    }
};

TEST_F(MiniRacingViewTest, ACarLeftInItsLaneMeetsARivalAndLoses) {
    MiniRacingView& view = openView();
    EXPECT_FALSE(view.chip()->isVisible());
    for (int i = 0; i < 3000 && result() == GameSessionStatus::playing; ++i) {
        frames(1);
        // By the hundred while driving, in full at the end.
        const int score = view.engine().score();
        EXPECT_EQ(session->score(), result() == GameSessionStatus::playing ? score / 100 * 100 : score);
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    const int score = view.engine().score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(session->score(), score);
    EXPECT_EQ(view.engine().lane, 1);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("mini_racing").size() == 1; }));
    EXPECT_EQ(matches("mini_racing")[0].result, "lost");
    EXPECT_EQ(matches("mini_racing")[0].score, score);
    // Lane changes after the crash change nothing.
    key(Qt::Key_Left);
    tapWorld(*view.board(), {laneX(2), 300});
    EXPECT_EQ(view.engine().lane, 1);
}

TEST_F(MiniRacingViewTest, ACarSteeredRoundTheTrafficKeepsGoing) {
    MiniRacingView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 17});
    for (int i = 0; i < 900 && result() == GameSessionStatus::playing; ++i) {
        dodge(view);
        frames(1);
        laterForSounds();
    }
    EXPECT_EQ(result(), GameSessionStatus::playing);
    EXPECT_GE(view.engine().score(), 500);
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 0);  // keys play nothing
    // One chime for each hundred driven.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), view.engine().score() / 100);
}

TEST_F(MiniRacingViewTest, TapsTakeTheLaneUnderTheFingerAndKeysMoveOneLane) {
    MiniRacingView& view = openView();
    session->pause();  // lanes change in any state
    struct Tap {
        double x;
        int lane;
    };
    for (const Tap& t : std::vector<Tap>{{laneX(0), 0}, {laneX(2), 2}, {laneX(1), 1}, {-80, 0}, {400, 2}}) {
        tapWorld(*view.board(), {t.x, 250});
        EXPECT_EQ(view.engine().lane, t.lane) << t.x;
        laterForSounds();
    }
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 5);
    key(Qt::Key_Left);
    key(Qt::Key_A);
    EXPECT_EQ(view.engine().lane, 0);
    key(Qt::Key_Left);
    EXPECT_EQ(view.engine().lane, 0);
    key(Qt::Key_D);
    key(Qt::Key_Right, true);  // repeats do nothing
    key(Qt::Key_Up);
    EXPECT_EQ(view.engine().lane, 1);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 5);
    const double distance = view.engine().distance;
    frames(10);
    EXPECT_EQ(view.engine().distance, distance);
}

TEST_F(MiniRacingViewTest, ALongFrameAdvancesTheRoadBy003Seconds) {
    MiniRacingView& view = openView();
    frames(1);
    const double distance = view.engine().distance;
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_NEAR(view.engine().distance - distance, view.engine().speed() * 0.03, 1e-9);
}

TEST_F(MiniRacingViewTest, ADailyChallengeRepeatsTheTraffic) {
    const Daily daily{QStringLiteral("2026-12-16"), 555};
    expectSameOnBothRuns([&] {
        MiniRacingView& view = openView(kDesktop, daily);
        frames(120);
        std::vector<int> traffic;
        for (const RivalCar& rival : view.engine().rivals) {
            traffic.push_back(rival.lane);
            traffic.push_back(rival.colour);
        }
        return traffic;
    });
}

TEST_F(MiniRacingViewTest, TheModuleIsAFeaturedDailySportsGame) {
    MiniRacingModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("mini_racing"));
    EXPECT_EQ(module.metadata().category, GameCategory::sports);
    EXPECT_TRUE(module.metadata().dailyEligible);
    EXPECT_TRUE(module.metadata().isFeatured);
    expectGlyphTileIcon(module);
}

TEST_F(MiniRacingViewTest, PicturesAtBothSizesInBothThemes) {
    MiniRacingView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 9});
    for (int i = 0; i < 200; ++i) {
        dodge(view);
        frames(1);
    }
    savePngsAtBothSizes(QStringLiteral("mini_racing"));
}

}  // namespace
}  // namespace tolvaren
