// The xiangqi rules: the start position's moves, each piece's rule on small
// positions, the move counts against a brute-force legality filter, taps,
// scoring, the end of the game and the seeded computer.
#include "games/xiangqi/logic/xiangqi_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

namespace tolvaren {
namespace {

using T = XqPieceType;
using Board = XiangqiEngine::Board;

struct Placed {
    int row;
    int col;
    T type;
    bool red;
};

Board boardOf(std::initializer_list<Placed> pieces) {
    Board board{};
    for (const Placed& p : pieces) {
        board[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] = XqPiece{p.type, p.red};
    }
    return board;
}

XiangqiEngine engineAt(std::initializer_list<Placed> pieces, bool redTurn = true, std::uint64_t seed = 7) {
    XiangqiEngine engine(seed);
    engine.setPosition(boardOf(pieces), redTurn);
    return engine;
}

// ---- the start position ----------------------------------------------------

TEST(XiangqiEngineTest, StartPositionGivesRedFortyFourMovesByPiece) {
    const XiangqiEngine engine(1);
    std::map<T, int> perType;
    int total = 0;
    for (int row = 0; row < XiangqiEngine::kRows; ++row) {
        for (int col = 0; col < XiangqiEngine::kCols; ++col) {
            const auto piece = engine.pieceAt(row, col);
            if (piece && piece->isRed) {
                const int n = static_cast<int>(engine.getLegalMoves(row, col).size());
                perType[piece->type] += n;
                total += n;
            }
        }
    }
    EXPECT_EQ(total, 44);
    EXPECT_EQ(perType[T::chariot], 4);
    EXPECT_EQ(perType[T::horse], 4);
    EXPECT_EQ(perType[T::elephant], 4);
    EXPECT_EQ(perType[T::advisor], 2);
    EXPECT_EQ(perType[T::general], 1);
    EXPECT_EQ(perType[T::cannon], 24);
    EXPECT_EQ(perType[T::soldier], 5);
    // Each cannon takes the black horse behind the black cannon on its column.
    const auto left = engine.getLegalMoves(7, 1);
    EXPECT_EQ(left.size(), 12u);
    EXPECT_NE(std::find(left.begin(), left.end(), XqPos{0, 1}), left.end());
    EXPECT_EQ(engine.winner(), 0);
    EXPECT_TRUE(engine.redTurn());
    EXPECT_EQ(engine.moveCount(), 0);
    EXPECT_EQ(engine.score(), 0);
}

// ---- move counts against standard xiangqi ------------------------------------

// Standard xiangqi forbids a move that leaves the mover's general attacked
// (the facing generals count as an attack, as the generator makes the
// capture across the open column a move). Filtering the generator's moves by
// that rule must give the published move counts from the start position.
class LegalCounter {
public:
    std::int64_t count(const Board& board, bool red, int depth) {
        if (depth == 0) {
            return 1;
        }
        std::int64_t nodes = 0;
        for (const auto& [from, to] : moves(board, red)) {
            Board next = board;
            next[idx(to.row)][idx(to.col)] = next[idx(from.row)][idx(from.col)];
            next[idx(from.row)][idx(from.col)].reset();
            if (!generalAttacked(next, red)) {
                nodes += count(next, !red, depth - 1);
            }
        }
        return nodes;
    }

    std::vector<std::pair<XqPos, XqPos>> moves(const Board& board, bool red) {
        scratch_.setPosition(board, red);
        std::vector<std::pair<XqPos, XqPos>> out;
        for (int row = 0; row < XiangqiEngine::kRows; ++row) {
            for (int col = 0; col < XiangqiEngine::kCols; ++col) {
                const auto& piece = board[idx(row)][idx(col)];
                if (piece && piece->isRed == red) {
                    for (const XqPos& to : scratch_.getLegalMoves(row, col)) {
                        out.push_back({{row, col}, to});
                    }
                }
            }
        }
        return out;
    }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }

    bool generalAttacked(const Board& board, bool red) {
        for (const auto& [from, to] : moves(board, !red)) {
            const auto& target = board[idx(to.row)][idx(to.col)];
            if (target && target->type == T::general) {
                return true;
            }
        }
        return false;
    }

    XiangqiEngine scratch_{0};
};

TEST(XiangqiEngineTest, MoveCountsMatchStandardXiangqiUnderALegalityFilter) {
    LegalCounter counter;
    const Board start = XiangqiEngine(0).board();
    EXPECT_EQ(counter.count(start, true, 1), 44);
    EXPECT_EQ(counter.count(start, true, 2), 1920);
    EXPECT_EQ(counter.count(start, true, 3), 79666);
    // Without the filter two plies give six more: a red cannon that took a
    // black horse on row 0 looks along the row over the elephant at the
    // advisor, and black may still move the elephant (two ways) or the
    // advisor (one), uncovering its general; on either wing.
    std::int64_t plain = 0;
    for (const auto& [from, to] : counter.moves(start, true)) {
        Board next = start;
        next[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.col)] =
            next[static_cast<std::size_t>(from.row)][static_cast<std::size_t>(from.col)];
        next[static_cast<std::size_t>(from.row)][static_cast<std::size_t>(from.col)].reset();
        plain += static_cast<std::int64_t>(counter.moves(next, false).size());
    }
    EXPECT_EQ(plain, 1920 + 6);
}

// ---- each piece's rule -----------------------------------------------------

struct MoveCase {
    const char* name;
    std::vector<Placed> pieces;
    XqPos from;
    std::vector<XqPos> expected;  // in generation order
};

class XiangqiPieceRuleTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(XiangqiPieceRuleTest, DestinationsInGenerationOrder) {
    const MoveCase& c = GetParam();
    Board board{};
    for (const Placed& p : c.pieces) {
        board[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] = XqPiece{p.type, p.red};
    }
    XiangqiEngine engine(3);
    engine.setPosition(board, true);
    EXPECT_EQ(engine.getLegalMoves(c.from.row, c.from.col), c.expected) << c.name;
}

std::string caseName(const ::testing::TestParamInfo<MoveCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, XiangqiPieceRuleTest,
    ::testing::Values(
        // General: palace steps, then the capture across an open column.
        MoveCase{"GeneralStaysInPalace", {{9, 3, T::general, true}}, {9, 3}, {{8, 3}, {9, 4}}},
        MoveCase{"GeneralTakesFacingGeneral",
                 {{8, 4, T::general, true}, {1, 4, T::general, false}},
                 {8, 4},
                 {{7, 4}, {9, 4}, {8, 3}, {8, 5}, {1, 4}}},
        MoveCase{"GeneralsScreenedDoNotFace",
                 {{8, 4, T::general, true}, {4, 4, T::soldier, false}, {1, 4, T::general, false}},
                 {8, 4},
                 {{7, 4}, {9, 4}, {8, 3}, {8, 5}}},
        MoveCase{"BlackGeneralFacesDownwards",
                 {{0, 4, T::general, false}, {9, 4, T::general, true}},
                 {0, 4},
                 {{1, 4}, {0, 3}, {0, 5}, {9, 4}}},
        // Advisor: diagonal steps inside the palace.
        MoveCase{"AdvisorInPalaceCorner", {{9, 3, T::advisor, true}}, {9, 3}, {{8, 4}}},
        MoveCase{"AdvisorInPalaceCentre",
                 {{8, 4, T::advisor, true}, {7, 5, T::soldier, true}, {9, 3, T::horse, false}},
                 {8, 4},
                 {{7, 3}, {9, 3}, {9, 5}}},
        // Elephant: blocked eye, never across the river.
        MoveCase{"ElephantFree", {{7, 4, T::elephant, true}}, {7, 4}, {{5, 2}, {5, 6}, {9, 2}, {9, 6}}},
        MoveCase{"ElephantEyeBlocked",
                 {{7, 4, T::elephant, true}, {6, 3, T::soldier, false}, {8, 5, T::soldier, true}},
                 {7, 4},
                 {{5, 6}, {9, 2}}},
        MoveCase{"ElephantNeverCrossesRiver", {{5, 2, T::elephant, true}}, {5, 2}, {{7, 0}, {7, 4}}},
        MoveCase{"BlackElephantNeverCrossesRiver", {{4, 2, T::elephant, false}}, {4, 2}, {{2, 0}, {2, 4}}},
        // Horse: the leg table.
        MoveCase{"HorseAllJumps",
                 {{5, 4, T::horse, true}},
                 {5, 4},
                 {{3, 3}, {3, 5}, {7, 3}, {7, 5}, {4, 2}, {6, 2}, {4, 6}, {6, 6}}},
        MoveCase{"HorseLegsBlocked",
                 {{5, 4, T::horse, true}, {4, 4, T::soldier, false}, {5, 3, T::soldier, true}},
                 {5, 4},
                 {{7, 3}, {7, 5}, {4, 6}, {6, 6}}},
        MoveCase{"HorseTakesButNotOwn",
                 {{9, 1, T::horse, true}, {7, 0, T::chariot, false}, {7, 2, T::soldier, true}},
                 {9, 1},
                 {{7, 0}, {8, 3}}},
        // Chariot: rays, the first piece ends each.
        MoveCase{"ChariotRays",
                 {{7, 2, T::chariot, true}, {5, 2, T::soldier, false}, {9, 2, T::soldier, true},
                  {7, 0, T::horse, false}, {7, 4, T::general, true}},
                 {7, 2},
                 {{6, 2}, {5, 2}, {8, 2}, {7, 1}, {7, 0}, {7, 3}}},
        // Cannon: no capture without a screen, one screen to take, nothing beyond.
        MoveCase{"CannonNoScreenNoCapture",
                 {{9, 0, T::cannon, true}, {6, 0, T::soldier, false}},
                 {9, 0},
                 {{8, 0}, {7, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {9, 8}}},
        MoveCase{"CannonTakesOverOneScreen",
                 {{9, 0, T::cannon, true}, {6, 0, T::soldier, true}, {3, 0, T::horse, false},
                  {9, 2, T::horse, true}, {9, 3, T::advisor, true}, {9, 5, T::advisor, false}},
                 {9, 0},
                 {{8, 0}, {7, 0}, {3, 0}, {9, 1}}},
        MoveCase{"CannonNeverTakesOwnPiece",
                 {{5, 0, T::cannon, true}, {5, 2, T::soldier, false}, {5, 7, T::soldier, true}},
                 {5, 0},
                 {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {5, 1}}},
        // Soldier: forward only before the river, sideways after it, never back.
        MoveCase{"SoldierBeforeRiver", {{6, 4, T::soldier, true}}, {6, 4}, {{5, 4}}},
        MoveCase{"SoldierAtRiverBankStillOwnSide", {{5, 4, T::soldier, true}}, {5, 4}, {{4, 4}}},
        MoveCase{"SoldierAfterRiver", {{4, 4, T::soldier, true}}, {4, 4}, {{3, 4}, {4, 3}, {4, 5}}},
        MoveCase{"SoldierOnLastRowBlocked",
                 {{0, 0, T::soldier, true}, {0, 1, T::soldier, true}},
                 {0, 0},
                 {}},
        MoveCase{"SoldierOnLastRowAtEdge", {{0, 8, T::soldier, true}}, {0, 8}, {{0, 7}}},
        MoveCase{"BlackSoldierBeforeRiver", {{3, 2, T::soldier, false}}, {3, 2}, {{4, 2}}},
        MoveCase{"BlackSoldierAfterRiver",
                 {{5, 2, T::soldier, false}, {6, 2, T::soldier, true}, {5, 1, T::soldier, false}},
                 {5, 2},
                 {{6, 2}, {5, 3}}},
        MoveCase{"EmptyPosition", {{5, 2, T::soldier, false}}, {0, 0}, {}},
        MoveCase{"OffTheBoard", {{5, 2, T::soldier, false}}, {10, 4}, {}},
        MoveCase{"OffTheBoardLeft", {{5, 2, T::soldier, false}}, {4, -1}, {}}),
    caseName);

// ---- taps, scoring and the end ----------------------------------------------

TEST(XiangqiEngineTest, PickUpMoveAndTheComputerAnswersInTheSameTap) {
    XiangqiEngine engine(11);
    EXPECT_TRUE(engine.tapCell(6, 4));
    ASSERT_TRUE(engine.selected());
    EXPECT_EQ(*engine.selected(), (XqPos{6, 4}));
    EXPECT_EQ(engine.targets(), (std::vector<XqPos>{{5, 4}}));
    EXPECT_TRUE(engine.tapCell(5, 4));
    EXPECT_FALSE(engine.selected());
    EXPECT_TRUE(engine.targets().empty());
    EXPECT_EQ(engine.moveCount(), 2);
    EXPECT_TRUE(engine.redTurn());
    EXPECT_EQ(engine.pieceAt(5, 4), (XqPiece{T::soldier, true}));
}

TEST(XiangqiEngineTest, RefusedTapsClearTheSelection) {
    struct Tap {
        const char* name;
        int row;
        int col;
    };
    for (const Tap& tap : {Tap{"black piece", 0, 0}, Tap{"empty non-target", 4, 4}, Tap{"off the board", -1, 3},
                           Tap{"below the board", 10, 0}, Tap{"right of the board", 5, 9}}) {
        XiangqiEngine engine(2);
        ASSERT_TRUE(engine.tapCell(6, 0));
        EXPECT_FALSE(engine.tapCell(tap.row, tap.col)) << tap.name;
        EXPECT_FALSE(engine.selected()) << tap.name;
        EXPECT_TRUE(engine.targets().empty()) << tap.name;
        EXPECT_EQ(engine.moveCount(), 0) << tap.name;
    }
    // Another red piece takes over the selection.
    XiangqiEngine engine(2);
    ASSERT_TRUE(engine.tapCell(6, 0));
    EXPECT_TRUE(engine.tapCell(9, 0));
    EXPECT_EQ(*engine.selected(), (XqPos{9, 0}));
    EXPECT_EQ(engine.targets(), (std::vector<XqPos>{{8, 0}, {7, 0}}));
}

TEST(XiangqiEngineTest, FacingGeneralsTheSideToMoveTakes) {
    auto engine = engineAt({{8, 4, T::general, true}, {1, 4, T::general, false}, {9, 0, T::chariot, true}});
    ASSERT_TRUE(engine.tapCell(8, 4));
    ASSERT_TRUE(engine.tapCell(1, 4));
    EXPECT_EQ(engine.winner(), 1);
    EXPECT_EQ(engine.score(), 2500 + 600);
    EXPECT_EQ(engine.moveCount(), 1);
    EXPECT_TRUE(engine.redTurn());  // the turn does not pass at the end

    // When red opens the column, black's general takes red's at once.
    auto opened = engineAt({{8, 4, T::general, true}, {5, 4, T::chariot, true}, {1, 4, T::general, false}});
    ASSERT_TRUE(opened.tapCell(5, 4));
    ASSERT_TRUE(opened.tapCell(5, 0));
    EXPECT_EQ(opened.winner(), 2);
    EXPECT_EQ(opened.pieceAt(8, 4), (XqPiece{T::general, false}));
}

TEST(XiangqiEngineTest, TakingTheBlackGeneralAddsToTheScoreSoFar) {
    // Black's general is boxed in by its own soldiers, which can only step down.
    auto engine = engineAt({{9, 0, T::chariot, true}, {5, 0, T::cannon, false}, {0, 1, T::chariot, true},
                            {0, 3, T::general, false}, {0, 4, T::soldier, false}, {1, 3, T::soldier, false},
                            {9, 4, T::general, true}});
    ASSERT_TRUE(engine.tapCell(9, 0));
    ASSERT_TRUE(engine.tapCell(5, 0));
    EXPECT_EQ(engine.score(), 112);
    EXPECT_EQ(engine.moveCount(), 2);
    ASSERT_EQ(engine.winner(), 0);
    ASSERT_TRUE(engine.tapCell(0, 1));
    ASSERT_TRUE(engine.tapCell(0, 3));
    EXPECT_EQ(engine.winner(), 1);
    EXPECT_EQ(engine.score(), 112 + 2500 + 600);
    EXPECT_EQ(engine.moveCount(), 3);
}

TEST(XiangqiEngineTest, ScoreIsAQuarterOfEachTakenValue) {
    const std::vector<std::pair<T, int>> expected{{T::general, 2500 + 600}, {T::advisor, 50}, {T::elephant, 50},
                                                  {T::horse, 100},          {T::chariot, 225}, {T::cannon, 112},
                                                  {T::soldier, 30}};
    for (const auto& [type, points] : expected) {
        // Black keeps only a general cornered by its own soldiers, so its answer changes nothing red can see.
        auto engine = engineAt({{9, 0, T::chariot, true},
                                {5, 0, type, false},
                                {9, 4, T::general, true},
                                {0, 3, T::general, false},
                                {0, 4, T::soldier, false},
                                {1, 3, T::soldier, false}});
        ASSERT_TRUE(engine.tapCell(9, 0));
        ASSERT_TRUE(engine.tapCell(5, 0));
        EXPECT_EQ(engine.score(), points) << static_cast<int>(type);
        EXPECT_EQ(XiangqiEngine::pieceValue(type) / 4 + (type == T::general ? 600 : 0), points);
    }
}

TEST(XiangqiEngineTest, AGeneralLeftAttackedIsTakenAndLaterTapsChangeNothing) {
    // The black chariot attacks the red general; red may still play elsewhere.
    auto engine = engineAt({{9, 4, T::general, true}, {2, 4, T::chariot, false}, {0, 3, T::general, false},
                            {9, 0, T::chariot, true}, {6, 0, T::soldier, true}});
    ASSERT_TRUE(engine.tapCell(6, 0));
    ASSERT_TRUE(engine.tapCell(5, 0));
    EXPECT_EQ(engine.winner(), 2);
    EXPECT_FALSE(engine.pieceAt(2, 4));
    EXPECT_EQ(engine.pieceAt(9, 4), (XqPiece{T::chariot, false}));
    EXPECT_EQ(engine.moveCount(), 2);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_FALSE(engine.redTurn());  // black took the general; the turn does not pass
    const Board before = engine.board();
    for (const XqPos& at : {XqPos{9, 0}, XqPos{5, 0}, XqPos{0, 3}, XqPos{4, 4}, XqPos{20, 20}}) {
        EXPECT_FALSE(engine.tapCell(at.row, at.col));
    }
    EXPECT_EQ(engine.board(), before);
    EXPECT_FALSE(engine.selected());
    EXPECT_EQ(engine.moveCount(), 2);
}

TEST(XiangqiEngineTest, BlackWithoutAMoveLosesAndRedGetsTheBonus) {
    // Black soldiers on the last row block one another and cannot step back.
    Board board{};
    for (int col = 0; col < XiangqiEngine::kCols; ++col) {
        board[9][static_cast<std::size_t>(col)] = XqPiece{T::soldier, false};
    }
    board[8][4] = XqPiece{T::general, true};
    XiangqiEngine engine(5);
    engine.setPosition(board, true);
    ASSERT_TRUE(engine.tapCell(8, 4));
    ASSERT_TRUE(engine.tapCell(7, 4));
    EXPECT_EQ(engine.winner(), 1);
    EXPECT_EQ(engine.score(), 600);
    EXPECT_EQ(engine.moveCount(), 1);
    EXPECT_FALSE(engine.tapCell(7, 4));
}

TEST(XiangqiEngineTest, TheComputerTakesTheMostValuablePiece) {
    struct Case {
        const char* name;
        std::vector<Placed> pieces;
        XqPos expectedFrom;
        XqPos expectedTo;
    };
    const std::vector<Case> cases{
        // The black chariot can take a soldier or a red chariot.
        {"chariot over soldier",
         {{2, 0, T::chariot, false}, {2, 8, T::chariot, true}, {6, 0, T::soldier, true}, {9, 5, T::general, true},
          {0, 3, T::general, false}, {9, 6, T::soldier, true}},
         {2, 0},
         {2, 8}},
        // The attacked red general goes before anything else.
        {"general first",
         {{2, 4, T::chariot, false}, {5, 4, T::chariot, true}, {9, 3, T::general, true}, {7, 2, T::horse, false},
          {0, 5, T::general, false}, {9, 6, T::soldier, true}},
         {7, 2},
         {9, 3}},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
            XiangqiEngine engine(seed);
            Board board{};
            for (const Placed& p : c.pieces) {
                board[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] = XqPiece{p.type, p.red};
            }
            engine.setPosition(board, true);
            // A quiet red move hands the turn to black.
            ASSERT_TRUE(engine.tapCell(9, 6)) << c.name;
            ASSERT_TRUE(engine.tapCell(8, 6)) << c.name;
            EXPECT_FALSE(engine.pieceAt(c.expectedFrom.row, c.expectedFrom.col)) << c.name << " seed " << seed;
            const auto landed = engine.pieceAt(c.expectedTo.row, c.expectedTo.col);
            ASSERT_TRUE(landed) << c.name;
            EXPECT_FALSE(landed->isRed) << c.name << " seed " << seed;
        }
    }
}

// ---- the seeded computer ----------------------------------------------------

// Moves red's first movable piece in scan order, to its i-th destination
// (cycling), until the game ends or `limit` moves pass; returns the board
// after each move and answer.
std::vector<Board> playOut(XiangqiEngine& engine, int limit) {
    std::vector<Board> seen;
    for (int i = 0; i < limit && engine.winner() == 0; ++i) {
        std::optional<std::pair<XqPos, XqPos>> chosen;
        for (int row = 0; row < XiangqiEngine::kRows && !chosen; ++row) {
            for (int col = 0; col < XiangqiEngine::kCols && !chosen; ++col) {
                const auto piece = engine.pieceAt(row, col);
                if (!piece || !piece->isRed) {
                    continue;
                }
                const auto moves = engine.getLegalMoves(row, col);
                if (!moves.empty()) {
                    chosen = std::pair{XqPos{row, col}, moves[static_cast<std::size_t>(i) % moves.size()]};
                }
            }
        }
        if (!chosen) {
            break;
        }
        EXPECT_TRUE(engine.tapCell(chosen->first.row, chosen->first.col));
        EXPECT_TRUE(engine.tapCell(chosen->second.row, chosen->second.col));
        seen.push_back(engine.board());
    }
    return seen;
}

TEST(XiangqiEngineTest, SameSeedAndTapsGiveTheSameGameAndResetDoesNotReseed) {
    XiangqiEngine first(20261216);
    XiangqiEngine second(20261216);
    const auto a = playOut(first, 40);
    const auto b = playOut(second, 40);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.moveCount(), second.moveCount());
    EXPECT_EQ(first.score(), second.score());

    XiangqiEngine other(4242);
    EXPECT_NE(playOut(other, 40), a);

    // After a reset the generator goes on: the same taps meet other answers.
    first.reset();
    EXPECT_EQ(first.board(), XiangqiEngine(0).board());
    EXPECT_EQ(first.moveCount(), 0);
    EXPECT_EQ(first.score(), 0);
    EXPECT_EQ(first.winner(), 0);
    EXPECT_NE(playOut(first, 40), a);
}

}  // namespace
}  // namespace tolvaren
