#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {

struct FallingCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const FallingCell&, const FallingCell&) = default;
};

// One of the seven piece kinds: its letter, its cells as offsets from the
// piece's position and its colour (ARGB).
struct FallingShape {
    std::string name;
    std::vector<FallingCell> cells;
    std::uint32_t color = 0;
};

// The falling piece: its id (kind + 1, also its colour index), its cells as
// offsets from (row, col).
struct FallingPiece {
    int id = 0;
    std::vector<FallingCell> cells;
    int row = 0;
    int col = 0;
};

// Falling blocks in a well of 20 rows by 10 columns: pieces from a shuffled
// seven-piece bag enter at row 0, column 3; they move sideways, turn
// clockwise with sideways kicks (never the O piece), fall and lock; full rows
// clear for 100, 300, 500 or 800 points, a hard drop adds 2 a row. The game
// ends when a new piece does not fit. The fall interval shortens by 28 ms
// every five lines, down to 110 ms.
class FallingBlocksEngine {
public:
    static constexpr int kRows = 20;
    static constexpr int kCols = 10;
    static constexpr int kKinds = 7;
    static constexpr int kOId = 2;
    static constexpr FallingCell kSpawn{0, 3};
    static constexpr std::array<int, 4> kBaseIntervalMs{620, 480, 340, 230};
    static constexpr int kFastestIntervalMs = 110;
    static constexpr int kSpeedUpMs = 28;
    static constexpr int kLinesPerSpeedUp = 5;
    static constexpr std::array<int, 5> kLinePoints{0, 100, 300, 500, 800};
    static constexpr int kHardDropPointsPerRow = 2;
    // Sideways shifts tried for a turn, in this order.
    static constexpr std::array<int, 5> kKicks{0, -1, 1, -2, 2};

    using Grid = std::array<std::array<int, kCols>, kRows>;

    // The seven kinds (index = kind, id = kind + 1), from the game's data file.
    static const std::vector<FallingShape>& shapes();
    // The colour of a piece id 1..7; 0 (transparent) otherwise.
    static std::uint32_t colorOf(int id);

    // An unseeded generator when there is no seed.
    FallingBlocksEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    bool moveHorizontal(int delta);
    bool rotate();
    // One row down, or a lock when the piece rests; the rows cleared.
    int stepDown();
    // Down as far as it fits (2 points a row), then a lock; the rows cleared.
    int hardDrop();
    std::chrono::milliseconds tickDuration() const;

    bool canFit(const std::vector<FallingCell>& cells, int row, int col) const;

    const std::optional<FallingPiece>& current() const { return current_; }
    const Grid& grid() const { return grid_; }
    int cell(int row, int col) const { return grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    int score() const { return score_; }
    int lines() const { return lines_; }
    bool gameOver() const { return gameOver_; }
    GameDifficulty difficulty() const { return difficulty_; }
    const std::deque<int>& queue() const { return queue_; }

    // Sets a position directly (tests and benchmarks).
    void setGrid(const Grid& grid) { grid_ = grid; }
    void setCurrent(FallingPiece piece) { current_ = std::move(piece); }
    void setLines(int lines) { lines_ = lines; }

private:
    int lockPiece();
    void spawnPiece();
    void refillBag();

    GameDifficulty difficulty_;
    SeededRandom random_;
    std::deque<int> queue_;
    std::optional<FallingPiece> current_;
    int score_ = 0;
    int lines_ = 0;
    bool gameOver_ = false;
    Grid grid_{};
};

}  // namespace tolvaren
