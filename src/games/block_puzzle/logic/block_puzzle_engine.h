#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/saved_game_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One square of a piece, relative to the piece's origin square (0, 0).
struct BlockCell {
    int row = 0;
    int column = 0;
};

// A kind of piece: its squares and the palette entry (1 to 8) it is drawn in.
struct BlockShape {
    static constexpr int kCount = 14;

    int id = 0;
    std::vector<BlockCell> cells;
    int colorIndex = 1;
    int rows = 1;  // largest row + 1
    int cols = 1;  // largest column + 1

    // The 14 shapes in id order: single square, dominoes, straight threes,
    // the 2 x 2 square, two corners, straight fours, T, L, Z and the 3 x 3 square.
    static const std::array<BlockShape, kCount>& all();
    static const BlockShape& byId(int id) { return all()[static_cast<std::size_t>(id)]; }
};

struct BlockPlacementResult {
    bool placed = false;
    int linesCleared = 0;
    bool gameOver = false;  // no tray piece fits anywhere after this placement

    bool operator==(const BlockPlacementResult&) const = default;
};

// The constants of one difficulty.
struct BlockPuzzleRow {
    int size = 8;        // the board is size x size
    int poolSize = 13;   // shapes with id 0 .. poolSize - 1 are drawn for the tray
    int obstacles = 0;   // obstacle cells (value 8) on a new board

    static BlockPuzzleRow forDifficulty(GameDifficulty difficulty);
};

// How a game starts. Without a seed the generator is unseeded. A board whose
// length is not size x size is ignored (a new board, with its obstacles at
// expert); a tray without exactly 3 entries is drawn afresh. A tray id n
// stands for the shape n modulo 14.
struct BlockPuzzleSetup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<std::vector<int>> initialBoard = std::nullopt;
    std::optional<std::vector<std::optional<std::int64_t>>> initialTrayIds = std::nullopt;
    std::int64_t initialScore = 0;
};

// One game of block puzzle: pieces from a tray of three go onto a square
// board; every full row and column is cleared, and the game is over when no
// tray piece fits anywhere. There is no win; the score is the result.
class BlockPuzzleEngine {
public:
    static constexpr int kObstacle = 8;
    static constexpr int kTraySize = 3;
    // Board values of a readable saved game: 0 empty, 1 to 8 a palette entry.
    static constexpr int kMaxCellValue = 8;

    using Tray = std::array<const BlockShape*, kTraySize>;  // nullptr: an empty slot

    explicit BlockPuzzleEngine(GameDifficulty difficulty, BlockPuzzleSetup setup = {});

    GameDifficulty difficulty() const { return difficulty_; }
    int size() const { return size_; }
    std::int64_t score() const { return score_; }
    const Tray& tray() const { return tray_; }
    // The cells in row-major order (row 0 at the top); 0 is empty.
    const std::vector<int>& board() const { return board_; }
    // The board value at (row, column); 0 outside the board.
    int cellAt(int row, int column) const;

    bool canPlace(const BlockShape& shape, int row, int column) const;
    // Puts the piece of a tray slot with its origin square at (row, column).
    BlockPlacementResult place(int trayIndex, int row, int column);
    bool hasAnyValidMove() const;

    // {"difficulty", "board", "tray", "score"}, in this order.
    SavedGamePayload toJson() const;
    // A game restored from a payload saved at `difficulty`, with an unseeded
    // generator; nothing when the payload is of another difficulty or
    // malformed (including a board value outside 0 to 8). Never throws.
    static std::optional<BlockPuzzleEngine> fromJson(const SavedGamePayload& payload, GameDifficulty difficulty);

private:
    void seedObstacles(int count);
    void refillTray();
    bool fitsAnywhere(const BlockShape& shape) const;

    GameDifficulty difficulty_;
    BlockPuzzleRow row_;
    int size_;
    SeededRandom random_;
    std::vector<int> board_;
    Tray tray_{};
    std::int64_t score_ = 0;
};

}  // namespace tolvaren
