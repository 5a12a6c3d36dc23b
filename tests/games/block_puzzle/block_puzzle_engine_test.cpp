/*
 * Checks the block puzzle engine against fixed expectations: the fourteen shapes, each
 * difficulty's board size, piece pool and obstacle count, the scoring and line clearing of single
 * placements, how the three-slot tray empties and refills, and saving to and loading from JSON.
 * Small helpers build boards as flat row-major vectors of cell values, where 0 is empty. They also
 * start an engine from a chosen board, tray and score. Several tests replay a SeededRandom with
 * the same seed to predict the engine's draws, so they check that obstacles are drawn first and
 * then tray ids in slot order from that one stream.
 */
#include "games/block_puzzle/logic/block_puzzle_engine.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Board = std::vector<int>;
using TrayIds = std::vector<std::optional<std::int64_t>>;

// Every difficulty, for the tests that loop over all of them.
constexpr GameDifficulty kAll[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                   GameDifficulty::expert};

// An 8 x 8 (or size x size) board with the listed cells set to `value`.
Board boardWith(std::initializer_list<std::pair<int, int>> cells, int value = 3, int size = 8) {
    // Cell (row, column) sits at index row * size + column; with the default size, (3, 4) is index
    // 28.
    Board board(static_cast<std::size_t>(size * size), 0);
    for (const auto& [row, column] : cells) board[static_cast<std::size_t>(row * size + column)] = value;
    return board;
}

// Sets columns fromColumn through toColumn of one row, both bounds inclusive, so 3 to 7 sets five
// cells.
void fillRow(Board& board, int row, int fromColumn, int toColumn, int value = 3, int size = 8) {
    for (int c = fromColumn; c <= toColumn; ++c) board[static_cast<std::size_t>(row * size + c)] = value;
}

// The column counterpart of fillRow, rows fromRow through toRow inclusive.
void fillColumn(Board& board, int column, int fromRow, int toRow, int value = 3, int size = 8) {
    for (int r = fromRow; r <= toRow; ++r) board[static_cast<std::size_t>(r * size + column)] = value;
}

// Two isolated holes in every row and column of an 8 x 8 board, so that only
// the single square fits and no placement completes a line.
Board isolatedHoles() {
    Board board(64, 3);
    for (int i = 0; i < 8; ++i) {
        // Row i gets holes at columns i and (i + 4) % 8, so row 2 has holes at 2 and 6, and column
        // j likewise has holes at rows j and (j + 4) % 8; the two holes of any line are four
        // apart, so no two holes touch, and filling one still leaves the other open.
        board[static_cast<std::size_t>(i * 8 + i)] = 0;
        board[static_cast<std::size_t>(i * 8 + (i + 4) % 8)] = 0;
    }
    return board;
}

// Starts an engine from a given board, tray and score through BlockPuzzleSetup; the seed drives
// the engine's later draws, such as refills.
BlockPuzzleEngine engineWith(Board board, TrayIds tray, GameDifficulty difficulty = GameDifficulty::normal,
                             std::int64_t score = 0, std::int64_t seed = 1) {
    return BlockPuzzleEngine(difficulty, BlockPuzzleSetup{seed, std::move(board), std::move(tray), score});
}

// Tray shape ids by slot, with -1 for an empty slot, so trays compare as plain vectors.
std::vector<int> trayIds(const BlockPuzzleEngine& engine) {
    std::vector<int> ids;
    for (const BlockShape* shape : engine.tray()) ids.push_back(shape ? shape->id : -1);
    return ids;
}

TEST(BlockShapeTest, FourteenShapesWithTheirSquaresAndColours) {
    struct Row {
        int cells, colour, rows, cols;
    };
    // Each row gives, for the shape with that id, its square count, colour index and bounding rows
    // and columns; for example, id 13 is the 3 x 3 block of nine squares in colour 4.
    const Row table[] = {{1, 1, 1, 1}, {2, 2, 1, 2}, {2, 2, 2, 1}, {3, 3, 1, 3}, {3, 3, 3, 1},
                         {4, 4, 2, 2}, {3, 5, 2, 2}, {3, 5, 2, 2}, {4, 6, 1, 4}, {4, 6, 4, 1},
                         {4, 7, 2, 3}, {4, 8, 3, 2}, {4, 1, 2, 3}, {9, 4, 3, 3}};
    ASSERT_EQ(BlockShape::all().size(), 14u);
    for (int id = 0; id < 14; ++id) {
        const BlockShape& shape = BlockShape::byId(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(shape.id, id);
        EXPECT_EQ(static_cast<int>(shape.cells.size()), table[id].cells);
        EXPECT_EQ(shape.colorIndex, table[id].colour);
        EXPECT_EQ(shape.rows, table[id].rows);
        EXPECT_EQ(shape.cols, table[id].cols);
        // Every shape lists its square at (0, 0) first.
        EXPECT_EQ(shape.cells.front().row, 0);
        EXPECT_EQ(shape.cells.front().column, 0);
    }
    // T, L and Z by their squares.
    const auto squares = [](int id) {
        std::vector<std::pair<int, int>> list;
        for (const BlockCell& c : BlockShape::byId(id).cells) list.emplace_back(c.row, c.column);
        return list;
    };
    EXPECT_EQ(squares(10), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 1}}));
    EXPECT_EQ(squares(11), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(squares(12), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}, {1, 2}}));
    // Ids 6 and 7 are the two three-square corners, which share colour 5 and a 2 x 2 box.
    EXPECT_EQ(squares(6), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(squares(7), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST(BlockPuzzleRowTest, DifficultyRows) {
    struct Expected {
        GameDifficulty difficulty;
        int size, pool, obstacles;
    };
    // Easy uses a 10 x 10 board and a 10-shape pool, hard and expert draw from all 14 shapes, and
    // only expert starts with 5 obstacle cells.
    for (const Expected& e : {Expected{GameDifficulty::easy, 10, 10, 0}, Expected{GameDifficulty::normal, 8, 13, 0},
                              Expected{GameDifficulty::hard, 8, 14, 0}, Expected{GameDifficulty::expert, 8, 14, 5}}) {
        const BlockPuzzleRow row = BlockPuzzleRow::forDifficulty(e.difficulty);
        EXPECT_EQ(row.size, e.size);
        EXPECT_EQ(row.poolSize, e.pool);
        EXPECT_EQ(row.obstacles, e.obstacles);
    }
}

// One placement: the board and tray before, the slot and origin cell passed to place(), the
// expected result, the expected score gain and the expected board after. Tray ids index the shape
// table.
struct PlaceCase {
    const char* name;
    Board before;
    TrayIds tray;
    int slot, row, column;
    // Compared whole; the brace lists below give placed, lines cleared and game over, in that
    // order.
    BlockPlacementResult result;
    std::int64_t gain;
    Board after;  // empty: unchanged
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class BlockPuzzlePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BlockPuzzlePlaceTest, PlacesClearsAndScores) {
    const PlaceCase& c = GetParam();
    // The score starts at 1000 so each case checks only the gain added.
    BlockPuzzleEngine engine = engineWith(c.before, c.tray, GameDifficulty::normal, 1000);
    const auto trayBefore = trayIds(engine);
    EXPECT_EQ(engine.place(c.slot, c.row, c.column), c.result);
    EXPECT_EQ(engine.score(), 1000 + c.gain);
    EXPECT_EQ(engine.board(), c.after.empty() ? c.before : c.after);
    // A refused placement must leave the tray as it was, as well as the board and score.
    if (!c.result.placed) {
        EXPECT_EQ(trayIds(engine), trayBefore);
    }
}

// Row 0 filled from fromColumn to column 7, leaving columns 0 to fromColumn - 1 for the piece to
// complete the row.
Board rowZeroFrom(int fromColumn, int value = 3) {
    Board board(64, 0);
    fillRow(board, 0, fromColumn, 7, value);
    return board;
}

// Row 0 and column 0 both filled from index `from` to 7, so a piece covering (0, 0) through `from`
// - 1 along both lines completes a row and a column together.
Board rowAndColumn(int from) {
    Board board(64, 0);
    fillRow(board, 0, from, 7);
    fillColumn(board, 0, from, 7);
    return board;
}

// Rows 0 and 1 filled from fromColumn on; with fromColumn 2, the 2 x 2 square at (0, 0) completes
// both.
Board twoRowsFrom(int fromColumn) {
    Board board(64, 0);
    fillRow(board, 0, fromColumn, 7);
    fillRow(board, 1, fromColumn, 7);
    return board;
}

// Gains are 10 per placed square plus a line bonus. The 2 x 2 square alone gives 4 x 10 = 40, the
// 3 x 3 square completing row 0 gives 90 + 100 = 190, and the corner completing row 0 and column 0
// gives 30 + 400 = 430, so two lines at once earn 400. Placed cells take the shape's colour, and
// cleared cells go back to 0. Obstacle cells (8) clear with their row, giving 10 + 100 = 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockPuzzlePlaceTest,
    ::testing::Values(
        PlaceCase{"no line: 10 per square", Board(64, 0), {5, 0, 0}, 0, 3, 3, {true, 0, false}, 40,
                  boardWith({{3, 3}, {3, 4}, {4, 3}, {4, 4}}, 4)},
        PlaceCase{"the 3 x 3 square completing a row", rowZeroFrom(3), {13, 0, 0}, 0, 0, 0, {true, 1, false}, 190,
                  boardWith({{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, 4)},
        PlaceCase{"a row and a column at once", rowAndColumn(2), {7, 0, 0}, 0, 0, 0, {true, 2, false}, 430,
                  Board(64, 0)},
        PlaceCase{"the square where a row and a column cross", rowAndColumn(1), {0, 0, 0}, 0, 0, 0, {true, 2, false},
                  410, Board(64, 0)},
        PlaceCase{"two rows", twoRowsFrom(2), {5, 0, 0}, 0, 0, 0, {true, 2, false}, 440, Board(64, 0)},
        PlaceCase{"obstacles go with their row", rowZeroFrom(1, 8), {0, 0, 0}, 0, 0, 0, {true, 1, false}, 110,
                  Board(64, 0)},
        PlaceCase{"over the edge", Board(64, 0), {8, 0, 0}, 0, 0, 5, {false, 0, false}, 0, {}},
        PlaceCase{"negative origin", Board(64, 0), {0, 0, 0}, 0, -1, 0, {false, 0, false}, 0, {}},
        PlaceCase{"onto a filled cell", boardWith({{1, 1}}), {5, 0, 0}, 0, 0, 0, {false, 0, false}, 0, {}},
        PlaceCase{"an empty slot", Board(64, 0), {std::nullopt, 0, 0}, 0, 0, 0, {false, 0, false}, 0, {}},
        PlaceCase{"slot 3", Board(64, 0), {0, 0, 0}, 3, 0, 0, {false, 0, false}, 0, {}},
        PlaceCase{"slot -1", Board(64, 0), {0, 0, 0}, -1, 0, 0, {false, 0, false}, 0, {}},
        PlaceCase{"a refusal reports a stuck tray as over", isolatedHoles(), {13, std::nullopt, std::nullopt}, 0, 0,
                  0, {false, 0, true}, 0, {}},
        PlaceCase{"over when the rest of the tray fits nowhere", isolatedHoles(), {0, 13, std::nullopt}, 0, 0, 0,
                  {true, 0, true}, 10, [] {
                      // The single square fills hole (0, 0) with its colour 1, gaining 10 and
                      // completing no line, since row 0 keeps its hole at column 4. The 3 x 3
                      // piece left fits nowhere, so the move is placed and over. In the case
                      // before, the same piece is refused yet still reports over.
                      Board b = isolatedHoles();
                      b[0] = 1;
                      return b;
                  }()}));

// Slots empty one at a time to -1 and stay empty until the last piece is placed; only then are all
// three refilled, from the normal pool of ids 0 to 12.
TEST(BlockPuzzleEngineTest, TheTrayIsRefilledOnlyAfterItsThirdPiece) {
    BlockPuzzleEngine engine = engineWith(Board(64, 0), {0, 1, 3});
    EXPECT_TRUE(engine.place(0, 7, 7).placed);
    EXPECT_EQ(trayIds(engine), (std::vector<int>{-1, 1, 3}));
    EXPECT_TRUE(engine.place(2, 5, 0).placed);
    EXPECT_EQ(trayIds(engine), (std::vector<int>{-1, 1, -1}));
    EXPECT_TRUE(engine.place(1, 3, 0).placed);
    const auto refilled = trayIds(engine);
    EXPECT_TRUE(std::none_of(refilled.begin(), refilled.end(), [](int id) { return id < 0; }));
    EXPECT_TRUE(std::all_of(refilled.begin(), refilled.end(), [](int id) { return id < 13; }));  // normal pool
}

// isolatedHoles leaves room only for the single square, id 0. The expected ids are three
// nextInt(14) draws in slot order from a SeededRandom with the same seed, as the first draws after
// setup from a given board and tray.
TEST(BlockPuzzleEngineTest, ARefillThatFitsNowhereGetsTheSingleSquareInSlotZero) {
    int replaced = 0;
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        BlockPuzzleEngine engine = engineWith(isolatedHoles(), {0, std::nullopt, std::nullopt}, GameDifficulty::hard,
                                              0, seed);
        const BlockPlacementResult result = engine.place(0, 0, 0);
        ASSERT_TRUE(result.placed);
        EXPECT_EQ(result.linesCleared, 0);
        EXPECT_FALSE(result.gameOver);
        // Only the single square fits on this board: the three drawn pieces
        // stay when one of them is a square, else slot 0 becomes one.
        SeededRandom random(static_cast<std::uint64_t>(seed));
        std::vector<int> expected;
        for (int slot = 0; slot < 3; ++slot) expected.push_back(static_cast<int>(random.nextInt(14)));
        if (std::count(expected.begin(), expected.end(), 0) == 0) {
            expected[0] = 0;
            ++replaced;
        }
        EXPECT_EQ(trayIds(engine), expected) << seed;
    }
    // Three draws from 14 hold no square with chance (13/14)^3, about 0.80, so most of the 200
    // seeds take the replacement path, and this count checks that the path ran.
    EXPECT_GT(replaced, 100);
}

// At expert the engine first places 5 obstacles (8) by drawing cells 0 to 63, skipping draws that
// land on an obstacle already placed, and then draws the three tray ids; the loop replays that
// order. The negative seed checks that the replay's uint64 conversion matches the engine's stream.
TEST(BlockPuzzleEngineTest, ObstaclesAreDrawnFirstThenTheThreeSlots) {
    for (std::int64_t seed : {1, 7, 20261216, -5}) {
        const BlockPuzzleEngine engine(GameDifficulty::expert, BlockPuzzleSetup{seed});
        SeededRandom random(static_cast<std::uint64_t>(seed));
        Board board(64, 0);
        for (int placed = 0; placed < 5;) {
            auto& cell = board[static_cast<std::size_t>(random.nextInt(64))];
            if (cell == 0) {
                cell = 8;
                ++placed;
            }
        }
        EXPECT_EQ(engine.board(), board);
        std::vector<int> expected;
        for (int slot = 0; slot < 3; ++slot) expected.push_back(static_cast<int>(random.nextInt(14)));
        EXPECT_EQ(trayIds(engine), expected);
    }
}

// For 300 seeds per difficulty: the board side and cell count follow the row, exactly `obstacles`
// cells hold 8, the rest are 0, and every tray id lies below the pool size.
TEST(BlockPuzzleEngineTest, NewBoardsAndTraysFollowTheDifficulty) {
    for (const GameDifficulty difficulty : kAll) {
        const BlockPuzzleRow row = BlockPuzzleRow::forDifficulty(difficulty);
        for (std::int64_t seed = 0; seed < 300; ++seed) {
            const BlockPuzzleEngine engine(difficulty, BlockPuzzleSetup{seed});
            ASSERT_EQ(engine.size(), row.size);
            ASSERT_EQ(static_cast<int>(engine.board().size()), row.size * row.size);
            EXPECT_EQ(std::count(engine.board().begin(), engine.board().end(), 8), row.obstacles);
            EXPECT_EQ(std::count(engine.board().begin(), engine.board().end(), 0),
                      row.size * row.size - row.obstacles);
            for (const int id : trayIds(engine)) {
                EXPECT_GE(id, 0);
                EXPECT_LT(id, row.poolSize) << gameDifficultyName(difficulty);
            }
        }
    }
}

TEST(BlockPuzzleEngineTest, TheSameSeedAndPlacementsDealTheSamePieces) {
    // Each move places the first slot and cell in scan order that fits, records the tray, and
    // stops after 30 moves or at the first move with no fit; equal seeds must give equal boards
    // and trays, and seeds 99 and 100 must differ.
    const auto play = [](std::int64_t seed) {
        BlockPuzzleEngine engine(GameDifficulty::expert, BlockPuzzleSetup{seed});
        std::vector<std::vector<int>> trays;
        for (int move = 0; move < 30; ++move) {
            bool placed = false;
            for (int slot = 0; slot < 3 && !placed; ++slot) {
                for (int cell = 0; cell < 64 && !placed; ++cell) placed = engine.place(slot, cell / 8, cell % 8).placed;
            }
            trays.push_back(trayIds(engine));
            if (!placed) break;
        }
        return std::make_pair(engine.board(), trays);
    };
    EXPECT_EQ(play(99), play(99));
    EXPECT_NE(play(99), play(100));
}

// Random play to the end at every difficulty: after every refill, a board
// with an empty cell always has a piece that fits.
TEST(BlockPuzzleEngineTest, EveryRefillFitsWhileACellIsEmpty) {
    for (const GameDifficulty difficulty : kAll) {
        const int poolSize = BlockPuzzleRow::forDifficulty(difficulty).poolSize;
        int refills = 0;
        for (std::int64_t seed = 0; seed < 1000; ++seed) {
            BlockPuzzleEngine engine(difficulty, BlockPuzzleSetup{seed});
            // A separate generator picks the moves, so the test's choices never draw from the
            // engine's stream.
            SeededRandom chooser(static_cast<std::uint64_t>(seed) * 7919 + 13);
            const int n = engine.size();
            for (int move = 0; move < 2000; ++move) {
                // A random fitting placement: the first one from a random start.
                const int start = static_cast<int>(chooser.nextInt(3 * n * n));
                int slot = -1, row = 0, column = 0;
                for (int k = 0; k < 3 * n * n && slot < 0; ++k) {
                    const int index = (start + k) % (3 * n * n);
                    const BlockShape* shape = engine.tray()[static_cast<std::size_t>(index / (n * n))];
                    const int cell = index % (n * n);
                    if (shape && engine.canPlace(*shape, cell / n, cell % n)) {
                        slot = index / (n * n);
                        row = cell / n;
                        column = cell % n;
                    }
                }
                // The previous move was not game over, so some tray piece must fit somewhere.
                ASSERT_GE(slot, 0) << "a game not over has a fitting piece";
                // One piece left before this move means this placement empties the tray and brings
                // a refill.
                const int piecesBefore = static_cast<int>(
                    std::count_if(engine.tray().begin(), engine.tray().end(), [](auto* s) { return s != nullptr; }));
                const BlockPlacementResult result = engine.place(slot, row, column);
                ASSERT_TRUE(result.placed);
                // The result's gameOver must agree with hasAnyValidMove() on the board and tray
                // after the move.
                EXPECT_EQ(result.gameOver, !engine.hasAnyValidMove());
                if (piecesBefore == 1) {
                    ++refills;
                    for (const int id : trayIds(engine)) ASSERT_TRUE(id >= 0 && id < poolSize);
                    const bool hasEmpty = std::count(engine.board().begin(), engine.board().end(), 0) > 0;
                    // With an empty cell left, the refill is required to hold a piece that fits,
                    // so game over here is a failure.
                    if (hasEmpty) {
                        ASSERT_FALSE(result.gameOver) << "seed " << seed;
                    }
                }
                if (result.gameOver) break;
            }
        }
        // Each difficulty must see more than 1000 refills over its 1000 seeds, so the refill
        // checks ran often.
        EXPECT_GT(refills, 1000);
    }
}

// toJson writes the difficulty name, the board as a flat array, the tray with null for an empty
// slot, and the score, in that key order. Loading it back restores all three, but only when the
// expected difficulty matches the saved one.
TEST(BlockPuzzleSavedGameTest, ToJsonWritesTheMembersInOrder) {
    const BlockPuzzleEngine engine = engineWith(boardWith({{0, 0}}, 8), {4, std::nullopt, 13}, GameDifficulty::hard, 77);
    const SavedGamePayload payload = engine.toJson();
    std::vector<std::string> keys;
    for (const auto& item : payload.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"difficulty", "board", "tray", "score"}));
    EXPECT_EQ(payload["difficulty"], "hard");
    EXPECT_EQ(payload["board"].get<Board>(), boardWith({{0, 0}}, 8));
    EXPECT_EQ(payload["tray"].dump(), "[4,null,13]");
    EXPECT_EQ(payload["score"], 77);

    const auto restored = BlockPuzzleEngine::fromJson(payload, GameDifficulty::hard);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->board(), engine.board());
    EXPECT_EQ(trayIds(*restored), trayIds(engine));
    EXPECT_EQ(restored->score(), 77);
    EXPECT_FALSE(BlockPuzzleEngine::fromJson(payload, GameDifficulty::normal));
}

SavedGamePayload payloadOf(const std::string& text) { return SavedGamePayload::parse(text); }

// A JSON array of 64 zeros, with a comma written before every cell but the first.
const std::string kEmptyBoard = "[" + [] {
    std::string s;
    for (int i = 0; i < 64; ++i) s += i ? ",0" : "0";
    return s;
}() + "]";

TEST(BlockPuzzleSavedGameTest, LenientPayloadsLoadAsTheyRead) {
    // Tray ids wrap around the 14 shapes.
    auto engine = BlockPuzzleEngine::fromJson(
        payloadOf(R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[15,-1,null],"score":5})"),
        GameDifficulty::normal);
    ASSERT_TRUE(engine);
    // 15 wraps to 15 - 14 = 1 and -1 wraps to 13, while null stays an empty slot.
    EXPECT_EQ(trayIds(*engine), (std::vector<int>{1, 13, -1}));
    EXPECT_EQ(engine->score(), 5);

    // A board of the wrong length is a fresh one (with obstacles at expert); the score stays.
    engine = BlockPuzzleEngine::fromJson(
        payloadOf(R"({"difficulty":"expert","board":[1,2,3],"tray":[0,1,2],"score":300})"), GameDifficulty::expert);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->board().size(), 64u);
    // A fresh expert board with its 5 obstacles; the tray and score still come from the payload.
    EXPECT_EQ(std::count(engine->board().begin(), engine->board().end(), 8), 5);
    EXPECT_EQ(trayIds(*engine), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(engine->score(), 300);

    // A score below 0 is held at 0.
    engine = BlockPuzzleEngine::fromJson(
        payloadOf(R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":-400})"),
        GameDifficulty::normal);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->score(), 0);

    // A tray without three entries is drawn afresh.
    for (const char* tray : {"[]", "[1,2]", "[1,2,3,4]"}) {
        engine = BlockPuzzleEngine::fromJson(payloadOf(R"({"difficulty":"easy","board":[],"tray":)" +
                                                       std::string(tray) + R"(,"score":0})"),
                                             GameDifficulty::easy);
        ASSERT_TRUE(engine) << tray;
        const auto ids = trayIds(*engine);
        EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id >= 0 && id < 10; })) << tray;
        // The empty board array has the wrong length, so easy gets a fresh 10 x 10 board with no
        // obstacles, not a refusal.
        EXPECT_EQ(engine->board(), Board(100, 0));
    }
}

class BlockPuzzleBadPayloadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BlockPuzzleBadPayloadTest, LoadsAsNoSavedGame) {
    const auto parsed = JsonReader::parse(GetParam());
    // Checking the parse first makes sure each refusal comes from fromJson, not from the parser.
    ASSERT_TRUE(parsed) << "the case is JSON";
    EXPECT_FALSE(BlockPuzzleEngine::fromJson(*parsed, GameDifficulty::normal));
}

// A normal-difficulty payload whose first board cell is the given JSON text and whose other 63
// cells are 0.
std::string boardPayload(const std::string& firstCell) {
    std::string board = "[" + firstCell;
    for (int i = 1; i < 64; ++i) board += ",0";
    return R"({"difficulty":"normal","board":)" + board + R"(],"tray":[0,1,2],"score":0})";
}

// Refused: non-objects, a difficulty other than the expected normal, missing or mistyped members,
// a score of 2^64 and a tray id beyond the 64-bit range, and board cells of 9, -1, a string, null,
// a fraction or an oversized number, even though a cell of 8 loads in the save test.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockPuzzleBadPayloadTest,
    ::testing::Values(
        std::string("[1,2,3]"), std::string("\"normal\""), std::string("{}"),
        R"({"difficulty":"hard","board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":0})",
        R"({"board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":0})",
        R"({"difficulty":2,"board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":0})",
        std::string(R"({"difficulty":"normal","tray":[0,1,2],"score":0})"),
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"score":0})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1,2]})",
        R"({"difficulty":"normal","board":"none","tray":[0,1,2],"score":0})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":{"a":1},"score":0})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,"1",2],"score":0})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1.5,2],"score":0})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":"9"})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":null})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1,2],"score":18446744073709551616})",
        R"({"difficulty":"normal","board":)" + kEmptyBoard + R"(,"tray":[0,1,99999999999999999999],"score":0})",
        boardPayload("9"), boardPayload("-1"), boardPayload("\"1\""), boardPayload("null"), boardPayload("2.5"),
        boardPayload("99999999999999999999")));

}  // namespace
}  // namespace tolvaren
