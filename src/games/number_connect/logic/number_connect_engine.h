#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

// One cell of the board: row 0 at the top, column 0 at the left.
struct NumberConnectCell {
    int row = 0;
    int col = 0;

    auto operator<=>(const NumberConnectCell&) const = default;
};

// Board side of a difficulty (easy 5 x 5 up to expert 8 x 8).
struct NumberConnectConfig {
    int size = 6;

    static NumberConnectConfig forDifficulty(GameDifficulty difficulty);
};

// One game of number connect: pairs of cells carry the same number, and the
// player draws a path of orthogonal steps from one cell of a pair to the
// other. A path never steps on another pair's number; drawn over another
// pair's path it cuts that path back. Won when every pair is connected (the
// board need not be full).
//
// The puzzle is a serpentine through every cell, turned by the generator and
// cut into segments of 4 to 7 cells (the last 3 to 9); each segment's ends
// are one pair, so drawing every pair along its segment fills the board.
// Refused steps answer false and change nothing; nothing throws.
class NumberConnectEngine {
public:
    using Cell = NumberConnectCell;
    using Endpoint = std::pair<Cell, int>;    // a numbered cell and its pair
    using Path = std::pair<int, std::vector<Cell>>;  // a pair and its drawn cells

    static constexpr int kPairScore = 150;

    // Without a seed the generator is unseeded.
    explicit NumberConnectEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed = std::nullopt);

    int size() const { return size_; }
    int pairCount() const { return pairCount_; }
    int winBonus() const { return 50 * size_; }

    // The numbered cells, two per pair, in the order the puzzle entered them.
    const std::vector<Endpoint>& endpoints() const { return endpoints_; }
    // The drawn paths in the order their pairs were first drawn; a pair never
    // drawn has none.
    const std::vector<Path>& paths() const { return paths_; }
    // The path of a pair (empty when it has none).
    const std::vector<Cell>& pathOf(int pair) const;
    // The pair whose number sits on the cell, or 0.
    int endpointAt(int row, int col) const;
    // The pair whose path covers the cell, or 0.
    int pathAt(int row, int col) const;

    // Starts drawing at a cell: on a number its pair's path becomes that
    // cell alone; on a path that path is cut back to end at the cell.
    // Answers the pair drawn, or none.
    std::optional<int> startPathAt(int row, int col);
    // One step of a pair's path to the cell; false when refused.
    bool extendPath(int pair, int row, int col);

    bool isPairConnected(int pair) const;
    int connectedCount() const;
    bool isWon() const { return pairCount_ >= 1 && connectedCount() == pairCount_; }
    // 150 a connected pair, plus 50 x size once won.
    std::int64_t score() const;

private:
    void generateSolvablePuzzle();
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < size_ && col < size_; }
    int index(int row, int col) const { return row * size_ + col; }
    std::vector<Cell>* mutablePath(int pair);
    // Drops the cells of a path from `from` on.
    void truncate(std::vector<Cell>& path, std::size_t from);

    int size_;
    SeededRandom random_;
    std::vector<Endpoint> endpoints_;
    std::vector<Path> paths_;
    int pairCount_ = 0;

    std::vector<int> endpointPair_;  // per cell: the pair of its number, or 0
    std::vector<int> pathPair_;      // per cell: the pair whose path covers it, or 0
};

}  // namespace tolvaren
