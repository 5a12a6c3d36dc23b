#pragma once

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace tolvaren {

// Minesweeper on 7 x 7 hexagonal tiles, odd rows shifted right by half a
// tile, so every tile has up to six neighbours. The mines (more with the
// level) are laid at the first reveal, which only keeps the tapped tile
// itself safe. A reveal floods over empty tiles; there is no chording. 20
// points per opened tile and 350 for clearing the field. Seeded once at
// construction: a reset lays the next field with the generator's following
// draws.
class HexMinesweeperEngine {
public:
    static constexpr int kSide = 7;
    static constexpr int kTiles = kSide * kSide;
    static constexpr int kPointsPerTile = 20;
    static constexpr int kWinBonus = 350;

    using Tile = std::pair<int, int>;  // (row, column)
    template <typename T>
    using Grid = std::array<std::array<T, kSide>, kSide>;

    HexMinesweeperEngine(int level, std::int64_t seed);

    // 8 + level / 3, held within [8, 16].
    static int minesForLevel(int level);
    // The neighbours inside the field, in the order of the field's geometry.
    static std::vector<Tile> neighbors(int row, int col);

    void reset();

    int mineCount() const { return mineCount_; }
    const Grid<bool>& mines() const { return mines_; }
    const Grid<bool>& revealed() const { return revealed_; }
    const Grid<bool>& flagged() const { return flagged_; }
    const Grid<int>& adjacent() const { return adjacent_; }
    bool minesPlaced() const { return minesPlaced_; }
    std::int64_t score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Returns whether anything changed.
    bool reveal(int row, int col);
    // Ignored after the end and on an open tile.
    void toggleFlag(int row, int col);

private:
    static bool inside(int row, int col) { return row >= 0 && col >= 0 && row < kSide && col < kSide; }
    void placeMines(int row, int col);

    SeededRandom random_;
    int mineCount_;
    Grid<bool> mines_{};
    Grid<bool> revealed_{};
    Grid<bool> flagged_{};
    Grid<int> adjacent_{};
    bool minesPlaced_ = false;
    std::int64_t score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
