/*
 * Checks Match3Engine from outside: the difficulty table, which swaps are allowed, hints, scoring
 * of lines and cascade steps, the end of a game, shuffling and same-seed replay. Boards are built
 * by hand from a line-free pattern with 6s placed so there is one chosen move. withBoard loads
 * them with a given number of moves left, a score and a seed. Each cleared cell scores 30 times
 * its cascade step, and random refills are covered by looping over many seeds.
 */
#include "games/match_3/logic/match_3_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace tolvaren {
namespace {

using Board = Match3Engine::Board;
constexpr int kSize = Match3Engine::kSize;
// Every difficulty, for the tests that loop over all of them.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

// Writable reference into the row-major board. There is no bounds check, so callers stay inside
// 0..kSize-1.
int& cell(Board& board, int row, int column) {
    return board[static_cast<std::size_t>(row * kSize + column)];
}

// Values 1..5 with no two equal neighbours on a row or a column, so no line.
Board lineFreeBoard() {
    Board board{};
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // Neighbours across differ by 2 mod 5 and neighbours down differ by 1 mod 5, so two
            // adjacent cells are never equal. Row 0 reads 1,3,5,2,4,1,3,5 and row 1 reads
            // 2,4,1,3,5,2,4,1. The value 6 never occurs, so only cells set to 6 later can form
            // lines.
            cell(board, row, column) = (row + 2 * column) % 5 + 1;
        }
    }
    return board;
}

// Swapping (0,2) with (1,2) makes a line of three 6s across the top row.
Board boardWithOneMove() {
    Board board = lineFreeBoard();
    cell(board, 0, 0) = 6;
    cell(board, 0, 1) = 6;
    cell(board, 1, 2) = 6;
    return board;
}

// Swapping (0,2) with (0,3) puts a 6 at the corner of an L of five cells:
// (0,0..2) across and (0,2..2,2) down.
Board boardWithL() {
    Board board = lineFreeBoard();
    // (0,0) and (0,1) start the row, (1,2) and (2,2) make the column, and (0,3) is the 6 that gets
    // swapped into the corner at (0,2).
    const std::pair<int, int> cells[] = {{0, 0}, {0, 1}, {0, 3}, {1, 2}, {2, 2}};
    for (const auto& [row, column] : cells) {
        cell(board, row, column) = 6;
    }
    return board;
}

// A cell value of 0 means empty, which is also what cellAt returns off the board.
bool hasEmptyCell(const Board& board) {
    return std::find(board.begin(), board.end(), 0) != board.end();
}

// A fresh board has every value in 1..colorCount, no ready-made line and at least one move. ASSERT
// here only leaves this helper, so callers must keep going or stop themselves.
void expectFreshBoard(const Match3Engine& engine, const std::string& where) {
    const Board& board = engine.board();
    for (int value : board) {
        ASSERT_GE(value, 1) << where;
        ASSERT_LE(value, engine.colorCount()) << where;
    }
    ASSERT_FALSE(Match3Engine::hasLine(board)) << where;
    ASSERT_TRUE(engine.findHint().has_value()) << where;
}

TEST(Match3Engine, DifficultyRows) {
    struct Row {
        GameDifficulty difficulty;
        int colors, moves, target;
    };
    for (const Row& row : {Row{GameDifficulty::easy, 5, 30, 1200}, Row{GameDifficulty::normal, 6, 25, 1800},
                           Row{GameDifficulty::hard, 6, 22, 2400}, Row{GameDifficulty::expert, 7, 20, 3000}}) {
        // The seed only shapes the board; the table values come from the difficulty alone.
        const Match3Engine engine(row.difficulty, 7);
        EXPECT_EQ(engine.colorCount(), row.colors);
        EXPECT_EQ(engine.movesLeft(), row.moves);
        EXPECT_EQ(engine.targetScore(), row.target);
        EXPECT_EQ(engine.score(), 0);
        EXPECT_EQ(engine.difficulty(), row.difficulty);
        EXPECT_FALSE(engine.isWon());
        EXPECT_FALSE(engine.isLost());
    }
}

TEST(Match3Engine, AdjacencyIsOrthogonalNeighboursOnly) {
    EXPECT_TRUE(Match3Engine::areAdjacent(3, 3, 3, 4));
    EXPECT_TRUE(Match3Engine::areAdjacent(3, 3, 2, 3));
    EXPECT_FALSE(Match3Engine::areAdjacent(3, 3, 4, 4));
    EXPECT_FALSE(Match3Engine::areAdjacent(3, 3, 3, 3));
    EXPECT_FALSE(Match3Engine::areAdjacent(3, 3, 3, 5));
}

TEST(Match3Engine, RefusedSwapsChangeNothing) {
    struct Case {
        const char* name;
        int r1, c1, r2, c2;
    };
    const Board board = boardWithOneMove();
    for (const Case& c : {Case{"not adjacent", 0, 2, 2, 2}, Case{"diagonal", 0, 2, 1, 3},
                          Case{"itself", 0, 2, 0, 2}, Case{"no line", 5, 5, 5, 6}, Case{"no line down", 4, 0, 5, 0}}) {
        // The arguments after the board are moves left (20), starting score (0) and seed (1).
        Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, board, 20, 0, 1);
        // A refused swap reports invalid and neither won nor lost, and it spends no move.
        EXPECT_EQ(engine.swap(c.r1, c.c1, c.r2, c.c2), (Match3SwapResult{false, false, false})) << c.name;
        EXPECT_EQ(engine.board(), board) << c.name;
        EXPECT_EQ(engine.movesLeft(), 20) << c.name;
        EXPECT_EQ(engine.score(), 0) << c.name;
    }
}

TEST(Match3Engine, NothingReachesOffTheBoard) {
    // Row 0 ends in two 6s and row 1 starts with one: an exchange that ran
    // on from (0,7) to (1,0) would make a line.
    Board board = lineFreeBoard();
    cell(board, 0, 5) = 6;
    cell(board, 0, 6) = 6;
    cell(board, 1, 0) = 6;
    struct Case {
        const char* name;
        int r1, c1, r2, c2;
    };
    for (const Case& c : {Case{"above", 0, 0, -1, 0}, Case{"below", 7, 0, 8, 0}, Case{"from below", 8, 3, 7, 3},
                          Case{"past the right edge", 0, 7, 0, 8}, Case{"past the left edge", 1, 0, 1, -1},
                          Case{"both outside", -1, -1, -1, -2}}) {
        Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, board, 20, 0, 1);
        EXPECT_EQ(engine.swap(c.r1, c.c1, c.r2, c.c2), (Match3SwapResult{false, false, false})) << c.name;
        EXPECT_EQ(engine.board(), board) << c.name;
        EXPECT_EQ(engine.movesLeft(), 20) << c.name;
    }
    const Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, board, 20, 0, 1);
    // Reads outside the board give 0 instead of wrapping to the next row.
    for (const auto& [row, column] : {std::pair{-1, 0}, std::pair{8, 0}, std::pair{0, -1}, std::pair{0, 8}}) {
        EXPECT_EQ(engine.cellAt(row, column), 0) << row << "," << column;
    }
    EXPECT_EQ(engine.cellAt(0, 5), 6);
}

// Cells are scanned row by row, and for each cell the swap with its right neighbour is tried
// before the swap with the cell below.
TEST(Match3Engine, HintIsTheFirstPairRowMajorRightBeforeBelow) {
    const Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, boardWithOneMove(), 20, 0, 1);
    const auto hint = engine.findHint();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->first, (Match3Cell{0, 2}));
    EXPECT_EQ(hint->second, (Match3Cell{1, 2}));
    // Looking for a hint must not change the board.
    EXPECT_EQ(engine.board(), boardWithOneMove());
    EXPECT_FALSE(Match3Engine::withBoard(GameDifficulty::expert, lineFreeBoard(), 20, 0, 1).findHint());
}

TEST(Match3Engine, CellInTwoLinesScoresOnce) {
    // Five cells at step 1 score 150; any chain reaction adds at least
    // 3 x 30 x 2 = 180. Counting the corner twice would give 180 alone.
    std::set<std::int64_t> scores;
    // Refills are random, so 200 seeds are tried, and at least one of them should make no chain
    // reaction.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, boardWithL(), 20, 0, seed);
        ASSERT_TRUE(engine.swap(0, 2, 0, 3).valid);
        EXPECT_TRUE(engine.score() == 150 || engine.score() >= 330) << engine.score();
        scores.insert(engine.score());
    }
    // 150 is 5 cells × 30 × step 1, so the corner cell was counted only once.
    EXPECT_EQ(*scores.begin(), 150);
}

TEST(Match3Engine, ScoresEveryCascadeStepTimesItsNumber) {
    // One seed whose refill of the cleared top row completes no line.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, boardWithOneMove(), 20, 0, seed);
        ASSERT_TRUE(engine.swap(0, 2, 1, 2).valid);
        // Step k clears at least three cells, each worth 30 x k.
        EXPECT_TRUE(engine.score() == 90 || engine.score() >= 90 + 180) << engine.score();
        EXPECT_EQ(engine.score() % 30, 0);
        // A valid swap spends exactly one move, however long the cascade.
        EXPECT_EQ(engine.movesLeft(), 19);
        EXPECT_FALSE(Match3Engine::hasLine(engine.board()));
        EXPECT_FALSE(hasEmptyCell(engine.board()));
    }
}

TEST(Match3Engine, EndOfGame) {
    struct Case {
        const char* name;
        int movesLeft;
        std::int64_t score;
        bool won, lost;
    };
    // The swap scores at least 90.
    for (const Case& c : {Case{"last move reaches the target", 1, 2910, true, false},
                          Case{"last move below the target", 1, 0, false, true},
                          Case{"target before the last move", 5, 2950, true, false}}) {
        Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, boardWithOneMove(), c.movesLeft, c.score, 3);
        const Match3SwapResult result = engine.swap(0, 2, 1, 2);
        EXPECT_TRUE(result.valid) << c.name;
        EXPECT_EQ(result.won, c.won) << c.name;
        EXPECT_EQ(result.lost, c.lost) << c.name;
        EXPECT_EQ(engine.movesLeft(), c.movesLeft - 1) << c.name;
        // After the end every swap is refused and reports the final state.
        const Board final = engine.board();
        const std::int64_t score = engine.score();
        const auto hint = engine.findHint();
        // The final board may have no move left, so the hinted swap is tried only when one exists.
        if (hint) {
            EXPECT_EQ(engine.swap(hint->first.row, hint->first.column, hint->second.row, hint->second.column),
                      (Match3SwapResult{false, c.won, c.lost}))
                << c.name;
        }
        // Whatever the cells hold, a swap after the end is refused and repeats the outcome.
        EXPECT_EQ(engine.swap(0, 0, 0, 1), (Match3SwapResult{false, c.won, c.lost})) << c.name;
        EXPECT_EQ(engine.board(), final) << c.name;
        EXPECT_EQ(engine.score(), score) << c.name;
        // Refused swaps after the end cost no move and change nothing.
        EXPECT_EQ(engine.movesLeft(), c.movesLeft - 1) << c.name;
    }
}

TEST(Match3Engine, ShuffleLeavesNoLineAndAMove) {
    Match3Engine engine = Match3Engine::withBoard(GameDifficulty::expert, lineFreeBoard(), 20, 0, 9);
    // The line-free pattern has no move at all, so only the shuffle can make one.
    ASSERT_FALSE(engine.findHint());
    engine.shuffle();
    expectFreshBoard(engine, "shuffled");
}

TEST(Match3Engine, SameSeedAndSwapsGiveTheSameGame) {
    for (GameDifficulty difficulty : kAll) {
        Match3Engine a(difficulty, 42);
        Match3Engine b(difficulty, 42);
        ASSERT_EQ(a.board(), b.board());
        // Both engines get the hint found on a, so b has to arrive at the same board, score and
        // moves left after every swap.
        while (!a.isWon() && !a.isLost()) {
            const auto hint = a.findHint();
            ASSERT_TRUE(hint.has_value());
            a.swap(hint->first.row, hint->first.column, hint->second.row, hint->second.column);
            b.swap(hint->first.row, hint->first.column, hint->second.row, hint->second.column);
            ASSERT_EQ(a.board(), b.board());
            ASSERT_EQ(a.score(), b.score());
            ASSERT_EQ(a.movesLeft(), b.movesLeft());
        }
    }
    // Different seeds should give different starting boards.
    EXPECT_NE(Match3Engine(GameDifficulty::normal, 1).board(), Match3Engine(GameDifficulty::normal, 2).board());
}

// Over many seeds at every difficulty: fresh boards are playable, and a game
// played by hints keeps the board full, free of lines and playable until it
// ends won or lost.
TEST(Match3Engine, PlayedByHintsOverManySeeds) {
    for (GameDifficulty difficulty : kAll) {
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            Match3Engine engine(difficulty, seed);
            const std::string where = "difficulty " + std::to_string(static_cast<int>(difficulty)) + " seed " +
                                      std::to_string(seed);
            expectFreshBoard(engine, where);
            while (!engine.isWon() && !engine.isLost()) {
                const auto hint = engine.findHint();
                ASSERT_TRUE(hint.has_value()) << where;
                const std::int64_t score = engine.score();
                const int moves = engine.movesLeft();
                const Match3SwapResult result =
                    engine.swap(hint->first.row, hint->first.column, hint->second.row, hint->second.column);
                ASSERT_TRUE(result.valid) << where;
                ASSERT_FALSE(hasEmptyCell(engine.board())) << where;
                ASSERT_FALSE(Match3Engine::hasLine(engine.board())) << where;
                const std::int64_t gain = engine.score() - score;
                // Each valid swap clears at least three cells at step 1, so it gains at least 90.
                ASSERT_GE(gain, 90) << where;
                ASSERT_EQ(gain % 30, 0) << where;
                ASSERT_EQ(engine.movesLeft(), moves - 1) << where;
                ASSERT_EQ(result.won, engine.isWon()) << where;
                ASSERT_EQ(result.lost, engine.isLost()) << where;
                // After a swap that does not end the game, a move must still be there.
                if (!result.won && !result.lost) {
                    ASSERT_TRUE(engine.findHint().has_value()) << where;
                }
            }
            // A finished game is won or lost, never both.
            ASSERT_TRUE(engine.isWon() != engine.isLost()) << where;
        }
    }
}

}  // namespace
}  // namespace tolvaren
