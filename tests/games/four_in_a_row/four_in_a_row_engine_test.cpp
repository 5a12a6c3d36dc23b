/*
 * Tests the four-in-a-row engine directly. Positions are built from row strings with boardOf and
 * engineAt, with row 0 at the top, so a disc dropped into an empty column lands on row 5. The
 * tests cover drop counts through the shared perftLeaves helper, landing rows and turn order,
 * refused drops, lines on every axis, draws, and the computer's column choice per difficulty. They
 * also play whole seeded games through playToTheEnd and check that only the computer's own turn is
 * taken. The engine is built from a difficulty, a seed (optional) and, in some tests, an opponent.
 */
#include "games/four_in_a_row/logic/four_in_a_row_engine.h"
#include "games/common/perft.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Engine = FourInARowEngine;

// A board from six strings, row 0 (top) first: '.' empty, 'R' red, 'Y' yellow.
Engine::Board boardOf(const std::vector<std::string>& rows) {
    Engine::Board board{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Any character other than 'R' or 'Y' becomes kEmpty. Cells beyond the given strings
            // keep the board's value-initialised contents.
            board[r][c] = rows[r][c] == 'R' ? Engine::kRed : rows[r][c] == 'Y' ? Engine::kYellow : Engine::kEmpty;
        }
    }
    return board;
}

// The fixed seed 3 makes any random choice by the engine repeat from run to run.
Engine engineAt(const std::vector<std::string>& rows, int toMove, GameDifficulty difficulty = GameDifficulty::normal) {
    Engine engine(difficulty, 3);
    engine.setPosition(boardOf(rows), toMove);
    return engine;
}

// Positions after `depth` drops; a won or drawn game is not expanded.
std::int64_t perft(const Engine& engine, int depth) {
    // Lists the columns that still accept a disc, in ascending order. perftLeaves then plays each
    // one with drop and recurses on the result.
    const auto openColumns = [](const Engine& e) {
        std::vector<int> columns;
        for (int col = 0; col < Engine::kCols; ++col) {
            if (e.canDrop(col)) {
                columns.push_back(col);
            }
        }
        return columns;
    };
    return perftLeaves(engine, depth, openColumns, [](Engine& e, int col) { e.drop(col); });
}

TEST(FourInARowEngineTest, DropCountsFromTheEmptyBoardMatchTheKnownNumbers) {
    const Engine start(GameDifficulty::normal, 1);
    // 7^n until a column fills (depth 7) and the first lines end games (depth 8).
    const std::vector<std::int64_t> known{7, 49, 343, 2401, 16807, 117649, 823536, 5673234};
    for (int depth = 1; depth <= static_cast<int>(known.size()); ++depth) {
        EXPECT_EQ(perft(start, depth), known[static_cast<std::size_t>(depth - 1)]) << "depth " << depth;
    }
}

TEST(FourInARowEngineTest, DiscsDropToTheLowestFreeCellAndSidesAlternate) {
    // No seed is given, which these deterministic drops do not need.
    Engine engine(GameDifficulty::normal, std::nullopt);
    EXPECT_EQ(engine.currentPlayer(), Engine::kRed);
    // drop returns the landing row: the first disc goes to the bottom row 5 and the next one in
    // the same column to row 4.
    EXPECT_EQ(engine.drop(3), 5);
    EXPECT_EQ(engine.currentPlayer(), Engine::kYellow);
    EXPECT_EQ(engine.drop(3), 4);
    EXPECT_EQ(engine.cell(5, 3), Engine::kRed);
    EXPECT_EQ(engine.cell(4, 3), Engine::kYellow);
    EXPECT_EQ(engine.currentPlayer(), Engine::kRed);
}

TEST(FourInARowEngineTest, DropsOffTheBoardOnAFullColumnOrAfterTheEndChangeNothing) {
    // Column 0 is full. -1, 7 and 100 are off the board, so every refused drop returns -1 and
    // changes neither the board nor the side to move.
    Engine engine = engineAt({"R.....", "Y.....", "R.....", "Y.....", "R.....", "Y......"}, Engine::kRed);
    const auto before = engine.board();
    for (const int col : {-1, 7, 0, 100}) {
        EXPECT_FALSE(engine.canDrop(col)) << col;
        EXPECT_EQ(engine.drop(col), -1) << col;
    }
    EXPECT_EQ(engine.board(), before);
    EXPECT_EQ(engine.currentPlayer(), Engine::kRed);

    // Red's drop into column 3 completes RRRR on the bottom row. After that win, both drop and
    // pickAiColumn return -1 and the board stays as it is.
    Engine won = engineAt({".......", ".......", ".......", ".......", ".......", "RRR.YYY"}, Engine::kRed);
    EXPECT_EQ(won.drop(3), 5);
    EXPECT_EQ(won.winner(), Engine::kRed);
    const auto after = won.board();
    EXPECT_EQ(won.drop(1), -1);
    EXPECT_EQ(won.pickAiColumn(), -1);
    EXPECT_EQ(won.board(), after);
}

TEST(FourInARowEngineTest, LinesWinOnEveryAxis) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int col;
        int player;
    };
    const std::vector<Case> table{
        {"horizontal, the disc inside the line", {".......", ".......", ".......", ".......", ".......", "YY.Y..."}, 2,
         Engine::kYellow},
        {"vertical", {".......", ".......", ".......", "...R...", "...R...", "...R..."}, 3, Engine::kRed},
        {"diagonal down to the right",
         {".......", ".......", "R......", "YR.....", "YYR....", "YYR...."}, 3, Engine::kRed},
        {"anti-diagonal", {".......", ".......", "...R...", "..RY...", ".RYY...", ".YYR..."}, 0, Engine::kRed},
    };
    // wouldWin tries a drop without placing it. 3 - c.player turns one side's code into the
    // other's, so the same column must not win for the opponent.
    for (const Case& c : table) {
        Engine engine = engineAt(c.rows, c.player);
        EXPECT_TRUE(engine.wouldWin(c.col, c.player)) << c.name;
        EXPECT_FALSE(engine.wouldWin(c.col, 3 - c.player)) << c.name;
        EXPECT_EQ(engine.board(), boardOf(c.rows)) << c.name;  // the trial leaves no disc
        EXPECT_NE(engine.drop(c.col), -1);
        EXPECT_EQ(engine.winner(), c.player) << c.name;
    }
}

TEST(FourInARowEngineTest, AFullBoardWithoutALineIsADrawButALineOnTheLastCellWins) {
    // Rows in pairs of the alternating pattern and its opposite: no four anywhere.
    Engine draw = engineAt({"R.RYRYR", "RYRYRYR", "YRYRYRY", "YRYRYRY", "RYRYRYR", "RYRYRYR"}, Engine::kYellow);
    // Yellow fills the last empty cell, row 0 of column 1, and the full board has no line, so the
    // result is kDraw rather than a win.
    EXPECT_EQ(draw.drop(1), 0);
    EXPECT_EQ(draw.winner(), Engine::kDraw);
    Engine last = engineAt({"RRR.RRR", "RYRYRYR", "YRYRYRY", "YRYRYRY", "RYRYRYR", "RYRYRYR"}, Engine::kRed);
    // Red's last disc at row 0, column 3 completes a row of seven reds, so a line on the final
    // cell counts as a win, not a draw.
    EXPECT_EQ(last.drop(3), 0);
    EXPECT_EQ(last.winner(), Engine::kRed);
}

// Every case must give the same column at normal, hard and expert, and choosing must leave the
// board untouched. In "a win before a block", yellow's three in column 5 win at once even though
// red threatens the bottom row. With column 3 full, column 2 is taken over column 4.
TEST(FourInARowEngineTest, TheComputerWinsThenBlocksThenKeepsToTheCentre) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int expected;
    };
    const std::vector<Case> table{
        {"red in column 0: the centre", {".......", ".......", ".......", ".......", ".......", "R......"}, 3},
        {"red in column 6: the centre", {".......", ".......", ".......", ".......", ".......", "......R"}, 3},
        {"red in the centre: on top of it", {".......", ".......", ".......", ".......", ".......", "...R..."}, 3},
        {"a win before a block", {".......", ".......", ".......", ".....Y.", ".....Y.", "RRR..Y."}, 5},
        {"the lower of two winning columns",
         {".......", ".......", ".......", "Y.....Y", "Y.....Y", "YR..RRY"}, 0},
        {"the first column that blocks", {".......", ".......", ".......", ".......", ".......", "YRRR..Y"}, 4},
        {"a full centre: the next nearest",
         {"...R...", "...Y...", "...R...", "...Y...", "...R...", "...Y..."}, 2},
    };
    for (const Case& c : table) {
        for (const auto difficulty : {GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
            Engine engine = engineAt(c.rows, Engine::kYellow, difficulty);
            EXPECT_EQ(engine.pickAiColumn(), c.expected) << c.name;
            EXPECT_EQ(engine.board(), boardOf(c.rows)) << c.name;
        }
    }
}

// Yellow could win in column 3, but on easy it picks among the six open columns alike. Over 6000
// picks each column expects about 1000, and 800 to 1200 is accepted. Column 0 is full and never
// picked.
TEST(FourInARowEngineTest, OnEasyTheComputerPicksUniformlyAmongOpenColumnsAndMayMissAWin) {
    Engine engine = engineAt({"R......", "Y......", "R......", "Y......", "R......", "YYY...."}, Engine::kYellow,
                             GameDifficulty::easy);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) {
        ++seen[engine.pickAiColumn()];
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.count(0), 0u);  // full
    for (const auto& [col, count] : seen) {
        EXPECT_GT(count, 800) << col;
        EXPECT_LT(count, 1200) << col;
    }
    // Two easy engines with the same seed 42 must choose the same columns in the same order.
    Engine a(GameDifficulty::easy, 42);
    Engine b(GameDifficulty::easy, 42);
    for (int i = 0; i < 10; ++i) {
        const int col = a.pickAiColumn();
        EXPECT_EQ(col, b.pickAiColumn());
    }
}

// Red drops into random open columns; the engine answers for yellow itself.
// Between two players every decided game is won.
TEST(FourInARowEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    // Each entry gives a difficulty, an opponent, a seed and the expected outcome. A win scores
    // 600 and a loss 80, and both two-player games end as won.
    const std::vector<WholeGame> games{
        {GameDifficulty::easy, Opponent::computer, 1, {GameSessionStatus::won, 600}},
        {GameDifficulty::easy, Opponent::computer, 2, {GameSessionStatus::won, 600}},
        {GameDifficulty::normal, Opponent::computer, 3, {GameSessionStatus::lost, 80}},
        {GameDifficulty::hard, Opponent::computer, 4, {GameSessionStatus::lost, 80}},
        {GameDifficulty::normal, Opponent::secondPlayer, 5, {GameSessionStatus::won, 600}},
        {GameDifficulty::normal, Opponent::secondPlayer, 6, {GameSessionStatus::won, 600}},
    };
    for (const WholeGame& game : games) {
        // The engine and red's random choices share the seed, so each game repeats exactly.
        Engine engine(game.difficulty, static_cast<std::int64_t>(game.seed), game.opponent);
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](Engine& e, SeededRandom& random) {
                std::vector<int> open;
                for (int col = 0; col < Engine::kCols; ++col) {
                    if (e.canDrop(col)) {
                        open.push_back(col);
                    }
                }
                // The random red move must be accepted; a drop of -1 would end this game's run
                // with a failure.
                ASSERT_GE(e.drop(anyOf(random, open)), 0);
            },
            [](Engine& e) { e.playComputerTurn(); });
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

TEST(FourInARowEngineTest, AFullBoardWithoutALineRecordsTheDrawScore) {
    // Only the last cell (top right) is left; red fills it without a line.
    Engine engine = engineAt({".RYRYRY", "YRYRYRY", "YRYRYRY", "RYRYRYR", "RYRYRYR", "YRYRYRY"}, Engine::kRed);
    ASSERT_GE(engine.drop(0), 0);
    ASSERT_EQ(engine.winner(), Engine::kDraw);
    // A draw records the score 200, between a loss's 80 and a win's 600.
    EXPECT_EQ(engine.outcome(), (GameOutcome{GameSessionStatus::draw, 200}));
}

TEST(FourInARowEngineTest, TheComputerTakesOnlyItsOwnTurn) {
    Engine vsComputer(GameDifficulty::normal, 1);
    // playComputerTurn returns false and plays nothing while red is to move.
    EXPECT_FALSE(vsComputer.playComputerTurn());  // red to move
    ASSERT_GE(vsComputer.drop(0), 0);
    EXPECT_TRUE(vsComputer.playComputerTurn());
    // After red's drop in column 0, the computer answers on the bottom row (kRows - 1) of the
    // centre column.
    EXPECT_EQ(vsComputer.cell(Engine::kRows - 1, 3), Engine::kYellow);

    Engine twoPlayers(GameDifficulty::normal, 1, Opponent::secondPlayer);
    ASSERT_GE(twoPlayers.drop(0), 0);
    // With a second player, the computer never moves, and the turn stays with yellow.
    EXPECT_FALSE(twoPlayers.playComputerTurn());
    EXPECT_EQ(twoPlayers.currentPlayer(), Engine::kYellow);
}

}  // namespace
}  // namespace tolvaren
