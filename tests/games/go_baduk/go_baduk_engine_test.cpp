// The go rules: placing and capturing, the end of the game and its totals,
// and the seeded computer.
#include "games/go_baduk/logic/go_baduk_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Engine = GoBadukEngine;

// An engine whose board comes from up to nine strings, row 0 first:
// '.' empty, 'X' black, 'O' white.
Engine engineAt(const std::vector<std::string>& rows, std::uint64_t seed = 7) {
    Engine engine(seed);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            if (ch != '.') {
                engine.setStoneForTest(static_cast<int>(r), static_cast<int>(c), ch == 'X' ? Engine::kBlack : Engine::kWhite);
            }
        }
    }
    return engine;
}

int stones(const Engine& engine, int color) {
    int count = 0;
    for (const auto& line : engine.board()) {
        for (const int value : line) {
            count += value == color ? 1 : 0;
        }
    }
    return count;
}

// Every group on the board keeps a liberty after every move.
void expectNoDeadGroups(const Engine& engine) {
    for (int r = 0; r < Engine::kSize; ++r) {
        for (int c = 0; c < Engine::kSize; ++c) {
            if (engine.at(r, c) != Engine::kEmpty) {
                EXPECT_GT(engine.groupAndLiberties(r, c).second, 0) << r << "," << c;
            }
        }
    }
}

TEST(GoBadukEngineTest, RefusedStonesChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int row;
        int col;
    };
    const std::vector<Case> cases{
        {"suicide in the corner", {".O", "O"}, 0, 0},
        {"suicide inside a white eye", {".O.", "O.O", ".O."}, 1, 1},
        {"taken point", {"X"}, 0, 0},
        {"taken by white", {".O"}, 0, 1},
        {"above the board", {}, -1, 3},
        {"right of the board", {}, 2, 9},
    };
    for (const Case& c : cases) {
        Engine engine = engineAt(c.rows);
        const auto before = engine.board();
        EXPECT_FALSE(engine.playHuman(c.row, c.col)) << c.name;
        EXPECT_EQ(engine.board(), before) << c.name;
        EXPECT_EQ(engine.moves(), 0) << c.name;
        EXPECT_EQ(engine.score(), 0) << c.name;
        EXPECT_EQ(engine.blackCaptures(), 0) << c.name;
    }
}

TEST(GoBadukEngineTest, ACaptureThatFreesTheLastLibertyIsAllowed) {
    // Black at (0,0) has no liberty of its own but takes the white stone at (0,1).
    Engine engine = engineAt({".OX", "OX"});
    ASSERT_TRUE(engine.playHuman(0, 0));
    EXPECT_EQ(engine.blackCaptures(), 1);
    EXPECT_EQ(engine.score(), 120 + 20);
    EXPECT_EQ(engine.moves(), 1);
    // No ko: the point taken back, between three black stones, scores far
    // above every other, and the computer recaptures at once.
    EXPECT_EQ(engine.at(0, 1), Engine::kWhite);
    EXPECT_EQ(engine.at(0, 0), Engine::kEmpty);
    EXPECT_EQ(engine.whiteCaptures(), 1);
    EXPECT_EQ(engine.result(), 0);
}

TEST(GoBadukEngineTest, AGroupTouchedTwiceIsCountedOnce) {
    // The white group (0,1), (1,1), (1,0) touches the new stone at (0,0) twice.
    Engine engine = engineAt({".OX", "OOX", "XX"});
    ASSERT_TRUE(engine.playHuman(0, 0));
    EXPECT_EQ(engine.blackCaptures(), 3);
    EXPECT_EQ(engine.score(), 3 * 120 + 20);
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 0}}) {
        EXPECT_NE(engine.at(r, c), Engine::kWhite);
    }
}

TEST(GoBadukEngineTest, TheGroupFloodFillCountsDistinctLiberties) {
    const Engine engine = engineAt({"XX.", "X.O"});
    const auto [group, liberties] = engine.groupAndLiberties(0, 0);
    EXPECT_EQ(group.size(), 3u);
    EXPECT_EQ(liberties, 3);  // (0,2), (1,1) and (2,0); (1,1) touches two stones
}

TEST(GoBadukEngineTest, TheFifthCaptureEndsWithoutAReply) {
    Engine engine = engineAt({"OOOOO", "XXXXX"});
    ASSERT_TRUE(engine.playHuman(0, 5));
    EXPECT_EQ(engine.blackCaptures(), 5);
    EXPECT_EQ(engine.result(), 1);
    EXPECT_EQ(stones(engine, Engine::kWhite), 0);  // no answer
    EXPECT_EQ(engine.score(), 5 * 120 + 20 + 400);
    // Every call after the end is refused.
    const auto board = engine.board();
    EXPECT_FALSE(engine.playHuman(8, 8));
    EXPECT_EQ(engine.board(), board);
    EXPECT_EQ(engine.score(), 5 * 120 + 20 + 400);
}

TEST(GoBadukEngineTest, TheFortiethStoneEndsWithoutAReplyAndTheTotalsDecide) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int blackCaptures;
        int whiteCaptures;
        int result;
        int score;
    };
    // Totals: 2 × captures + stones on the board, the 40th black stone included.
    const std::vector<Case> cases{
        {"a tie is the player's", {"O"}, 0, 0, 1, 20 + 400},
        {"more black", {}, 0, 0, 1, 20 + 400},
        {"more white", {"OO"}, 0, 0, 2, 20},
        {"captures count twice", {"OOO"}, 1, 0, 1, 20 + 400},
        {"the computer's captures count twice", {}, 0, 1, 2, 20},
    };
    for (const Case& c : cases) {
        Engine engine = engineAt(c.rows);
        engine.setCountersForTest(c.blackCaptures, c.whiteCaptures, 39);
        const int white = stones(engine, Engine::kWhite);
        ASSERT_TRUE(engine.playHuman(8, 8)) << c.name;
        EXPECT_EQ(engine.moves(), 40) << c.name;
        EXPECT_EQ(stones(engine, Engine::kWhite), white) << c.name << ": no answer";
        EXPECT_EQ(engine.result(), c.result) << c.name;
        EXPECT_EQ(engine.score(), c.score) << c.name;
    }
}

TEST(GoBadukEngineTest, TheComputersFifthCaptureEndsTheGameAfterItsTurn) {
    // Black's row of five has its last liberty at (0,5), between two black
    // stones: 30 + 8 there beats every other point (at most 27 + 9).
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Engine engine = engineAt({"XXXXX", "OOOOOX"}, seed);
        ASSERT_TRUE(engine.playHuman(8, 0));
        EXPECT_EQ(engine.at(0, 5), Engine::kWhite);
        EXPECT_EQ(engine.whiteCaptures(), 5);
        EXPECT_EQ(engine.result(), 2);  // black 2 stones, white 6 stones + 2 × 5
        EXPECT_EQ(engine.score(), 20);
        EXPECT_FALSE(engine.playHuman(8, 8));
    }
}

TEST(GoBadukEngineTest, AComputerWithoutALegalPointEndsTheGame) {
    // One black group with an eye on every point of even row and column:
    // a white stone there has no liberty and captures nothing.
    Engine engine(3);
    for (int r = 0; r < Engine::kSize; ++r) {
        for (int c = 0; c < Engine::kSize; ++c) {
            if (r % 2 == 1 || c % 2 == 1) {
                engine.setStoneForTest(r, c, Engine::kBlack);
            }
        }
    }
    ASSERT_TRUE(engine.playHuman(0, 0));
    EXPECT_EQ(stones(engine, Engine::kWhite), 0);
    EXPECT_EQ(engine.result(), 1);
    EXPECT_EQ(engine.score(), 20 + 400);
}

TEST(GoBadukEngineTest, TheComputerAnswersNextToTheStoneAndTheSeedDecides) {
    Engine first(2026);
    Engine second(2026);
    ASSERT_TRUE(first.playHuman(4, 4));
    ASSERT_TRUE(second.playHuman(4, 4));
    EXPECT_EQ(first.board(), second.board());
    // Beside the centre stone a point scores at least 15 + 16, more than any
    // point away from it can (9 + 18 at most is the centre itself, taken).
    int answers = 0;
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{3, 4}, {5, 4}, {4, 3}, {4, 5}}) {
        answers += first.at(r, c) == Engine::kWhite ? 1 : 0;
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(stones(first, Engine::kWhite), 1);
}

TEST(GoBadukEngineTest, WholeGamesEndAndKeepEveryGroupAlive) {
    int won = 0;
    int lost = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Engine engine(seed);
        Engine again(seed);
        // Black plays the first open point in scan order that it may take.
        for (int turn = 0; turn < 200 && engine.result() == 0; ++turn) {
            bool played = false;
            for (int p = 0; p < 81 && !played; ++p) {
                const int r = static_cast<int>((p * 7) % 81) / 9;
                const int c = static_cast<int>((p * 7) % 81) % 9;
                if (engine.playHuman(r, c)) {
                    ASSERT_TRUE(again.playHuman(r, c));
                    played = true;
                }
            }
            ASSERT_TRUE(played) << "seed " << seed;
            expectNoDeadGroups(engine);
            EXPECT_EQ(engine.board(), again.board());
        }
        ASSERT_NE(engine.result(), 0) << "seed " << seed;
        EXPECT_LE(engine.moves(), 40);
        (engine.result() == 1 ? won : lost) += 1;
    }
    EXPECT_GT(won + lost, 0);
}

TEST(GoBadukEngineTest, AResetEmptiesTheBoardAndTheGeneratorGoesOn) {
    Engine engine(11);
    ASSERT_TRUE(engine.playHuman(4, 4));
    const auto firstAnswer = engine.board();
    engine.reset();
    EXPECT_EQ(engine.board(), Engine::Board{});
    EXPECT_EQ(engine.moves(), 0);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_EQ(engine.result(), 0);
    // Not reseeded: the second game's draws continue the sequence.
    Engine fresh(11);
    ASSERT_TRUE(fresh.playHuman(4, 4));
    EXPECT_EQ(fresh.board(), firstAnswer);
}

}  // namespace
}  // namespace tolvaren
