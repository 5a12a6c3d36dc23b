/*
 * Keeps the state of a 7 × 7 hex minesweeper field in fixed grids of mines, opened tiles, flags
 * and neighbour counts. neighbors() supplies the hex adjacency used both for counting and for
 * flood opening. The first reveal after construction or reset lays the mines with the seeded
 * generator. Every later reveal or flag then works on that field until the game is won or lost.
 */
#include "games/hex_minesweeper/logic/hex_minesweeper_engine.h"

#include <algorithm>

namespace tolvaren {

HexMinesweeperEngine::HexMinesweeperEngine(int level, std::int64_t seed)
    : random_(static_cast<std::uint64_t>(seed)), mineCount_(minesForLevel(level)) {
    reset();
}

int HexMinesweeperEngine::minesForLevel(int level) {
    // Level 12 gives 8 + 4 = 12 mines, and level 30 gives 18, clamped to 16. Integer division
    // truncates toward zero, so −5 gives 7, clamped to 8.
    return std::clamp(8 + level / 3, 8, 16);
}

std::vector<HexMinesweeperEngine::Tile> HexMinesweeperEngine::neighbors(int row, int col) {
    // Odd rows sit half a tile to the right of the even rows around them.
    static constexpr int kOdd[6][2] = {{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}};
    static constexpr int kEven[6][2] = {{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}};
    // For example, even row (2, 3) has neighbours (1, 2), (1, 3), (2, 2), (2, 4), (3, 2) and (3,
    // 3).
    const auto& offsets = (row % 2 != 0) ? kOdd : kEven;
    std::vector<Tile> tiles;
    tiles.reserve(6);
    for (const auto& offset : offsets) {
        const int r = row + offset[0];
        const int c = col + offset[1];
        // Edge and corner tiles have fewer than six neighbours.
        if (inside(r, c)) {
            tiles.emplace_back(r, c);
        }
    }
    return tiles;
}

void HexMinesweeperEngine::reset() {
    // The grids are cleared and the generator is not reseeded, so the next first reveal lays a new
    // field.
    mines_ = {};
    revealed_ = {};
    flagged_ = {};
    adjacent_ = {};
    minesPlaced_ = false;
    score_ = 0;
    won_ = false;
    lost_ = false;
}

void HexMinesweeperEngine::placeMines(int row, int col) {
    std::vector<Tile> tiles;
    tiles.reserve(kTiles);
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            // Only the tapped tile is left out, so its neighbours may still hold mines.
            if (r != row || c != col) {
                tiles.emplace_back(r, c);
            }
        }
    }
    random_.shuffle(tiles);
    // The count is also capped by the 48 tiles available.
    for (int i = 0; i < mineCount_ && i < static_cast<int>(tiles.size()); ++i) {
        const auto [r, c] = tiles[static_cast<std::size_t>(i)];
        mines_[r][c] = true;
    }
    // Counts are computed for every tile, mines included.
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            int count = 0;
            for (const auto& [nr, nc] : neighbors(r, c)) {
                count += mines_[nr][nc] ? 1 : 0;
            }
            adjacent_[r][c] = count;
        }
    }
    minesPlaced_ = true;
}

bool HexMinesweeperEngine::reveal(int row, int col) {
    // A flagged tile cannot be opened, and a refused call returns false.
    if (won_ || lost_ || !inside(row, col) || revealed_[row][col] || flagged_[row][col]) {
        return false;
    }
    if (!minesPlaced_) {
        // Mines are laid lazily, so the first reveal never hits a mine.
        placeMines(row, col);
    }
    if (mines_[row][col]) {
        // A mine opens and the game is lost, with no points for that tile.
        revealed_[row][col] = true;
        lost_ = true;
        return true;
    }
    // Last in, first out.
    std::vector<Tile> stack{{row, col}};
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        // A flag stops the flood as well as a direct tap.
        if (revealed_[r][c] || flagged_[r][c]) {
            continue;
        }
        revealed_[r][c] = true;
        score_ += kPointsPerTile;
        // A numbered tile opens but does not spread the flood further.
        if (adjacent_[r][c] != 0) {
            continue;
        }
        for (const auto& [nr, nc] : neighbors(r, c)) {
            // Mines are never pushed, so the flood cannot open one.
            if (!revealed_[nr][nc] && !mines_[nr][nc]) {
                stack.emplace_back(nr, nc);
            }
        }
    }
    // The field is cleared once every tile without a mine is open; flags are not needed.
    bool cleared = true;
    for (int r = 0; r < kSide && cleared; ++r) {
        for (int c = 0; c < kSide; ++c) {
            if (!mines_[r][c] && !revealed_[r][c]) {
                cleared = false;
                break;
            }
        }
    }
    if (cleared) {
        // With 8 mines, clearing all 41 safe tiles scores 41 × 20 + 350 = 1170 in total.
        score_ += kWinBonus;
        won_ = true;
    }
    return true;
}

void HexMinesweeperEngine::toggleFlag(int row, int col) {
    // Flags toggle on any hidden tile, even before the mines are laid.
    if (won_ || lost_ || !inside(row, col) || revealed_[row][col]) {
        return;
    }
    flagged_[row][col] = !flagged_[row][col];
}

}  // namespace tolvaren
