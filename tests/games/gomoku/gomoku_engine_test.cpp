/*
 * Tests for the 15×15 gomoku engine. Positions are built by writing stones into a flat cell array
 * indexed row*15+col and handing it to setPosition with the side to move, so the boards need not
 * come from legal alternating play. The tests check five-in-a-row and draw detection, the refusal
 * of illegal plays, the per-point pattern scores, and which move the computer picks across seeds
 * and difficulties. They also run whole games through playToTheEnd, where a random mover plays
 * black against the engine's own turn. Every engine is seeded, so each random choice repeats from
 * run to run.
 */
#include "games/gomoku/logic/gomoku_engine.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Stones = std::vector<std::pair<int, int>>;

// Black's stones are written first, then white's, so a point listed in both ends up white. Callers
// must keep rows and columns within 0..14, because nothing here checks the index; for example
// (7,3) maps to cell 108. The fixed default seed keeps any random choice repeatable.
GomokuEngine engineWith(const Stones& black, const Stones& white, int toPlay = GomokuEngine::kBlack,
                        GameDifficulty difficulty = GameDifficulty::normal, std::int64_t seed = 5) {
    // Value-initialised, so every cell starts at 0, the empty value the tests compare with.
    std::array<std::uint8_t, GomokuEngine::kCells> cells{};
    for (const auto& [r, c] : black) {
        cells[static_cast<std::size_t>(r * 15 + c)] = GomokuEngine::kBlack;
    }
    for (const auto& [r, c] : white) {
        cells[static_cast<std::size_t>(r * 15 + c)] = GomokuEngine::kWhite;
    }
    GomokuEngine engine(difficulty, seed);
    engine.setPosition(cells, toPlay);
    return engine;
}

// Black's stones are laid with no white stones at all, then black plays `last`. The move wins when
// it completes five or more contiguous stones in any of the four directions. In the gap case,
// 3,4,_,6,7,8 leaves runs of two and three, so there is no win.
TEST(GomokuEngineTest, FiveOrMoreInAnyLineWins) {
    struct Case {
        const char* name;
        Stones black;
        std::pair<int, int> last;
        bool wins;
    };
    const std::vector<Case> cases{
        {"horizontal five", {{7, 3}, {7, 4}, {7, 5}, {7, 6}}, {7, 7}, true},
        {"vertical five, middle stone last", {{0, 2}, {1, 2}, {3, 2}, {4, 2}}, {2, 2}, true},
        {"diagonal five", {{10, 10}, {11, 11}, {12, 12}, {13, 13}}, {14, 14}, true},
        {"anti-diagonal five", {{0, 14}, {1, 13}, {2, 12}, {3, 11}}, {4, 10}, true},
        {"overline of six", {{5, 0}, {5, 1}, {5, 2}, {5, 4}, {5, 5}}, {5, 3}, true},
        {"four", {{7, 3}, {7, 4}, {7, 5}}, {7, 6}, false},
        {"five with a gap", {{7, 3}, {7, 4}, {7, 6}, {7, 7}}, {7, 8}, false},
    };
    for (const Case& c : cases) {
        GomokuEngine engine = engineWith(c.black, {});
        // play returns true when it lays the stone.
        ASSERT_TRUE(engine.play(c.last.first, c.last.second)) << c.name;
        // A result of 0 means the game is still undecided.
        EXPECT_EQ(engine.result(), c.wins ? GomokuEngine::kBlack : 0) << c.name;
        // lastMove reports the flat index; for example (7,7) gives 112.
        EXPECT_EQ(engine.lastMove(), c.last.first * 15 + c.last.second) << c.name;
        // After a win the turn stays with the winner instead of passing to white.
        EXPECT_EQ(engine.current(), c.wins ? GomokuEngine::kBlack : GomokuEngine::kWhite) << c.name;
    }
}

TEST(GomokuEngineTest, PlaysAlternateAndRefusalsChangeNothing) {
    // The seed is optional; passing nullopt still builds a playable engine.
    GomokuEngine engine(GameDifficulty::normal, std::nullopt);
    EXPECT_EQ(engine.current(), GomokuEngine::kBlack);
    EXPECT_FALSE(engine.lastMove().has_value());
    EXPECT_TRUE(engine.play(7, 7));
    EXPECT_EQ(engine.current(), GomokuEngine::kWhite);
    // (7,7) is already taken; each of the other points has a row or column outside 0..14.
    for (const auto& [r, c] : Stones{{7, 7}, {-1, 0}, {0, -1}, {15, 3}, {3, 15}}) {
        EXPECT_FALSE(engine.play(r, c)) << r << "," << c;
    }
    // Refused plays leave both the turn and the last move as they were.
    EXPECT_EQ(engine.current(), GomokuEngine::kWhite);
    EXPECT_EQ(engine.lastMove(), 7 * 15 + 7);
    // After a win nothing more is laid.
    GomokuEngine won = engineWith({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {});
    ASSERT_TRUE(won.play(0, 4));
    EXPECT_FALSE(won.play(9, 9));
    EXPECT_EQ(won.cell(9, 9), 0);
    // Once the game is decided, the computer offers no move.
    EXPECT_FALSE(won.pickAiMove().has_value());
}

TEST(GomokuEngineTest, FillingTheLastPointWithoutFiveIsADraw) {
    // Runs of at most two in every line.
    std::array<std::uint8_t, GomokuEngine::kCells> cells{};
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            cells[static_cast<std::size_t>(r * 15 + c)] = static_cast<std::uint8_t>(1 + (c / 2 + r) % 2);
        }
    }
    // 224 is 14*15+14, the bottom-right corner. The pattern gives it 1 + (7+14)%2 = 2, so the same
    // colour is set to move and puts that stone back.
    const int last = 224;
    const int lastColour = cells[last];
    cells[last] = 0;
    GomokuEngine engine(GameDifficulty::normal, 1);
    engine.setPosition(cells, lastColour);
    ASSERT_TRUE(engine.play(14, 14));
    // The board is now full without any five, which gives kDraw.
    EXPECT_EQ(engine.result(), GomokuEngine::kDraw);
    // The point is taken and the game is over, so the play is refused.
    EXPECT_FALSE(engine.play(14, 14));
}

// scoreCell sums, over the four directions, the value of the run that colour would make at the
// point. As the cases show: five or more 100000, open four 15000, four open at one end 3000,
// closed four 0, open three 2000, three open at one end 300, open two 120, two open at one end 0.
// The board edge counts like an opposing stone. Two open twos score 120+120 = 240.
TEST(GomokuEngineTest, CellScoresFollowThePatternValues) {
    struct Case {
        const char* name;
        Stones black;
        Stones white;
        std::pair<int, int> point;
        int color;
        int score;
    };
    const std::vector<Case> cases{
        {"lone white stone: an open two for white", {}, {{7, 7}}, {7, 8}, 2, 120},
        {"lone white stone: nothing for black", {}, {{7, 7}}, {7, 8}, 1, 0},
        {"five", {}, {{7, 3}, {7, 4}, {7, 5}, {7, 6}}, {7, 7}, 2, 100000},
        {"six", {}, {{7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}, {7, 7}, 2, 100000},
        {"open four", {}, {{7, 4}, {7, 5}, {7, 6}}, {7, 7}, 2, 15000},
        {"four open at one end", {{7, 3}}, {{7, 4}, {7, 5}, {7, 6}}, {7, 7}, 2, 3000},
        {"four at the edge", {}, {{0, 1}, {0, 2}, {0, 3}}, {0, 0}, 2, 3000},
        {"closed four", {{7, 3}, {7, 8}}, {{7, 4}, {7, 5}, {7, 6}}, {7, 7}, 2, 0},
        {"open three", {}, {{3, 3}, {4, 4}}, {5, 5}, 2, 2000},
        {"three open at one end", {{2, 2}}, {{3, 3}, {4, 4}}, {5, 5}, 2, 300},
        {"open two, vertical", {{6, 9}}, {}, {7, 9}, 1, 120},
        {"two open at one end", {{6, 9}}, {{5, 9}}, {7, 9}, 1, 0},
        {"two directions add up", {}, {{7, 6}, {6, 7}}, {7, 7}, 2, 240},
    };
    for (const Case& c : cases) {
        // scoreCell is called on a const engine, so scoring leaves the board untouched.
        const GomokuEngine engine = engineWith(c.black, c.white);
        EXPECT_EQ(engine.scoreCell(c.point.first, c.point.second, c.color), c.score) << c.name;
    }
}

TEST(GomokuEngineTest, TheComputerTakesItsFiveAndBlocksBlacksFive) {
    // Twenty seeds check that neither choice depends on random play.
    for (std::int64_t seed = 0; seed < 20; ++seed) {
        // White's open four beside black's three: white wins.
        GomokuEngine attack = engineWith({{10, 3}, {10, 4}, {10, 5}}, {{3, 3}, {3, 4}, {3, 5}, {3, 6}},
                                         GomokuEngine::kWhite, GameDifficulty::hard, seed);
        const auto win = attack.pickAiMove();
        ASSERT_TRUE(win.has_value());
        // The four is open at both ends, so either end completes five.
        EXPECT_TRUE(*win == (GomokuPoint{3, 2}) || *win == (GomokuPoint{3, 7}));
        ASSERT_TRUE(attack.play(win->row, win->col));
        EXPECT_EQ(attack.result(), GomokuEngine::kWhite);

        // Black's four, closed at one end: white blocks the other.
        GomokuEngine defence = engineWith({{10, 3}, {10, 4}, {10, 5}, {10, 6}}, {{10, 2}, {3, 3}},
                                          GomokuEngine::kWhite, GameDifficulty::normal, seed);
        EXPECT_EQ(defence.pickAiMove(), (GomokuPoint{10, 7}));
    }
}

TEST(GomokuEngineTest, TheComputerOpensInTheCentreAndAnswersNearby) {
    GomokuEngine empty(GameDifficulty::expert, 3);
    // On an empty board the computer takes the centre point.
    EXPECT_EQ(empty.pickAiMove(), (GomokuPoint{7, 7}));
    for (std::int64_t seed = 0; seed < 20; ++seed) {
        for (const auto difficulty : {GameDifficulty::easy, GameDifficulty::normal}) {
            GomokuEngine engine(difficulty, seed);
            // Black opens near the edge; on easy and on normal the answer must be an empty point
            // within two rows and two columns of it.
            ASSERT_TRUE(engine.play(2, 12));
            const auto answer = engine.pickAiMove();
            ASSERT_TRUE(answer.has_value());
            EXPECT_LE(std::abs(answer->row - 2), 2);
            EXPECT_LE(std::abs(answer->col - 12), 2);
            EXPECT_EQ(engine.cell(answer->row, answer->col), 0);
        }
    }
}

TEST(GomokuEngineTest, OnEasyAboutFortyFivePerCentOfMovesAreRandom) {
    // With black's open four on the board the scored move is always the block;
    // random picks land on it only by chance.
    int elsewhere = 0;
    const int games = 2000;
    // Each seed gives a fresh engine facing the same position, so the count measures how often the
    // random branch fires.
    for (std::int64_t seed = 0; seed < games; ++seed) {
        GomokuEngine engine = engineWith({{7, 4}, {7, 5}, {7, 6}, {7, 7}}, {}, GomokuEngine::kWhite,
                                         GameDifficulty::easy, seed);
        const auto move = engine.pickAiMove();
        ASSERT_TRUE(move.has_value());
        // Only (7,3) and (7,8) block the four; every other pick counts as elsewhere.
        if (!(*move == GomokuPoint{7, 3}) && !(*move == GomokuPoint{7, 8})) {
            ++elsewhere;
        }
    }
    // Candidates: the 5 × 8 square around the four less its stones (36), two of them blocks.
    const double expected = games * 0.45 * 34.0 / 36.0;
    EXPECT_NEAR(elsewhere, expected, games * 0.05);
}

// Black lays stones on random empty points; the engine answers for white
// itself. Between two players every decided game is won.
TEST(GomokuEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    // Each entry gives the difficulty, the opponent, the seed for both the engine and the random
    // mover, and the expected status with its score. A loss to the computer scores 100 and a
    // two-player win 800.
    const std::vector<WholeGame> games{
        {GameDifficulty::easy, Opponent::computer, 1, {GameSessionStatus::lost, 100}},
        {GameDifficulty::normal, Opponent::computer, 2, {GameSessionStatus::lost, 100}},
        {GameDifficulty::hard, Opponent::computer, 3, {GameSessionStatus::lost, 100}},
        {GameDifficulty::normal, Opponent::secondPlayer, 4, {GameSessionStatus::won, 800}},
        {GameDifficulty::normal, Opponent::secondPlayer, 5, {GameSessionStatus::won, 800}},
    };
    for (const WholeGame& game : games) {
        // The third argument selects the opponent; the same seed also drives playToTheEnd's random
        // source.
        GomokuEngine engine(game.difficulty, static_cast<std::int64_t>(game.seed), game.opponent);
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](GomokuEngine& e, SeededRandom& random) {
                std::vector<int> empty;
                for (int i = 0; i < GomokuEngine::kCells; ++i) {
                    if (e.cells()[static_cast<std::size_t>(i)] == GomokuEngine::kEmpty) {
                        empty.push_back(i);
                    }
                }
                const int point = anyOf(random, empty);
                // The flat index is split with kSize; for example 112 gives row 7, column 7.
                ASSERT_TRUE(e.play(point / GomokuEngine::kSize, point % GomokuEngine::kSize));
            },
            [](GomokuEngine& e) { e.playComputerTurn(); });
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

// playComputerTurn refuses on black's turn. After black plays, it lays white's stone and returns
// true, handing the turn back to black. With a second player it refuses even on white's turn and
// leaves white to move.
TEST(GomokuEngineTest, TheComputerTakesOnlyItsOwnTurn) {
    GomokuEngine vsComputer(GameDifficulty::normal, 1);
    EXPECT_FALSE(vsComputer.playComputerTurn());  // black to play
    ASSERT_TRUE(vsComputer.play(7, 7));
    EXPECT_TRUE(vsComputer.playComputerTurn());
    EXPECT_EQ(vsComputer.current(), GomokuEngine::kBlack);

    GomokuEngine twoPlayers(GameDifficulty::normal, 1, Opponent::secondPlayer);
    ASSERT_TRUE(twoPlayers.play(7, 7));
    EXPECT_FALSE(twoPlayers.playComputerTurn());
    EXPECT_EQ(twoPlayers.current(), GomokuEngine::kWhite);
}

}  // namespace
}  // namespace tolvaren
