#include "games/tic_tac_toe/logic/tic_tac_toe_engine.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Engine = TicTacToeEngine;

// A board from nine characters: '.' empty, 'X', 'O'.
Engine::Board boardOf(const std::string& cells) {
    Engine::Board board{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        board[i] = cells[i] == 'X' ? Engine::kX : cells[i] == 'O' ? Engine::kO : Engine::kEmpty;
    }
    return board;
}

// Complete games (to a line or a full board) from the engine's position.
std::int64_t completeGames(const Engine& engine) {
    if (engine.isOver()) {
        return 1;
    }
    std::int64_t games = 0;
    for (int i = 0; i < Engine::kCells; ++i) {
        Engine next = engine;
        if (next.play(i)) {
            games += completeGames(next);
        }
    }
    return games;
}

// Every line of X moves against the computer, which answers each X move at
// once; counts the finished games by result.
void everyXLine(const Engine& engine, std::map<int, std::int64_t>& results) {
    for (int i = 0; i < Engine::kCells; ++i) {
        Engine next = engine;
        if (!next.play(i)) {
            continue;
        }
        if (!next.isOver()) {
            const int reply = next.pickAiMove();
            ASSERT_NE(reply, -1);
            ASSERT_TRUE(next.play(reply));
        }
        if (next.isOver()) {
            ++results[next.winner()];
        } else {
            everyXLine(next, results);
        }
    }
}

TEST(TicTacToeEngineTest, ThereAre255168CompleteGamesFromTheEmptyBoard) {
    EXPECT_EQ(completeGames(Engine(GameDifficulty::normal)), 255168);
}

TEST(TicTacToeEngineTest, OnHardAndExpertTheComputerNeverLosesToAnyLineOfXMoves) {
    for (const auto difficulty : {GameDifficulty::hard, GameDifficulty::expert}) {
        std::map<int, std::int64_t> results;
        everyXLine(Engine(difficulty), results);
        EXPECT_EQ(results[Engine::kX], 0);
        EXPECT_GT(results[Engine::kO], 0);
        EXPECT_GT(results[Engine::kDraw], 0);
    }
}

TEST(TicTacToeEngineTest, TheOutcomeOfABoardTakesTheFirstLineInOrder) {
    struct Case {
        const char* board;
        int outcome;
    };
    const std::vector<Case> table{
        {".........", 0},  {"XXX......", Engine::kX}, {"...OOO...", Engine::kO}, {"X..X..X..", Engine::kX},
        {"..O.O.O..", Engine::kO}, {"O...O...O", Engine::kO}, {"XOXXOOOXX", Engine::kDraw},
        {"XOXOXOOXO", Engine::kDraw}, {"XXOXO.O..", Engine::kO},
        // Two lines at once (impossible in play): the first tested counts.
        {"OOOXXX...", Engine::kO}, {"OX.OX.OX.", Engine::kO},
    };
    for (const Case& c : table) {
        EXPECT_EQ(Engine::evaluateWinner(boardOf(c.board)), c.outcome) << c.board;
    }
}

TEST(TicTacToeEngineTest, MinimaxValuesIgnoreDepthAndLeaveTheBoardAsItWas) {
    struct Case {
        const char* board;
        bool oToMove;
        int value;
    };
    const std::vector<Case> table{
        {".........", false, 0},   // perfect play draws
        {"OO.XX....", true, 10},   // O completes the top row
        {"OO.XX....", false, -10},  // X completes the middle row first
        {"X...O...X", true, 0},
        {"XO.......", false, -10},  // X to move wins from here
    };
    for (const Case& c : table) {
        Engine::Board board = boardOf(c.board);
        const int value = Engine::minimax(board, c.oToMove);
        EXPECT_EQ(value, c.value) << c.board;
        EXPECT_EQ(board, boardOf(c.board)) << c.board;
    }
}

TEST(TicTacToeEngineTest, RefusedMovesChangeNothing) {
    Engine engine(GameDifficulty::hard);
    ASSERT_TRUE(engine.play(4));
    EXPECT_EQ(engine.currentPlayer(), Engine::kO);
    const auto before = engine.board();
    for (const int index : {-1, 9, 4, 100}) {
        EXPECT_FALSE(engine.play(index)) << index;
    }
    EXPECT_EQ(engine.board(), before);
    EXPECT_EQ(engine.currentPlayer(), Engine::kO);
    // X: 0, 1, 2 wins; the board stays as it ended.
    Engine won(GameDifficulty::hard);
    for (const int index : {0, 3, 1, 4, 2}) {
        ASSERT_TRUE(won.play(index));
    }
    EXPECT_EQ(won.winner(), Engine::kX);
    EXPECT_EQ(won.currentPlayer(), Engine::kX);
    EXPECT_FALSE(won.play(8));
    EXPECT_EQ(won.cell(8), Engine::kEmpty);
}

TEST(TicTacToeEngineTest, PerfectRepliesTakeTheFirstBestCell) {
    struct Case {
        std::vector<int> xMoves;
        int reply;
    };
    const std::vector<Case> table{
        {{4}, 0},     // the centre: the first corner
        {{0}, 4},     // a corner: the centre, the only cell that holds
        {{1}, 0},     // an edge: the first of the cells that hold
        {{4, 8}, 2},  // X in the centre and a corner opposite O's: a corner
    };
    for (const Case& c : table) {
        Engine engine(GameDifficulty::hard);
        for (const int x : c.xMoves) {
            ASSERT_TRUE(engine.play(x));
            if (x != c.xMoves.back()) {
                ASSERT_TRUE(engine.play(engine.pickAiMove()));
            }
        }
        EXPECT_EQ(engine.pickAiMove(), c.reply) << c.xMoves.size();
    }
    Engine full(GameDifficulty::hard);
    for (const int index : {0, 1, 2, 4, 3, 5, 7, 6, 8}) {
        ASSERT_TRUE(full.play(index));
    }
    EXPECT_EQ(full.winner(), Engine::kDraw);
    EXPECT_EQ(full.pickAiMove(), -1);
}

TEST(TicTacToeEngineTest, EasyIsAlwaysRandomAndNormalRandomAboutFortyFivePercentOfTheTime) {
    // X 4, O 0, X 8: the perfect reply is cell 2; a random one is any of six.
    constexpr int kTrials = 4000;
    std::map<int, int> easy;
    int normalBest = 0;
    Engine onEasy(GameDifficulty::easy);
    Engine onNormal(GameDifficulty::normal);
    for (const int index : {4, 0, 8}) {
        ASSERT_TRUE(onEasy.play(index));
        ASSERT_TRUE(onNormal.play(index));
    }
    for (int i = 0; i < kTrials; ++i) {
        ++easy[onEasy.pickAiMove()];
        normalBest += onNormal.pickAiMove() == 2;
    }
    ASSERT_EQ(easy.size(), 6u);
    for (const auto& [cell, count] : easy) {
        EXPECT_EQ(onEasy.cell(cell), Engine::kEmpty);
        EXPECT_GT(count, 560) << cell;
        EXPECT_LT(count, 780) << cell;
    }
    // 0.55 + 0.45 / 6 of the replies are the perfect cell.
    EXPECT_NEAR(normalBest / static_cast<double>(kTrials), 0.55 + 0.45 / 6, 0.035);
}

// X plays random empty cells; the engine answers for O itself. The computer
// never loses on hard, and between two players every decided game is won.
TEST(TicTacToeEngineTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    const GameOutcome won{GameSessionStatus::won, 500};
    const GameOutcome lost{GameSessionStatus::lost, 50};
    const GameOutcome draw{GameSessionStatus::draw, 150};
    const std::vector<WholeGame> games{
        {GameDifficulty::hard, Opponent::computer, 1, draw},
        {GameDifficulty::hard, Opponent::computer, 2, draw},
        {GameDifficulty::expert, Opponent::computer, 3, lost},
        {GameDifficulty::expert, Opponent::computer, 4, lost},
        {GameDifficulty::hard, Opponent::secondPlayer, 5, won},
        {GameDifficulty::hard, Opponent::secondPlayer, 6, won},
        {GameDifficulty::hard, Opponent::secondPlayer, 7, won},
    };
    for (const WholeGame& game : games) {
        Engine engine(game.difficulty, game.opponent);
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](Engine& e, SeededRandom& random) {
                std::vector<int> empty;
                for (int i = 0; i < Engine::kCells; ++i) {
                    if (e.cell(i) == Engine::kEmpty) {
                        empty.push_back(i);
                    }
                }
                ASSERT_TRUE(e.play(anyOf(random, empty)));
            },
            [](Engine& e) { e.playComputerTurn(); });
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

TEST(TicTacToeEngineTest, TheComputerTakesOnlyItsOwnTurn) {
    Engine vsComputer(GameDifficulty::hard);
    EXPECT_FALSE(vsComputer.playComputerTurn());  // X to move
    ASSERT_TRUE(vsComputer.play(0));
    EXPECT_TRUE(vsComputer.playComputerTurn());
    EXPECT_EQ(vsComputer.cell(4), Engine::kO);
    EXPECT_EQ(vsComputer.currentPlayer(), Engine::kX);

    Engine twoPlayers(GameDifficulty::hard, Opponent::secondPlayer);
    ASSERT_TRUE(twoPlayers.play(0));
    EXPECT_FALSE(twoPlayers.playComputerTurn());
    EXPECT_EQ(twoPlayers.currentPlayer(), Engine::kO);
    EXPECT_EQ(twoPlayers.outcome(), GameOutcome{});
}

}  // namespace
}  // namespace tolvaren
