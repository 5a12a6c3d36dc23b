// The battleship view in a session: taps fire, the chips follow, the score
// and the result reach the session, the level sets the shots, restarts
// reset the engine in place, the module, and pictures.
#include "core/theme/app_theme.h"
#include "games/battleship/battleship_module.h"
#include "games/battleship/ui/battleship_board.h"
#include "games/battleship/ui/battleship_view.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Session-backed fixture. The harness supplies start, session, show, tap, result and matches;
// these helpers open the view and fire by tapping it.
class BattleshipViewTest : public testing::GameViewHarness {
protected:
    // Starts a session for the module's id, with an optional daily seed. It calls setLevel only
    // when the level differs from the default 1. The level is set before the view is built, and
    // the level-30 test expects the view's engine to allow 30 shots.
    BattleshipView& openSea(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt, int level = 1) {
        start(module.metadata().id, daily);
        if (level != 1) {
            session->setLevel(level);
        }
        return *show(new BattleshipView(session.get()), size);
    }
    // Takes the centre of the board's rectangle for the cell and maps it into the view's
    // coordinates, because tap works in view coordinates.
    void tapCell(BattleshipView& view, int row, int col) {
        tap(view.board()->mapTo(&view, view.board()->cellRect(row, col).center()));
    }
    // Taps every cell where `ship` says (true: ship cells, false: water) in scan order until the end.
    void fireAt(BattleshipView& view, bool ship, int limit = 64) {
        for (int r = 0; r < 8 && limit > 0; ++r) {
            for (int c = 0; c < 8 && limit > 0; ++c) {
                if (view.engine().shipAt(r, c) == ship) {
                    tapCell(view, r, c);
                    --limit;
                }
            }
        }
    }
    // Raises the expected match count for this test and polls until the recorded battleship rows
    // reach it. The row may appear after the game ends rather than at once.
    void waitForMatch() {
        ++games;
        ASSERT_TRUE(testing::waitUntil([&] { return matches("battleship").size() == games; }));
    }

    BattleshipModule module;
    // The number of finished games this test expects in the match records. It is raised only
    // through waitForMatch.
    std::size_t games = 0;
};

TEST_F(BattleshipViewTest, ShotsMarkTheSeaAndTheChipsFollow) {
    BattleshipView& view = openSea();
    // At level 1 the chips start at 0 of 12 cells hit and 40 shots.
    EXPECT_EQ(view.goalChip()->text(), currentTexts().hudGoal() + QStringLiteral(": 0/12"));
    EXPECT_EQ(view.shotsChip()->text(), currentTexts().hudRound() + QStringLiteral(": 40"));
    fireAt(view, /*ship=*/true, 2);
    fireAt(view, /*ship=*/false, 1);
    // Two hits and one miss give 2 × 120 = 240 points and leave 37 shots.
    EXPECT_EQ(view.engine().hits(), 2);
    EXPECT_EQ(session->score(), 240);
    EXPECT_EQ(view.goalChip()->text(), currentTexts().hudGoal() + QStringLiteral(": 2/12"));
    EXPECT_EQ(view.shotsChip()->text(), currentTexts().hudRound() + QStringLiteral(": 37"));
    // Scan order is fixed, so this tap hits the same water cell as before and is refused.
    fireAt(view, /*ship=*/false, 1);  // the same water again: no shot
    EXPECT_EQ(view.engine().shotsLeft(), 37);
    useChinese();
    // After the language switch the shots chip uses the label of the current language.
    EXPECT_TRUE(view.shotsChip()->text().startsWith(currentTexts().hudRound()));
}

TEST_F(BattleshipViewTest, SinkingTheFleetWinsAndIsRecorded) {
    BattleshipView& view = openSea(kPhone, Daily{"2026-12-16", 20261216});
    // Five misses and then all 12 hits use 17 shots and leave 23. The score is 1440 + 300 + 25 ×
    // 23 = 2315, both in the session and in the recorded row.
    fireAt(view, /*ship=*/false, 5);
    fireAt(view, /*ship=*/true);
    ASSERT_TRUE(view.engine().won());
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 12 * 120 + 300 + 25 * 23);
    waitForMatch();
    EXPECT_EQ(matches("battleship").back().score, 12 * 120 + 300 + 25 * 23);
    EXPECT_EQ(matches("battleship").back().result, "won");
}

TEST_F(BattleshipViewTest, RunningOutOfShotsLosesAndIsRecorded) {
    // Level 30 allows only 30 shots. Three hits, then water taps until the end, use all 30 and
    // lose with 3 × 120 = 360.
    BattleshipView& view = openSea(kDesktop, std::nullopt, 30);
    EXPECT_EQ(view.engine().maxShots(), 30);
    fireAt(view, /*ship=*/true, 3);
    fireAt(view, /*ship=*/false);
    ASSERT_TRUE(view.engine().lost());
    EXPECT_EQ(view.engine().shotsLeft(), 0);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(session->score(), 360);
    waitForMatch();
    EXPECT_EQ(matches("battleship").back().score, 360);
    EXPECT_EQ(matches("battleship").back().result, "lost");
    // Once the game is lost, further taps on ship cells must leave the shot grid unchanged.
    const auto shots = view.engine().shots();
    fireAt(view, /*ship=*/true);
    EXPECT_EQ(view.engine().shots(), shots);
}

// Opening twice with the same daily seed gives the same fleet, and it equals a level-1 engine
// built directly from that seed. So the daily seed is used as the engine seed.
TEST_F(BattleshipViewTest, TheDaysSeedDealsTheSameFleet) {
    const Daily daily{"2026-12-16", 777};
    const auto first = openSea(kDesktop, daily).engine().ships();
    const auto second = openSea(kDesktop, daily).engine().ships();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, BattleshipEngine(1, 777).ships());
}

TEST_F(BattleshipViewTest, ARestartDealsANewFleetInPlaceOnlyAfterAShot) {
    BattleshipView& view = openSea();
    const int nonce = session->restartNonce();
    const auto fleet = view.engine().ships();
    // A restart before any shot keeps the same engine. seenRestartNonce stays at the old nonce.
    session->restart();  // nothing fired: the engine stays and the nonce waits
    EXPECT_EQ(view.seenRestartNonce(), nonce);
    EXPECT_EQ(view.engine().ships(), fleet);
    fireAt(view, /*ship=*/false, 1);
    // The score is still 0 here. The shot fired, not any points, is what lets the next restart
    // build a new engine with 40 shots and a new fleet, and catch up the nonce.
    ASSERT_EQ(session->score(), 0);
    session->restart();
    EXPECT_EQ(view.engine().shotsLeft(), 40);
    EXPECT_NE(view.engine().ships(), fleet);
    EXPECT_EQ(view.seenRestartNonce(), session->restartNonce());
}

TEST_F(BattleshipViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "battleship");
    EXPECT_EQ(metadata.titleKey, "gameBattleshipTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameBattleshipDesc");
    EXPECT_EQ(metadata.category, GameCategory::board);
    EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(metadata.supportedModes, (QList<GameMode>{GameMode::singlePlayer}));
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"battleship", "naval", QStringLiteral("海战棋"), "strategy"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameBattleshipRule1", "gameBattleshipRule2", "gameBattleshipRule3"}));
    start(metadata.id);
    QWidget parent;
    EXPECT_NE(qobject_cast<BattleshipView*>(module.buildGame(&parent, session.get())), nullptr);
    // The icon is expected to be 44×44 even though 120 is passed to buildIcon.
    EXPECT_EQ(module.buildIcon(120, &parent)->size(), QSize(44, 44));
}

TEST_F(BattleshipViewTest, Pictures) {
    struct Shot {
        QSize size;
        bool chinese;
        bool dark;
        const char* name;
    };
    // The English pictures come first because useChinese is never undone inside the loop. Every
    // picture uses the same daily seed and the same 3 hits and 6 misses, so the boards match
    // across sizes and themes.
    for (const Shot& shot : {Shot{kDesktop, false, false, "battleship_1280x800_en_light.png"},
                             Shot{kPhone, false, false, "battleship_390x844_en_light.png"},
                             Shot{kDesktop, true, true, "battleship_1280x800_zh_dark.png"},
                             Shot{kPhone, true, true, "battleship_390x844_zh_dark.png"}}) {
        if (shot.chinese) {
            useChinese();
        }
        BattleshipView& view = openSea(shot.size, Daily{"2026-12-16", 20261216});
        fireAt(view, /*ship=*/true, 3);
        fireAt(view, /*ship=*/false, 6);
        ASSERT_TRUE(savePng(QStringLiteral("battleship"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
}

}  // namespace
}  // namespace tolvaren
