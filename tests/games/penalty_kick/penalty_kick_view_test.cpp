// The penalty kick view in a session: a daily shoot-out played to its
// result and recorded, the cells after a goal and a save, taps while paused
// or after the end, the module and pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/stat_pill.h"
#include "games/penalty_kick/penalty_kick_module.h"
#include "games/penalty_kick/ui/penalty_kick_view.h"
#include "shared/rendering/icon_font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

class PenaltyKickViewTest : public testing::GameViewHarness {
protected:
    PenaltyKickView& openView(std::optional<Daily> daily = std::nullopt, QSize size = kDesktop) {
        start(QStringLiteral("penalty_kick"), daily);
        return *show(new PenaltyKickView(session.get()), size);
    }

    void tapZone(const PenaltyKickView& view, int zone) {
        tapWorld(*view.board(), PenaltyKickView::cellRect(zone).center());
    }

    static QString scoreLine(int goals, int left) {
        return QStringLiteral("\u26BD %1  \u2022  ").arg(goals) + currentTexts().gameShotsLeft() +
               QStringLiteral(": %1").arg(left);
    }
};

TEST_F(PenaltyKickViewTest, ADailyShootOutIsPlayedToItsResultAndReplaysAlikeAfterARestart) {
    const Daily daily{"2026-12-16", 20261216};
    PenaltyKickView& view = openView(daily);
    EXPECT_EQ(view.chip()->text(), scoreLine(0, 5));
    const int zones[] = {0, 5, 1, 4, 2};
    std::vector<int> dives;
    for (int i = 0; i < 5; ++i) {
        tapZone(view, zones[i]);
        laterForSounds();
        EXPECT_EQ(view.engine().lastShotZone, zones[i]);
        dives.push_back(*view.engine().lastKeeperZone);
    }
    const int goals = view.engine().goals;
    EXPECT_EQ(view.chip()->text(), scoreLine(goals, 0));
    EXPECT_EQ(result(), goals >= 3 ? GameSessionStatus::won : GameSessionStatus::lost);
    EXPECT_EQ(session->score(), 200 * goals);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), goals);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "error"), 5 - goals);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("penalty_kick").size() == 1; }));
    EXPECT_EQ(matches("penalty_kick")[0].result, goals >= 3 ? "won" : "lost");
    EXPECT_EQ(matches("penalty_kick")[0].score, 200 * goals);
    // After the end a tap does nothing.
    tapZone(view, 3);
    EXPECT_EQ(view.engine().lastShotZone, 2);

    // The same day's keeper dives alike after a restart.
    session->restart();
    EXPECT_EQ(view.engine().shotsLeft, 5);
    for (int i = 0; i < 5; ++i) {
        tapZone(view, zones[i]);
        EXPECT_EQ(view.engine().lastKeeperZone, dives[static_cast<std::size_t>(i)]);
    }
}

TEST_F(PenaltyKickViewTest, TapsWhilePausedDoNothing) {
    PenaltyKickView& view = openView();
    session->pause();
    tapZone(view, 1);
    EXPECT_EQ(view.engine().shotsLeft, 5);
    session->resume();
    tapZone(view, 1);
    EXPECT_EQ(view.engine().shotsLeft, 4);
    EXPECT_EQ(view.engine().lastShotZone, 1);
    // A tap between the cells shoots nothing.
    tapWorld(*view.board(), {PenaltyKickView::cellRect(0).right() + 5, 50});
    EXPECT_EQ(view.engine().shotsLeft, 4);
}

TEST_F(PenaltyKickViewTest, TheModuleIsADailySportsGame) {
    PenaltyKickModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("penalty_kick"));
    EXPECT_EQ(meta.category, GameCategory::sports);
    EXPECT_EQ(meta.engineTier, GameEngineTier::plainCanvas);
    EXPECT_TRUE(meta.dailyEligible);
    EXPECT_FALSE(meta.isFeatured);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    expectGlyphTileIcon(module);
    for (const char* glyph : {"back_hand_rounded", "sports_soccer_rounded", "gps_fixed_rounded"}) {
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(glyph))) << glyph;
    }
}

TEST_F(PenaltyKickViewTest, PicturesAtBothSizesInBothThemes) {
    useChinese();
    // Two shots in: one cell shows the last shot, another or the same the keeper.
    PenaltyKickView& view = openView(Daily{"2026-12-16", 5});
    tapZone(view, 0);
    tapZone(view, 4);
    savePngsAtBothSizes(QStringLiteral("penalty_kick"));
}

}  // namespace
}  // namespace tolvaren
