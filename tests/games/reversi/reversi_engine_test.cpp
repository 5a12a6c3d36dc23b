/*
 * Checks the reversi engine against counted move trees, hand-built positions and whole seeded
 * games. Positions come from eight strings through boardOf and engineAt, and perft counts leaves
 * by walking legalMoves and play, relying on the engine to pass by itself. The other tests cover
 * the flip order, refused moves, automatic passes, the end by disc count, the square weights
 * behind the computer's choice, the seeded easy choice, and when playComputerMove acts.
 */
#include "games/reversi/logic/reversi_engine.h"
#include "games/common/perft.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Squares = std::vector<ReversiSquare>;

// A board from eight strings of '.', 'B' and 'W'.
ReversiEngine::Board boardOf(const std::vector<std::string>& rows) {
    // Characters other than 'B' and 'W', and squares past a short row, stay empty because the
    // board starts value-initialised.
    ReversiEngine::Board board{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            board[r][c] = rows[r][c] == 'B' ? ReversiEngine::kBlack
                          : rows[r][c] == 'W' ? ReversiEngine::kWhite
                                              : ReversiEngine::kEmpty;
        }
    }
    return board;
}

ReversiEngine engineAt(const std::vector<std::string>& rows, int toMove,
                       GameDifficulty difficulty = GameDifficulty::normal) {
    // The seed is fixed at 7, so every built position plays the same way.
    ReversiEngine engine(difficulty, 7);
    engine.setPosition(boardOf(rows), toMove);
    return engine;
}

// Leaf positions after `depth` plays; passes are automatic and not counted,
// a finished game is not expanded.
std::int64_t perft(const ReversiEngine& engine, int depth) {
    // A finished game yields no moves, so its branch stops before the full depth; a forced pass
    // happens inside play, so it does not use up a level.
    return perftLeaves(
        engine, depth,
        [](const ReversiEngine& e) { return e.isOver() ? Squares{} : e.legalMoves(e.currentPlayer()); },
        [](ReversiEngine& e, const ReversiSquare& move) { e.play(move.row, move.col); });
}

TEST(ReversiEngineTest, MoveCountsFromTheOpeningMatchTheKnownPerftNumbers) {
    const ReversiEngine start(GameDifficulty::normal, 1);
    // Leaf counts for depths 1 to 8 from the opening; depth 1 is black's four first moves.
    const std::vector<std::int64_t> known{4, 12, 56, 244, 1396, 8200, 55092, 390216};
    for (int depth = 1; depth <= static_cast<int>(known.size()); ++depth) {
        EXPECT_EQ(perft(start, depth), known[static_cast<std::size_t>(depth - 1)]) << "depth " << depth;
    }
}

TEST(ReversiEngineTest, TheStartPositionAndItsLegalSquares) {
    const ReversiEngine engine(GameDifficulty::normal, std::nullopt);
    EXPECT_EQ(engine.cell(3, 3), ReversiEngine::kWhite);
    EXPECT_EQ(engine.cell(3, 4), ReversiEngine::kBlack);
    EXPECT_EQ(engine.cell(4, 3), ReversiEngine::kBlack);
    EXPECT_EQ(engine.cell(4, 4), ReversiEngine::kWhite);
    EXPECT_EQ(engine.countDiscs(1), 2);
    EXPECT_EQ(engine.countDiscs(2), 2);
    EXPECT_EQ(engine.currentPlayer(), 1);
    EXPECT_EQ(engine.winner(), 0);
    // Legal squares come back in row-major order.
    EXPECT_EQ(engine.legalMoves(1), (Squares{{2, 3}, {3, 2}, {4, 5}, {5, 4}}));
    EXPECT_EQ(engine.legalMoves(2), (Squares{{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
}

TEST(ReversiEngineTest, FlipsWalkTheDirectionsInOrderNearestFirst) {
    const ReversiEngine engine = engineAt({"B..B..B.",  //
                                           ".W.W.W..",  //
                                           "..WWW...",  //
                                           "BWW.WWWB",  //
                                           "..WWW...",  //
                                           ".W.W.W..",  //
                                           "B..B..B.",  //
                                           "........"},
                                          1);
    // From (3,3) the directions run up-left, up, up-right, left, right, down-left, down and
    // down-right, each listing its discs nearest first: 2+2+2+2+3+2+2+2 = 17 discs.
    EXPECT_EQ(engine.flippedBy(3, 3, 1), (Squares{{2, 2}, {1, 1}, {2, 3}, {1, 3}, {2, 4}, {1, 5}, {3, 2}, {3, 1},
                                                  {3, 4}, {3, 5}, {3, 6}, {4, 2}, {5, 1}, {4, 3}, {5, 3}, {4, 4},
                                                  {5, 5}}));
}

TEST(ReversiEngineTest, RefusedMovesChangeNothing) {
    ReversiEngine engine(GameDifficulty::normal, 3);
    const auto before = engine.board();
    // Off-board and occupied squares turn nothing rather than failing.
    EXPECT_TRUE(engine.flippedBy(-1, 0, 1).empty());
    EXPECT_TRUE(engine.flippedBy(0, 8, 1).empty());
    EXPECT_TRUE(engine.flippedBy(3, 3, 1).empty());  // taken
    EXPECT_FALSE(engine.play(3, 3));
    // (0,0) is empty but outflanks no disc, so it is refused as well.
    EXPECT_FALSE(engine.play(0, 0));   // turns nothing
    EXPECT_FALSE(engine.play(8, 2));   // off the board
    EXPECT_FALSE(engine.play(2, -1));
    EXPECT_EQ(engine.board(), before);
    EXPECT_EQ(engine.currentPlayer(), 1);
    // Black at (2,3) turns (3,3), giving 4 black and 1 white, and the turn passes to white.
    ASSERT_TRUE(engine.play(2, 3));
    EXPECT_EQ(engine.countDiscs(1), 4);
    EXPECT_EQ(engine.countDiscs(2), 1);
    EXPECT_EQ(engine.currentPlayer(), 2);
}

TEST(ReversiEngineTest, ASideWithoutAMovePassesAutomatically) {
    // White cannot answer: black moves again.
    ReversiEngine black = engineAt({"BW......", "........", "........", "........", "........", "........",
                                    "........", "BW......"},
                                   1);
    // Black turns (0,1); white's only disc, (7,1), has black beside it and the edge beyond, so
    // white passes and black stays to move, while winner() 0 shows the game goes on.
    ASSERT_TRUE(black.play(0, 2));
    EXPECT_EQ(black.winner(), 0);
    EXPECT_EQ(black.currentPlayer(), 1);
    // Black cannot answer: white moves again.
    ReversiEngine white = engineAt({"WB......", "........", "........", "........", "........", "........",
                                    "........", "WB......"},
                                   2);
    ASSERT_TRUE(white.play(0, 2));
    EXPECT_EQ(white.winner(), 0);
    EXPECT_EQ(white.currentPlayer(), 2);
}

TEST(ReversiEngineTest, AFullOrBlockedBoardEndsTheGameByDiscCount) {
    std::vector<std::string> full(8, "BBBBBBBB");
    full[0] = ".WBBBBBB";
    ReversiEngine filled = engineAt(full, 1);
    // Black fills the last square and turns (0,1), making 64 black discs; a move on a finished
    // game is refused.
    ASSERT_TRUE(filled.play(0, 0));
    EXPECT_EQ(filled.winner(), ReversiEngine::kBlack);
    EXPECT_EQ(filled.countDiscs(1), 64);
    EXPECT_FALSE(filled.play(0, 0));

    // Neither side can move after black's move, three discs each: a draw.
    ReversiEngine blocked = engineAt({"BW......", "........", "........", "........", "........", "........",
                                      "........", ".....WWW"},
                                     1);
    // After black's (0,2), row 0 holds three black discs and white keeps (7,5) to (7,7); neither
    // side can outflank, so the game ends level and the computer has no move.
    ASSERT_TRUE(blocked.play(0, 2));
    EXPECT_EQ(blocked.winner(), ReversiEngine::kDraw);
    EXPECT_FALSE(blocked.pickAiMove().has_value());

    // White wiped out: black wins with discs to spare on the board.
    ReversiEngine wiped = engineAt({"BW......", "........", "........", "........", "........", "........",
                                    "........", "........"},
                                   1);
    // Taking white's only disc leaves white with none, so black wins though most squares are
    // empty.
    ASSERT_TRUE(wiped.play(0, 2));
    EXPECT_EQ(wiped.winner(), ReversiEngine::kBlack);
}

TEST(ReversiEngineTest, TheSquareWeightsAreSymmetric) {
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // The three checks make the table symmetric about the diagonal and both middle lines,
            // so one eighth of it fixes the rest.
            EXPECT_EQ(ReversiEngine::squareWeight(r, c), ReversiEngine::squareWeight(c, r));
            EXPECT_EQ(ReversiEngine::squareWeight(r, c), ReversiEngine::squareWeight(7 - r, c));
            EXPECT_EQ(ReversiEngine::squareWeight(r, c), ReversiEngine::squareWeight(r, 7 - c));
        }
    }
    EXPECT_EQ(ReversiEngine::squareWeight(0, 0), 100);
    EXPECT_EQ(ReversiEngine::squareWeight(1, 1), -40);
    EXPECT_EQ(ReversiEngine::squareWeight(0, 1), -20);
    EXPECT_EQ(ReversiEngine::squareWeight(2, 2), 5);
    EXPECT_EQ(ReversiEngine::squareWeight(3, 3), 0);
}

TEST(ReversiEngineTest, TheComputerPlaysTheBestWeightAndTheFirstOfEquals) {
    ReversiEngine opening(GameDifficulty::hard, 1);
    // Black's (2,3) leaves white the replies (2,2), (2,4) and (4,2); the computer totals each as
    // square weight plus 2 per disc turned and plays the highest.
    ASSERT_TRUE(opening.play(2, 3));
    // (2,2): 5 + 2; (2,4) and (4,2): 1 + 2.
    EXPECT_EQ(opening.pickAiMove(), (ReversiSquare{2, 2}));

    // Two corners, each turning one disc: 102 both, the first in row-major order.
    ReversiEngine corners = engineAt({"........", "B......B", "W......W", "........", "........", "........",
                                      "........", "........"},
                                     2, GameDifficulty::expert);
    EXPECT_EQ(corners.legalMoves(2), (Squares{{0, 0}, {0, 7}}));
    // On a tie the first move in legalMoves order, which is row-major, is kept.
    EXPECT_EQ(corners.pickAiMove(), (ReversiSquare{0, 0}));

    // Discs count twice: (0,2) turns three (10 + 6), (7,2) one (10 + 2).
    ReversiEngine discs = engineAt({"...BBBW.", "........", "........", "........", "........", "........",
                                    "........", "...BW..."},
                                   2, GameDifficulty::normal);
    EXPECT_EQ(discs.legalMoves(2), (Squares{{0, 2}, {7, 2}}));
    // Both squares weigh 10, so the three discs turned at (0,2) decide it.
    EXPECT_EQ(discs.pickAiMove(), (ReversiSquare{0, 2}));
}

TEST(ReversiEngineTest, EasyDrawsAnyLegalMoveFromItsSeed) {
    std::vector<int> seen(4, 0);
    for (std::int64_t seed = 0; seed < 60; ++seed) {
        // Two engines with the same seed must pick the same square.
        ReversiEngine a(GameDifficulty::easy, seed);
        ReversiEngine b(GameDifficulty::easy, seed);
        ASSERT_TRUE(a.play(2, 3));
        ASSERT_TRUE(b.play(2, 3));
        const auto move = a.pickAiMove();
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move, b.pickAiMove());
        const auto legal = a.legalMoves(2);
        const auto at = std::find(legal.begin(), legal.end(), *move);
        ASSERT_NE(at, legal.end());
        // Tallies which of white's legal replies was picked, by its index in legalMoves.
        ++seen[static_cast<std::size_t>(at - legal.begin())];
    }
    // White has three replies here, (2,2), (2,4) and (4,2), and each must come up more than 5
    // times in 60 seeds.
    for (int count : std::vector<int>(seen.begin(), seen.begin() + 3)) {
        EXPECT_GT(count, 5);
    }
}

// Black plays random legal squares; the engine answers for white itself,
// as often as black must pass. The end records 20 per black disc (15 for a
// draw); between two players every decided game is won.
TEST(ReversiEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    const std::vector<WholeGame> games{
        {GameDifficulty::easy, Opponent::computer, 1, {GameSessionStatus::won, 780}},
        {GameDifficulty::easy, Opponent::computer, 2, {GameSessionStatus::lost, 480}},
        {GameDifficulty::normal, Opponent::computer, 3, {GameSessionStatus::lost, 500}},
        {GameDifficulty::normal, Opponent::computer, 4, {GameSessionStatus::won, 660}},
        {GameDifficulty::hard, Opponent::computer, 5, {GameSessionStatus::lost, 540}},
        {GameDifficulty::normal, Opponent::secondPlayer, 6, {GameSessionStatus::won, 520}},
        {GameDifficulty::normal, Opponent::secondPlayer, 7, {GameSessionStatus::won, 580}},
    };
    for (const WholeGame& game : games) {
        // The seed feeds both the engine and the random black player, so each game and its outcome
        // repeat exactly.
        ReversiEngine engine(game.difficulty, static_cast<std::int64_t>(game.seed), game.opponent);
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](ReversiEngine& e, SeededRandom& random) {
                const ReversiSquare square = anyOf(random, e.legalMoves(e.currentPlayer()));
                ASSERT_TRUE(e.play(square.row, square.col));
                // During play the score is 10 per black disc.
                EXPECT_EQ(e.score(), e.countDiscs(ReversiEngine::kBlack) * 10);
            },
            [](ReversiEngine& e) {
                // Called until it returns false, so white keeps moving for as long as black has to
                // pass.
                while (e.playComputerMove()) {
                }
            });
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

TEST(ReversiEngineTest, TheComputerMovesOnlyOnItsOwnTurn) {
    ReversiEngine vsComputer(GameDifficulty::normal, 1);
    // The computer plays white, so it declines while black is to move.
    EXPECT_FALSE(vsComputer.playComputerMove());  // black to move
    ASSERT_TRUE(vsComputer.play(2, 3));
    EXPECT_TRUE(vsComputer.playComputerMove());
    // After one computer move it is black's turn again, so a second call does nothing.
    EXPECT_FALSE(vsComputer.playComputerMove());
    EXPECT_EQ(vsComputer.currentPlayer(), ReversiEngine::kBlack);

    ReversiEngine twoPlayers(GameDifficulty::normal, 1, Opponent::secondPlayer);
    ASSERT_TRUE(twoPlayers.play(2, 3));
    // Against a second player the computer never moves, and white stays to move.
    EXPECT_FALSE(twoPlayers.playComputerMove());
    EXPECT_EQ(twoPlayers.currentPlayer(), ReversiEngine::kWhite);
}

}  // namespace
}  // namespace tolvaren
