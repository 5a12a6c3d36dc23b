/*
 * Generates a number connect puzzle and tracks the paths the player draws. Two per-cell arrays
 * answer cell lookups in constant time. endpointPair_ is fixed after generation, while pathPair_
 * has to match paths_, so every change to a path also writes pathPair_ or goes through truncate.
 * startPathAt chooses the pair to draw, and each extendPath call then adds, backs over or cuts one
 * cell. isPairConnected, connectedCount and score only read this state.
 */
#include "games/number_connect/logic/number_connect_engine.h"

#include <algorithm>
#include <cstdlib>

namespace tolvaren {
namespace {

SeededRandom generatorFor(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

// A shared empty vector, so pathOf can answer by reference for a pair that was never drawn.
const std::vector<NumberConnectCell>& noPath() {
    static const std::vector<NumberConnectCell> kEmpty;
    return kEmpty;
}

}  // namespace

NumberConnectConfig NumberConnectConfig::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return {5};
    case GameDifficulty::normal:
        return {6};
    case GameDifficulty::hard:
        return {7};
    case GameDifficulty::expert:
        return {8};
    }
    // Reached only for a value outside the four enumerators; it falls back to the normal board
    // size.
    return {6};
}

NumberConnectEngine::NumberConnectEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : size_(NumberConnectConfig::forDifficulty(difficulty).size),
      random_(generatorFor(seed)),
      endpointPair_(static_cast<std::size_t>(size_ * size_), 0),
      pathPair_(static_cast<std::size_t>(size_ * size_), 0) {
    generateSolvablePuzzle();
}

void NumberConnectEngine::generateSolvablePuzzle() {
    const int n = size_;
    std::vector<Cell> serpentine;
    serpentine.reserve(static_cast<std::size_t>(n * n));
    for (int row = 0; row < n; ++row) {
        for (int step = 0; step < n; ++step) {
            // Even rows run left to right and odd rows right to left, so each cell neighbours the
            // next. For n 5, row 0 ends at (0,4) and row 1 starts at (1,4).
            serpentine.push_back({row, row % 2 == 0 ? step : n - 1 - step});
        }
    }
    // Turned and mirrored, the path still visits every cell by orthogonal steps.
    const bool transpose = random_.nextBool();
    const bool mirrorColumns = random_.nextBool();
    const bool mirrorRows = random_.nextBool();
    for (Cell& cell : serpentine) {
        const int a = transpose ? cell.col : cell.row;
        const int b = transpose ? cell.row : cell.col;
        // After the optional transpose, mirrorRows flips the first coordinate and mirrorColumns
        // the second; the eight combinations give the eight symmetries of the square.
        cell = {mirrorRows ? n - 1 - a : a, mirrorColumns ? n - 1 - b : b};
    }

    std::size_t at = 0;
    int pair = 0;
    while (true) {
        const int remaining = static_cast<int>(serpentine.size() - at);
        // Each take leaves either 0 cells or at least 3, so the loop only breaks once the whole
        // serpentine is used.
        if (remaining < 3) {
            break;
        }
        const int k = 4 + static_cast<int>(random_.nextInt(4));
        // A segment takes k cells only if at least 3 remain after it; otherwise it takes all the
        // rest. With 25 cells and draws 5, 6, 4, 7, segments of 5, 6 and 4 leave 10, 7 leaves 3,
        // and those 3 form the last segment.
        const int take = remaining - k >= 3 ? k : remaining;
        ++pair;
        const Cell first = serpentine[at];
        const Cell last = serpentine[at + static_cast<std::size_t>(take) - 1];
        endpoints_.emplace_back(first, pair);
        endpoints_.emplace_back(last, pair);
        endpointPair_[static_cast<std::size_t>(index(first.row, first.col))] = pair;
        endpointPair_[static_cast<std::size_t>(index(last.row, last.col))] = pair;
        at += static_cast<std::size_t>(take);
    }
    // Pairs are numbered 1 to pairCount_, and 0 means no pair in both per-cell arrays.
    pairCount_ = pair;
}

const std::vector<NumberConnectCell>& NumberConnectEngine::pathOf(int pair) const {
    for (const Path& path : paths_) {
        if (path.first == pair) {
            return path.second;
        }
    }
    return noPath();
}

std::vector<NumberConnectCell>* NumberConnectEngine::mutablePath(int pair) {
    for (Path& path : paths_) {
        if (path.first == pair) {
            return &path.second;
        }
    }
    return nullptr;
}

int NumberConnectEngine::endpointAt(int row, int col) const {
    return inside(row, col) ? endpointPair_[static_cast<std::size_t>(index(row, col))] : 0;
}

int NumberConnectEngine::pathAt(int row, int col) const {
    return inside(row, col) ? pathPair_[static_cast<std::size_t>(index(row, col))] : 0;
}

void NumberConnectEngine::truncate(std::vector<Cell>& path, std::size_t from) {
    for (std::size_t i = from; i < path.size(); ++i) {
        // Ownership is cleared while the dropped cells are still in the vector, before the resize
        // removes them.
        pathPair_[static_cast<std::size_t>(index(path[i].row, path[i].col))] = 0;
    }
    // min makes a from at or past the end a no-op.
    path.resize(std::min(from, path.size()));
}

std::optional<int> NumberConnectEngine::startPathAt(int row, int col) {
    if (!inside(row, col)) {
        return std::nullopt;
    }
    if (const int pair = endpointAt(row, col); pair != 0) {
        std::vector<Cell>* path = mutablePath(pair);
        if (path == nullptr) {
            paths_.emplace_back(pair, std::vector<Cell>{});
            path = &paths_.back().second;
        }
        // Pressing a number always wipes its pair's path. Pressing the path's far end therefore
        // leaves that end as the only cell.
        truncate(*path, 0);
        path->push_back({row, col});
        pathPair_[static_cast<std::size_t>(index(row, col))] = pair;
        return pair;
    }
    // A cell lies on one path at most, so the first path holding it is its owner.
    if (const int pair = pathAt(row, col); pair != 0) {
        // Not null here: pathPair_ only ever names pairs that have an entry in paths_.
        std::vector<Cell>& path = *mutablePath(pair);
        const auto found = std::find(path.begin(), path.end(), Cell{row, col});
        // Keeps the pressed cell as the new end; a path of 6 cells pressed at its third cell keeps
        // 3.
        truncate(path, static_cast<std::size_t>(found - path.begin()) + 1);
        return pair;
    }
    return std::nullopt;
}

bool NumberConnectEngine::extendPath(int pair, int row, int col) {
    if (!inside(row, col)) {
        return false;
    }
    std::vector<Cell>* path = mutablePath(pair);
    if (path == nullptr || path->empty()) {
        return false;
    }
    const Cell last = path->back();
    if (last.row == row && last.col == col) {
        return false;
    }
    // Only a single orthogonal step is accepted; diagonals and jumps are refused.
    if (std::abs(last.row - row) + std::abs(last.col - col) != 1) {
        return false;
    }
    const Cell cell{row, col};
    const int owner = pathAt(row, col);
    if (owner == pair) {
        // Stepping back over the own path undoes it.
        const auto found = std::find(path->begin(), path->end(), cell);
        // Backing up is allowed even on a connected path, because this test comes before the
        // isPairConnected check.
        truncate(*path, static_cast<std::size_t>(found - path->begin()) + 1);
        return true;
    }
    // A finished path takes no new cells until it is backed up or restarted.
    if (isPairConnected(pair)) {
        return false;
    }
    const int number = endpointAt(row, col);
    // Another pair's number is refused, and the own pair's other number is accepted, which
    // connects the pair.
    if (number != 0 && number != pair) {
        return false;
    }
    if (owner != 0) {
        std::vector<Cell>& crossed = *mutablePath(owner);
        const auto found = std::find(crossed.begin(), crossed.end(), cell);
        // Without the +1 the crossed cell is dropped too. The crossed path keeps at least its
        // starting number, because the numbers of other pairs are refused above.
        truncate(crossed, static_cast<std::size_t>(found - crossed.begin()));
    }
    path->push_back(cell);
    pathPair_[static_cast<std::size_t>(index(row, col))] = pair;
    return true;
}

bool NumberConnectEngine::isPairConnected(int pair) const {
    const std::vector<Cell>& path = pathOf(pair);
    if (path.size() < 2) {
        return false;
    }
    const Cell first = path.front();
    const Cell last = path.back();
    // Both ends must carry this pair's number on distinct cells, so the path joins its two
    // numbers.
    return !(first == last) && endpointAt(first.row, first.col) == pair && endpointAt(last.row, last.col) == pair;
}

int NumberConnectEngine::connectedCount() const {
    int count = 0;
    for (const Path& path : paths_) {
        // The range check skips any path entry whose pair number is outside 1 to pairCount_.
        if (path.first >= 1 && path.first <= pairCount_ && isPairConnected(path.first)) {
            ++count;
        }
    }
    return count;
}

std::int64_t NumberConnectEngine::score() const {
    const int connected = connectedCount();
    std::int64_t total = static_cast<std::int64_t>(kPairScore) * connected;
    if (pairCount_ >= 1 && connected == pairCount_) {
        // For example, a 5 x 5 board with 5 pairs, all connected, scores 5 * 150 + 250 = 1000.
        total += winBonus();
    }
    return total;
}

}  // namespace tolvaren
