/*
 * Tests the checkers engine through its public calls alone: boardOf turns eight strings into cell
 * values (positive for red, negative for dark, magnitude 2 for a king), engineAt places that board
 * and the side to move (1 red, -1 dark) on an engine, and step and jump build the moves to compare
 * against. The checks run from move counts at several depths, through legalMoves order and
 * compulsory captures, to applyMove, crowning, the winner, pickAiMove at each difficulty and whole
 * seeded games. Each test builds its own engines, so no state passes between tests.
 */
#include "games/checkers/logic/checkers_engine.h"
#include "games/common/perft.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

// A board from eight strings: '.' empty, 'r' a red man, 'R' a red king,
// 'd' a dark man, 'D' a dark king.
CheckersEngine::Board boardOf(const std::vector<std::string>& rows) {
    // Value-initialised, so every square that a string does not reach stays 0 (empty).
    CheckersEngine::Board board{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            // Any character other than the four piece letters, '.' included, gives 0; for example
            // 'D' becomes -2 and 'r' becomes 1.
            board[r][c] = static_cast<std::int8_t>(ch == 'r' ? 1 : ch == 'R' ? 2 : ch == 'd' ? -1 : ch == 'D' ? -2 : 0);
        }
    }
    return board;
}

// Builds the engine at the given difficulty, then overwrites its board and side to move.
CheckersEngine engineAt(const std::vector<std::string>& rows, int turn,
                        GameDifficulty difficulty = GameDifficulty::normal) {
    // A fixed seed of 5 keeps any random choice the engine makes repeatable from run to run.
    CheckersEngine engine(difficulty, 5);
    engine.setPosition(boardOf(rows), turn);
    return engine;
}

// A plain move: both captured-square fields are left empty.
CheckerMove step(int fr, int fc, int tr, int tc) {
    return CheckerMove{fr, fc, tr, tc, std::nullopt, std::nullopt};
}

CheckerMove jump(int fr, int fc, int tr, int tc) {
    // The captured square is the midpoint of a two-square jump; jump(4, 1, 2, 3) records (3, 2).
    return CheckerMove{fr, fc, tr, tc, (fr + tr) / 2, (fc + tc) / 2};
}

// Leaf positions after `depth` moves; a finished game is not expanded.
std::int64_t perft(const CheckersEngine& engine, int depth) {
    // The EXPECT_TRUE inside the applier turns a generated move that applyMove then refuses into a
    // test failure instead of a silent miscount.
    return perftLeaves(
        engine, depth,
        [](const CheckersEngine& e) { return e.isOver() ? std::vector<CheckerMove>{} : e.legalMoves(e.turn()); },
        [](CheckersEngine& e, const CheckerMove& move) { EXPECT_TRUE(e.applyMove(move)); });
}

TEST(CheckersEngineTest, MoveCountsFromTheStartMatchTheKnownPerftNumbers) {
    // Seed 1; this test makes no random choice, so the seed does not change the counts.
    const CheckersEngine start(GameDifficulty::normal, 1);
    // Depth 1 is the seven opening moves that the next test lists one by one.
    const std::vector<std::int64_t> known{7, 49, 302, 1469, 7361, 36768};
    for (int depth = 1; depth <= static_cast<int>(known.size()); ++depth) {
        EXPECT_EQ(perft(start, depth), known[static_cast<std::size_t>(depth - 1)]) << "depth " << depth;
    }
}

TEST(CheckersEngineTest, TheStartPositionAndItsSevenPlainMoves) {
    // No seed is given, since nothing here is random.
    const CheckersEngine engine(GameDifficulty::normal, std::nullopt);
    int red = 0;
    int dark = 0;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int value = engine.cell(row, col);
            if (value != 0) {
                // Pieces stand only on squares whose row and column sum is odd, such as (0, 1) and
                // (7, 0).
                EXPECT_EQ((row + col) % 2, 1) << row << "," << col;
            }
            // Each bool adds as 0 or 1. Only men are counted, which is enough because the start
            // position has no kings.
            red += value == 1;
            dark += value == -1;
        }
    }
    EXPECT_EQ(red, 12);
    EXPECT_EQ(dark, 12);
    // Dark starts on the top rows and red on the bottom rows; red moves first and moves toward row
    // 0.
    EXPECT_EQ(engine.cell(0, 1), -1);
    EXPECT_EQ(engine.cell(7, 0), 1);
    EXPECT_EQ(engine.turn(), 1);
    const auto moves = engine.legalMoves(1);
    // ASSERT stops the test here, so the indexing below never reads past the vector.
    ASSERT_EQ(moves.size(), 7u);
    // Row 5 from the left, each man up-left before up-right.
    EXPECT_EQ(moves.front(), step(5, 0, 4, 1));
    // The man on (5, 0) has only one move because up-left would leave the board; (5, 2) gives the
    // two entries 1 and 2.
    EXPECT_EQ(moves[1], step(5, 2, 4, 1));
    EXPECT_EQ(moves[2], step(5, 2, 4, 3));
    for (const auto& move : moves) {
        EXPECT_FALSE(move.isCapture());
    }
}

// One legalMoves case: a label, the board, the side asked about and the exact moves expected.
struct Position {
    const char* name;
    std::vector<std::string> rows;
    int side;
    // Compared as a whole vector, so both the set of moves and their order are fixed.
    std::vector<CheckerMove> moves;
};

TEST(CheckersEngineTest, LegalMovesInScanOrderWithCapturesCompulsory) {
    const std::vector<Position> table{
        {"a capture hides every plain move",
         {"........", "........", "........", "..d.....", ".r......", "........", ".....r..", "........"},
         1,
         {jump(4, 1, 2, 3)}},
        {"men never move or capture backwards",
         {"........", "........", "........", "...r....", "..d.....", "........", "........", "........"},
         -1,
         {step(4, 2, 5, 1), step(4, 2, 5, 3)}},
        {"a king steps and captures in all four directions",
         {"........", "........", "..d.....", "...R....", "....d...", "........", "........", "........"},
         1,
         {jump(3, 3, 1, 1), jump(3, 3, 5, 5)}},
        {"a king's plain moves in the direction order",
         {"........", "........", "........", "...D....", "........", "........", "........", "........"},
         -1,
         {step(3, 3, 2, 2), step(3, 3, 2, 4), step(3, 3, 4, 2), step(3, 3, 4, 4)}},
        {"no capture off the board or onto a taken square",
         {"........", "........", "d...d...", ".r.d....", "..r.....", "........", "........", "........"},
         1,
         {step(3, 1, 2, 2)}},
        {"a dark king captures backwards, up the board",
         {"........", "........", "........", "........", "........", "..r.....", "...D....", "........"},
         -1,
         {jump(6, 3, 4, 1)}},
    };
    for (const Position& p : table) {
        const CheckersEngine engine = engineAt(p.rows, p.side);
        // In the "no capture off the board" row, red (3, 1) cannot jump (2, 0) because it would
        // land on column -1, and red (4, 2) cannot jump (3, 3) because (2, 4) is taken; only (3,
        // 1) to (2, 2) remains.
        EXPECT_EQ(engine.legalMoves(p.side), p.moves) << p.name;
    }
}

TEST(CheckersEngineTest, ACaptureTakesThePieceAndAPlainMoveIsRefusedWhileOneExists) {
    CheckersEngine engine =
        engineAt({"...d....", "........", "........", "..d.....", ".r......", "........", ".....r..", "........"}, 1);
    const auto before = engine.board();
    // A plain move by the man that has no capture is still refused, because some capture exists on
    // the board.
    EXPECT_FALSE(engine.applyMove(step(6, 5, 5, 4)));
    EXPECT_FALSE(engine.applyMove(step(4, 1, 3, 0)));
    // A source off the board is refused like any illegal move.
    EXPECT_FALSE(engine.applyMove(step(9, 1, 8, 0)));
    // Refused moves leave both the board and the turn untouched.
    EXPECT_EQ(engine.board(), before);
    EXPECT_EQ(engine.turn(), 1);
    // The captured square given by the caller is not compared.
    CheckerMove sloppy = step(4, 1, 2, 3);
    // Accepted from its end squares alone; the engine removes the jumped man on (3, 2) itself.
    ASSERT_TRUE(engine.applyMove(sloppy));
    EXPECT_EQ(engine.cell(3, 2), 0);
    EXPECT_EQ(engine.cell(4, 1), 0);
    EXPECT_EQ(engine.cell(2, 3), 1);
    EXPECT_EQ(engine.turn(), -1);
    // 0 while the game goes on: dark still has its man on (0, 3), and that man has moves.
    EXPECT_EQ(engine.winner(), 0);
}

TEST(CheckersEngineTest, CrowningOnArrivalEndsTheTurnEvenWithACaptureToFollow) {
    // The red man jumps to row 0 and, as a king, could jump again at once.
    CheckersEngine engine =
        engineAt({"........", "..d.d...", ".r.d....", "........", "........", "........", "........", "....d..."}, 1);
    // Red (2, 1) jumps dark (1, 2) and lands on row 0.
    ASSERT_TRUE(engine.applyMove(jump(2, 1, 0, 3)));
    EXPECT_EQ(engine.cell(0, 3), 2);
    EXPECT_EQ(engine.turn(), -1);
    // Asked for red out of turn, the new king already lists the jump over (1, 4) to (2, 5).
    EXPECT_EQ(engine.legalMoves(1).front(), jump(0, 3, 2, 5));  // only on its next turn
    // A dark man reaching row 7 is crowned too.
    CheckersEngine dark =
        engineAt({"........", "........", "........", "........", "........", "r.......", "..d.....", "........"}, -1);
    // Dark moves down the board, so reaching row 7 crowns it as -2; the red man on (5, 0) keeps
    // the game open.
    ASSERT_TRUE(dark.applyMove(step(6, 2, 7, 1)));
    EXPECT_EQ(dark.cell(7, 1), -2);
    EXPECT_EQ(dark.turn(), 1);
}

TEST(CheckersEngineTest, ASideWithoutAMoveOrWithoutAPieceLosesAndTheGameRefusesMoves) {
    // Taking the last dark piece wins.
    CheckersEngine last =
        engineAt({"........", "........", "........", "..d.....", ".r......", "........", "........", "r......."}, 1);
    // The jump removes the only dark man, (3, 2), so red wins at once.
    ASSERT_TRUE(last.applyMove(jump(4, 1, 2, 3)));
    EXPECT_EQ(last.winner(), 1);
    // Once there is a winner, even a legal-looking step by red's other man is refused and the
    // board stays as it was.
    EXPECT_FALSE(last.applyMove(step(7, 0, 6, 1)));
    EXPECT_EQ(last.cell(7, 0), 1);
    // Dark blocks the last red man: red has a piece but no move and loses.
    CheckersEngine blocked =
        engineAt({"........", "......d.", "........", "........", "........", "..d.....", ".d......", "r......."}, -1);
    // After this dark step, red's only man on (7, 0) faces dark on (6, 1) with (5, 2) also taken,
    // so it can neither step nor jump.
    ASSERT_TRUE(blocked.applyMove(step(1, 6, 2, 5)));
    EXPECT_EQ(blocked.cell(7, 0), 1);
    EXPECT_TRUE(blocked.legalMoves(1).empty());
    EXPECT_EQ(blocked.winner(), -1);
    // Refused because the game has ended.
    EXPECT_FALSE(blocked.applyMove(step(2, 5, 3, 4)));
}

// Every case has dark to move. In the first case dark (1, 2) could also take on (2, 3), which
// comes earlier in scan order, but the jump that lands on row 7 and crowns is chosen. In the third
// case the step to row 7 wins over the earlier step from (0, 0).
TEST(CheckersEngineTest, TheGreedyComputerPrefersCrowningCapturesThenCapturesThenCrowning) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        CheckerMove expected;
    };
    const std::vector<Case> table{
        {"a capture onto row 7 over an earlier capture",
         {"........", "..d.....", "...r....", "........", "........", "..d.....", "...r....", "........"},
         jump(5, 2, 7, 4)},
        {"the first of equal captures",
         {"........", "..d.....", ".r.r....", "........", "........", "........", "........", "........"},
         jump(1, 2, 3, 0)},
        {"a plain move onto row 7 over earlier plain moves",
         {"d.......", "........", "........", "........", "........", "........", "..d.....", "........"},
         step(6, 2, 7, 1)},
        {"otherwise the first plain move",
         {"........", "d.......", "........", "..d.....", "........", "........", "........", "........"},
         step(1, 0, 2, 1)},
    };
    for (const Case& c : table) {
        // The same move is expected at normal, hard and expert, so these positions fix the choice
        // at all three levels.
        for (const auto difficulty : {GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
            CheckersEngine engine = engineAt(c.rows, -1, difficulty);
            EXPECT_EQ(engine.pickAiMove(), c.expected) << c.name;
        }
    }
    CheckersEngine none = engineAt({"........", "........", "........", "........", "........", "........", "........",
                                    "d......."},
                                   -1);
    // A dark man on row 7 cannot move further down, so dark has no legal move and no move is
    // offered.
    EXPECT_FALSE(none.pickAiMove().has_value());
}

TEST(CheckersEngineTest, OnEasyTheComputerDrawsUniformlyFromItsMovesAndASeedRepeatsIt) {
    // Easy with seed 99; the probe copies below all start from this seed's state.
    const CheckersEngine start(GameDifficulty::easy, 99);
    CheckersEngine probe = start;
    // Red's first opening move leaves dark all seven of its own opening moves.
    ASSERT_TRUE(probe.applyMove(step(5, 0, 4, 1)));
    const auto moves = probe.legalMoves(-1);
    ASSERT_EQ(moves.size(), 7u);
    std::map<int, int> seen;
    CheckersEngine engine = probe;
    // 7000 picks from seven moves average 1000 each, and the band of 800 to 1200 checks that the
    // spread is even. Every pick must be found in the same seven-move list, so picking must not
    // play the move.
    for (int i = 0; i < 7000; ++i) {
        const auto move = engine.pickAiMove();
        ASSERT_TRUE(move);
        const auto at = std::find(moves.begin(), moves.end(), *move);
        ASSERT_NE(at, moves.end());
        // The key is the pick's position in legalMoves order.
        ++seen[static_cast<int>(at - moves.begin())];
    }
    ASSERT_EQ(seen.size(), 7u);
    for (const auto& [index, count] : seen) {
        EXPECT_GT(count, 800) << index;
        EXPECT_LT(count, 1200) << index;
    }
    // Copies made at the same point must give the same sequence of picks, so the random state is
    // carried with the engine.
    CheckersEngine a = probe;
    CheckersEngine b = probe;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.pickAiMove(), b.pickAiMove());
    }
}

// Red plays random legal moves; the engine answers for the top side itself.
// Between two players every end is won.
TEST(CheckersEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    // Each entry gives difficulty, opponent, seed and the expected result and score: 100 for each
    // loss against the computer, 800 for each two-player end.
    const std::vector<WholeGame> games{
        {GameDifficulty::easy, Opponent::computer, 1, {GameSessionStatus::lost, 100}},
        {GameDifficulty::easy, Opponent::computer, 2, {GameSessionStatus::lost, 100}},
        {GameDifficulty::normal, Opponent::computer, 3, {GameSessionStatus::lost, 100}},
        {GameDifficulty::normal, Opponent::computer, 4, {GameSessionStatus::lost, 100}},
        {GameDifficulty::hard, Opponent::computer, 5, {GameSessionStatus::lost, 100}},
        {GameDifficulty::normal, Opponent::secondPlayer, 6, {GameSessionStatus::won, 800}},
        {GameDifficulty::normal, Opponent::secondPlayer, 7, {GameSessionStatus::won, 800}},
    };
    for (const WholeGame& game : games) {
        // The same seed drives both the engine and the random moves for red.
        CheckersEngine engine(game.difficulty, static_cast<std::int64_t>(game.seed), game.opponent);
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](CheckersEngine& e, SeededRandom& random) {
                // An ASSERT failure here leaves only this lambda, not the whole test.
                ASSERT_TRUE(e.applyMove(anyOf(random, e.legalMoves(e.turn()))));
            },
            [](CheckersEngine& e) { e.playComputerTurn(); });
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

TEST(CheckersEngineTest, TheComputerTakesOnlyItsOwnTurn) {
    CheckersEngine vsComputer(GameDifficulty::normal, 1);
    // Refused because red moves first and red is the human side.
    EXPECT_FALSE(vsComputer.playComputerTurn());  // red to move
    ASSERT_TRUE(vsComputer.applyMove(step(5, 2, 4, 3)));
    EXPECT_TRUE(vsComputer.playComputerTurn());
    // After the computer answers for dark, red (kBottom) is to move again.
    EXPECT_EQ(vsComputer.turn(), CheckersEngine::kBottom);

    CheckersEngine twoPlayers(GameDifficulty::normal, 1, Opponent::secondPlayer);
    ASSERT_TRUE(twoPlayers.applyMove(step(5, 2, 4, 3)));
    // With a second player the computer never moves, so dark (kTop) stays to move.
    EXPECT_FALSE(twoPlayers.playComputerTurn());
    EXPECT_EQ(twoPlayers.turn(), CheckersEngine::kTop);
    // A game still in progress reports a default-constructed outcome.
    EXPECT_EQ(twoPlayers.outcome(), GameOutcome{});
}

}  // namespace
}  // namespace tolvaren
