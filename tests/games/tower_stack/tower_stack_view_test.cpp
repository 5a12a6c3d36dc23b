// The tower stack view in a session: drops on taps, Space and Down until a
// missed drop ends the game lost and recorded; a held key drops once; a
// pause freezes the slab and its input; the module and pictures.
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/tower_stack/tower_stack_module.h"
#include "games/tower_stack/ui/tower_stack_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// openView starts a "tower_stack" session and shows a view wired to the harness's session and
// ticker, so frames() drives the engine.
class TowerStackViewTest : public testing::GameViewHarness {
protected:
    TowerStackView& openView(QSize size = kDesktop) {
        start(QStringLiteral("tower_stack"));
        return *show(new TowerStackView(session.get(), nullptr, &ticker), size);
    }

    // Waits until the slab's left edge is within `within` of the top slab's.
    void waitForAlignment(const TowerStackView& view, double within) {
        // Advances at most 400 frames one at a time. A limit of 2 or 3 keeps the drop within the
        // perfect window of under 6 units.
        for (int i = 0; i < 400; ++i) {
            if (std::abs(view.engine().movingX - view.engine().stack().back().x) < within) {
                return;
            }
            frames(1);
        }
        // FAIL() only returns from this helper, so the calling test keeps running after the
        // failure.
        FAIL() << "the slab never lined up";
    }
};

TEST_F(TowerStackViewTest, DropsBuildTheTowerUntilAMissedDropEndsTheGame) {
    TowerStackView& view = openView();
    EXPECT_FALSE(view.chip()->isVisible());
    waitForAlignment(view, 2);
    // A tap on the board drops the slab, as Space and Down do.
    tapWorld(*view.board(), {20, 40});
    laterForSounds();
    ASSERT_EQ(view.engine().stack().size(), 2u);
    waitForAlignment(view, 2);
    key(Qt::Key_Space);
    laterForSounds();
    waitForAlignment(view, 2);
    key(Qt::Key_Down);
    ASSERT_EQ(view.engine().stack().size(), 4u);
    // Three perfect drops score 70, 90 and 110 as the streak grows, and the session's last
    // reported score matches the engine's total.
    EXPECT_EQ(view.engine().score, 70 + 90 + 110);
    EXPECT_EQ(scores.back(), 270);
    // Each of the three perfect drops produced one "merge" effect.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 3);
    // W, S and Up do nothing here.
    key(Qt::Key_W);
    key(Qt::Key_S);
    key(Qt::Key_Up);
    EXPECT_EQ(view.engine().stack().size(), 4u);
    // Drops at the edges cut the tower down until one misses it.
    for (int i = 0; i < 5000 && result() == GameSessionStatus::playing; ++i) {
        const TowerStackEngine& e = view.engine();
        const StackedSlab top = e.stack().back();
        const double overlap = std::min(top.x + top.width, e.movingX + e.movingWidth) - std::max(top.x, e.movingX);
        if (overlap <= 4 || e.movingX == 0 || e.movingX + e.movingWidth == 360) {
            key(Qt::Key_Space);
            laterForSounds();
        }
        frames(1);
    }
    EXPECT_TRUE(view.engine().over);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    const int score = view.engine().score;
    const std::size_t height = view.engine().stack().size();
    // The edge drops that still landed added to the score after the three perfect ones.
    EXPECT_GT(score, 270);
    // The match row appears later, so the test waits until exactly one "tower_stack" row exists
    // before reading it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("tower_stack").size() == 1; }));
    EXPECT_EQ(matches("tower_stack")[0].result, "lost");
    EXPECT_EQ(matches("tower_stack")[0].score, score);
    // Input after the end changes nothing.
    tapWorld(*view.board(), {180, 200});
    key(Qt::Key_Down);
    // The tap and the key after the loss leave the stack height as it was at the end.
    EXPECT_EQ(view.engine().stack().size(), height);
}

TEST_F(TowerStackViewTest, AHeldKeyDropsOneSlab) {
    TowerStackView& view = openView();
    waitForAlignment(view, 2);
    key(Qt::Key_Space);
    for (int i = 0; i < 5; ++i) {
        // The true argument marks these presses as repeats of a held key; none of them drops
        // another slab.
        key(Qt::Key_Space, true);
        key(Qt::Key_Down, true);
        frames(3);
    }
    EXPECT_EQ(view.engine().stack().size(), 2u);
}

TEST_F(TowerStackViewTest, WhilePausedTheSlabStandsStillAndInputDoesNothing) {
    TowerStackView& view = openView();
    frames(5);
    session->pause();
    // Read after the pause, so any movement during the 20 frames would show.
    const double x = view.engine().movingX;
    frames(20);
    EXPECT_EQ(view.engine().movingX, x);
    key(Qt::Key_Space);
    tapWorld(*view.board(), {180, 200});
    EXPECT_EQ(view.engine().stack().size(), 1u);
    session->resume();
    frames(1);
    // A single frame after resume moves the slab again.
    EXPECT_GT(view.engine().movingX, x);
}

TEST_F(TowerStackViewTest, ALongFrameSlidesTheSlabFor003Seconds) {
    TowerStackView& view = openView();
    frames(1);
    const double x = view.engine().movingX;
    frameAfterGap(std::chrono::milliseconds(500));
    // The 500 ms gap is cut to 0.03 s at the normal speed of 191, moving the slab 5.73 units.
    EXPECT_DOUBLE_EQ(view.engine().movingX, x + 191 * 0.03);
}

TEST_F(TowerStackViewTest, ARestartBuildsAFreshEngine) {
    TowerStackView& view = openView();
    waitForAlignment(view, 3);
    key(Qt::Key_Space);
    ASSERT_EQ(view.engine().stack().size(), 2u);
    session->restart();
    // The restart replaces the engine: the stack is back to the single starting slab and the score
    // is 0.
    EXPECT_EQ(view.engine().stack().size(), 1u);
    EXPECT_EQ(view.engine().score, 0);
}

TEST_F(TowerStackViewTest, TheModuleIsAnArcadeGameWithoutDailyChallenge) {
    TowerStackModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("tower_stack"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_FALSE(module.metadata().dailyEligible);
    EXPECT_FALSE(module.metadata().isFeatured);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

TEST_F(TowerStackViewTest, PicturesAtBothSizesInBothThemes) {
    TowerStackView& view = openView();
    // Fifteen slabs, so that the bottom ones have scrolled away.
    while (view.engine().stack().size() < 15) {
        waitForAlignment(view, 3);
        key(Qt::Key_Space);
    }
    frames(7);
    savePngsAtBothSizes(QStringLiteral("tower_stack"));
}

}  // namespace
}  // namespace tolvaren
