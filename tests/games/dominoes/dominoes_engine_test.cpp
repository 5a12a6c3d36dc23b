// The dominoes rules: the deal, where a tile goes, drawing and passing,
// blocked games, the computer's choice by difficulty and the seeded deal.
#include "games/dominoes/logic/dominoes_engine.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace tolvaren {
namespace {

using Tiles = DominoesEngine::Tiles;

DominoesEngine arranged(Tiles player, Tiles computer, Tiles boneyard, Tiles chain,
                        GameDifficulty difficulty = GameDifficulty::normal) {
    DominoesEngine engine(difficulty, std::int64_t{1});
    engine.setPosition(std::move(player), std::move(computer), std::move(boneyard), std::move(chain));
    return engine;
}

TEST(DominoesEngineTest, TheDealIsSevenSevenAndFourteenOfTwentyEightDistinctTiles) {
    EXPECT_EQ(DominoesEngine::fullSet().size(), 28u);
    EXPECT_EQ(DominoesEngine::fullSet().front(), (DominoTile{0, 0}));
    EXPECT_EQ(DominoesEngine::fullSet()[7], (DominoTile{1, 1}));
    EXPECT_EQ(DominoesEngine::fullSet().back(), (DominoTile{6, 6}));
    for (const std::int64_t seed : {0, 1, 42, 20261216}) {
        const DominoesEngine engine(GameDifficulty::normal, seed);
        EXPECT_EQ(engine.playerHand().size(), 7u);
        EXPECT_EQ(engine.aiHand().size(), 7u);
        EXPECT_EQ(engine.boneyard().size(), 14u);
        EXPECT_TRUE(engine.chain().empty());
        EXPECT_FALSE(engine.leftEnd());
        std::set<std::pair<int, int>> seen;
        for (const Tiles* tiles : {&engine.playerHand(), &engine.aiHand(), &engine.boneyard()}) {
            for (const DominoTile& tile : *tiles) {
                EXPECT_LE(tile.left, tile.right);
                seen.insert({tile.left, tile.right});
                EXPECT_TRUE(engine.canPlayTile(tile));  // anything opens
            }
        }
        EXPECT_EQ(seen.size(), 28u);
    }
}

TEST(DominoesEngineTest, TheSameSeedDealsTheSameHandsAndBoneyard) {
    const DominoesEngine a(GameDifficulty::normal, 20261216);
    const DominoesEngine b(GameDifficulty::easy, 20261216);
    const DominoesEngine c(GameDifficulty::normal, 20261217);
    EXPECT_EQ(a.playerHand(), b.playerHand());
    EXPECT_EQ(a.aiHand(), b.aiHand());
    EXPECT_EQ(a.boneyard(), b.boneyard());
    EXPECT_FALSE(a.playerHand() == c.playerHand() && a.boneyard() == c.boneyard());
}

TEST(DominoesEngineTest, TilesGoWhereTheFirstMatchingRuleSays) {
    struct Case {
        DominoTile tile;
        Tiles chainAfter;  // from the chain 3|5 5|1
    };
    const std::vector<Case> cases{
        {{2, 3}, {{2, 3}, {3, 5}, {5, 1}}},          // right meets the left end
        {{3, 4}, {{4, 3}, {3, 5}, {5, 1}}},          // left meets the left end: flipped
        {{1, 6}, {{3, 5}, {5, 1}, {1, 6}}},          // left meets the right end
        {{6, 1}, {{3, 5}, {5, 1}, {1, 6}}},          // right meets the right end: flipped
        {{1, 3}, {{1, 3}, {3, 5}, {5, 1}}},          // fits both: the left end
        {{3, 1}, {{1, 3}, {3, 5}, {5, 1}}},          // fits both, flipped to the left
    };
    for (const Case& c : cases) {
        DominoesEngine engine = arranged({c.tile, {6, 6}}, {{0, 0}}, {}, {{3, 5}, {5, 1}});
        ASSERT_TRUE(engine.playFromPlayer(0)) << c.tile.left << "|" << c.tile.right;
        EXPECT_EQ(engine.chain(), c.chainAfter) << c.tile.left << "|" << c.tile.right;
    }
    DominoesEngine refused = arranged({{2, 6}}, {{0, 0}}, {}, {{3, 5}, {5, 1}});
    EXPECT_FALSE(refused.canPlayTile({2, 6}));
    EXPECT_FALSE(refused.playFromPlayer(0));
    EXPECT_FALSE(refused.playFromPlayer(1));
    EXPECT_FALSE(refused.playFromPlayer(-1));
    EXPECT_EQ(refused.playerHand().size(), 1u);
    EXPECT_EQ(refused.chain().size(), 2u);
}

TEST(DominoesEngineTest, DrawingKeepsTheTurnAndPassingComesOnlyWithAnEmptyBoneyard) {
    // The player may draw while holding a playable tile; the last tile comes first.
    DominoesEngine engine = arranged({{1, 2}}, {{0, 0}, {0, 1}}, {{4, 4}, {5, 5}}, {{1, 1}});
    ASSERT_TRUE(engine.drawOrPassPlayer());
    EXPECT_EQ(engine.playerHand(), (Tiles{{1, 2}, {5, 5}}));
    EXPECT_EQ(engine.aiHand().size(), 2u);  // the computer did not move
    ASSERT_TRUE(engine.drawOrPassPlayer());
    ASSERT_TRUE(engine.drawOrPassPlayer());  // empty boneyard: a pass, the computer answers
    EXPECT_EQ(engine.passCount(), 0);        // it played 0|1 (more pips than 0|0)
    EXPECT_EQ(engine.chain(), (Tiles{{0, 1}, {1, 1}}));

    // The computer draws until a tile fits, then plays it in the same turn.
    DominoesEngine drawing = arranged({{6, 6}, {2, 2}}, {{0, 0}}, {{6, 3}, {4, 4}, {5, 5}}, {});
    ASSERT_TRUE(drawing.playFromPlayer(0));
    EXPECT_TRUE(drawing.boneyard().empty());  // 5|5 and 4|4 fit nothing, 6|3 does
    EXPECT_EQ(drawing.aiHand(), (Tiles{{0, 0}, {5, 5}, {4, 4}}));
    EXPECT_EQ(drawing.chain(), (Tiles{{3, 6}, {6, 6}}));
}

TEST(DominoesEngineTest, TwoPassesInARowBlockTheGameByPipTotals) {
    struct Case {
        Tiles player;
        Tiles computer;
        int winner;
    };
    const std::vector<Case> cases{
        {{{0, 2}}, {{2, 3}}, DominoesEngine::kPlayerWon},
        {{{4, 5}}, {{2, 3}}, DominoesEngine::kComputerWon},
        {{{2, 3}}, {{1, 4}}, DominoesEngine::kBlockedDraw},
    };
    for (const Case& c : cases) {
        // Nothing fits the 6|6 chain: the player passes, the computer passes.
        DominoesEngine engine = arranged(c.player, c.computer, {}, {{6, 6}});
        ASSERT_TRUE(engine.drawOrPassPlayer());
        EXPECT_EQ(engine.winner(), c.winner);
        EXPECT_FALSE(engine.drawOrPassPlayer());
        EXPECT_FALSE(engine.playFromPlayer(0));
    }
    // The computer's pass, then the player's, blocks too, even while the
    // player holds a tile that fits.
    DominoesEngine quirk = arranged({{6, 1}, {6, 2}, {0, 0}}, {{3, 3}}, {}, {});
    ASSERT_TRUE(quirk.playFromPlayer(0));  // 6|1; the computer cannot answer
    EXPECT_EQ(quirk.passCount(), 1);
    EXPECT_TRUE(quirk.canPlayTile(quirk.playerHand()[0]));
    ASSERT_TRUE(quirk.drawOrPassPlayer());
    EXPECT_EQ(quirk.winner(), DominoesEngine::kComputerWon);  // 8 pips against 6
}

TEST(DominoesEngineTest, TheComputerPicksByDifficulty) {
    // Against the ends 4 and 6 the tiles 4|4, 6|5 and 4|2 fit.
    const Tiles computer{{1, 1}, {4, 4}, {0, 3}, {6, 5}, {4, 2}};
    struct Case {
        GameDifficulty difficulty;
        DominoTile played;
    };
    for (const Case& c : std::vector<Case>{{GameDifficulty::easy, {4, 4}},
                                           {GameDifficulty::normal, {6, 5}},
                                           {GameDifficulty::hard, {6, 5}},
                                           {GameDifficulty::expert, {6, 5}}}) {
        DominoesEngine engine = arranged({{0, 0}}, computer, {}, {{4, 6}}, c.difficulty);
        ASSERT_TRUE(engine.drawOrPassPlayer());  // the player passes, the computer plays
        Tiles left = computer;
        left.erase(std::find(left.begin(), left.end(), c.played));
        EXPECT_EQ(engine.aiHand(), left);
        EXPECT_EQ(engine.passCount(), 0);
    }
    // Equal pip totals keep hand order.
    DominoesEngine tie = arranged({{0, 0}}, {{2, 3}, {5, 0}, {0, 5}, {5, 1}}, {}, {{5, 5}});
    EXPECT_EQ(tie.aiChoice(), 3);
    tie.setPosition({{0, 0}}, {{2, 3}, {5, 0}, {0, 5}}, {}, {{5, 5}});
    EXPECT_EQ(tie.aiChoice(), 1);
    tie.setPosition({{0, 0}}, {{2, 3}}, {}, {{5, 5}});
    EXPECT_FALSE(tie.aiChoice());
}

TEST(DominoesEngineTest, EmptyingAHandWinsAtOnce) {
    DominoesEngine engine = arranged({{2, 5}}, {{5, 5}, {2, 2}}, {}, {{5, 3}});
    ASSERT_TRUE(engine.playFromPlayer(0));
    EXPECT_EQ(engine.winner(), DominoesEngine::kPlayerWon);
    EXPECT_EQ(engine.aiHand().size(), 2u);  // the computer never answered
    DominoesEngine lost = arranged({{0, 0}, {0, 1}}, {{3, 4}}, {}, {{3, 3}});
    ASSERT_TRUE(lost.drawOrPassPlayer());   // pass; the computer goes out
    EXPECT_EQ(lost.winner(), DominoesEngine::kComputerWon);
}

// The player plays a random tile that fits, or draws (passes) when none
// does; the engine answers for the computer. 50 points per tile gone from
// the first hand; the end records 600 won, 100 lost or 200 for a block.
TEST(DominoesEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    const std::vector<WholeGame> games{
        {GameDifficulty::easy, Opponent::computer, 1, {GameSessionStatus::won, 600}},
        {GameDifficulty::easy, Opponent::computer, 2, {GameSessionStatus::lost, 100}},
        {GameDifficulty::normal, Opponent::computer, 3, {GameSessionStatus::won, 600}},
        {GameDifficulty::normal, Opponent::computer, 4, {GameSessionStatus::won, 600}},
        {GameDifficulty::hard, Opponent::computer, 5, {GameSessionStatus::lost, 100}},
        {GameDifficulty::hard, Opponent::computer, 6, {GameSessionStatus::won, 600}},
    };
    for (const WholeGame& game : games) {
        DominoesEngine engine(game.difficulty, static_cast<std::int64_t>(game.seed));
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](DominoesEngine& e, SeededRandom& random) {
                std::vector<int> fitting;
                for (std::size_t i = 0; i < e.playerHand().size(); ++i) {
                    if (e.canPlayTile(e.playerHand()[i])) {
                        fitting.push_back(static_cast<int>(i));
                    }
                }
                ASSERT_TRUE(fitting.empty() ? e.drawOrPassPlayer() : e.playFromPlayer(anyOf(random, fitting)));
                EXPECT_EQ(e.score(), 50 * std::max(0, 7 - static_cast<int>(e.playerHand().size())));
            },
            [](DominoesEngine&) {});
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

}  // namespace
}  // namespace tolvaren
