/*
 * Runs a 2048 game on a row-major board. move reads each row or column through cellIndex so every
 * direction becomes a slide towards position 0, and collapses it with collapseLine. On a change,
 * move stores an undo snapshot, adds the merge points and spawns a tile. The constructor either
 * adopts a ready board or spawns two tiles. fromJson validates a saved payload before building an
 * engine through that constructor.
 */
#include "games/game_2048/logic/game_2048_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

namespace tolvaren {
namespace {

using Line = std::array<std::int64_t, Game2048Engine::kMaxGridSize>;

// Slides the first `size` values of a line toward position 0 and merges
// equal neighbours, each tile at most once, the pair nearest the edge first.
// Returns the points of the merges.
std::int64_t collapseLine(Line& line, int size) {
    // Zeros are squeezed out first, so [2, 0, 2, 4] packs to [2, 2, 4] before merging.
    Line packed{};
    int count = 0;
    for (int i = 0; i < size; ++i) {
        if (line[i] != 0) packed[count++] = line[i];
    }
    std::int64_t gain = 0;
    int out = 0;
    for (int i = 0; i < count; ++i) {
        // Skipping the partner with ++i keeps a new tile from merging again: [2, 2, 2, 2] gives
        // [4, 4, 0, 0] with gain 8, and [2, 2, 2] gives [4, 2, 0].
        if (i + 1 < count && packed[i] == packed[i + 1]) {
            const std::int64_t merged = packed[i] * 2;
            line[out++] = merged;
            gain += merged;
            ++i;
        } else {
            line[out++] = packed[i];
        }
    }
    for (; out < size; ++out) line[out] = 0;
    return gain;
}

SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

bool isSavedTile(std::int64_t value) {
    if (value == 0) return true;
    // value & (value − 1) clears the lowest set bit, leaving zero only for a power of two: 8 & 7 =
    // 0, but 12 & 11 = 8.
    const bool powerOfTwo = value >= 2 && (value & (value - 1)) == 0;
    return powerOfTwo && value <= Game2048Engine::kMaxSavedTile;
}

}  // namespace

Game2048Engine::Game2048Engine(const Game2048Config& config, Game2048Setup setup)
    : config_(config), random_(makeRandom(setup.seed)), score_(setup.initialScore), hasWon_(setup.initialHasWon) {
    // Clamped before cellCount is computed, so board_ is sized for the grid actually used.
    config_.gridSize = std::clamp(config_.gridSize, 1, kMaxGridSize);
    const auto cellCount = static_cast<std::size_t>(config_.gridSize) * static_cast<std::size_t>(config_.gridSize);
    // A supplied board of the wrong length is dropped, yet initialScore and initialHasWon are
    // still kept.
    if (setup.initialBoard && setup.initialBoard->size() == cellCount) {
        board_ = std::move(*setup.initialBoard);
    } else {
        board_.assign(cellCount, 0);
        spawnTile();
        spawnTile();
    }
}

std::size_t Game2048Engine::cellIndex(Game2048Move direction, int line, int position) const {
    const int n = config_.gridSize;
    int row = 0;
    int column = 0;
    switch (direction) {
        case Game2048Move::up: row = position; column = line; break;
        case Game2048Move::down: row = n - 1 - position; column = line; break;
        case Game2048Move::left: row = line; column = position; break;
        case Game2048Move::right: row = line; column = n - 1 - position; break;
    }
    return static_cast<std::size_t>(row * n + column);
}

Game2048MoveResult Game2048Engine::move(Game2048Move direction) {
    const int n = config_.gridSize;
    // Takes the storage of a dropped snapshot, if there is one, so the copy can reuse its
    // capacity.
    std::vector<std::int64_t> before = std::move(spareBoard_);
    before.assign(board_.begin(), board_.end());
    std::int64_t gain = 0;
    Line line{};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) line[j] = board_[cellIndex(direction, i, j)];
        gain += collapseLine(line, n);
        for (int j = 0; j < n; ++j) board_[cellIndex(direction, i, j)] = line[j];
    }

    // An unchanged board spawns nothing and stores no undo step, and its storage returns to
    // spareBoard_. lost still reports whether any move exists.
    if (board_ == before) {
        spareBoard_ = std::move(before);
        return {false, 0, false, !hasMovesAvailable()};
    }

    // The snapshot holds the board and score from before this move, so undo also discards the tile
    // spawned below.
    undoHistory_.push_back({std::move(before), score_});
    if (undoHistory_.size() > kUndoLimit) {
        // Beyond 25 snapshots the oldest is dropped, and its vector is kept for the next copy.
        spareBoard_ = std::move(undoHistory_.front().board);
        undoHistory_.pop_front();
    }
    score_ += gain;
    spawnTile();

    bool won = false;
    // won is true only for the move that first reaches the target; hasWon_ then stays set, even
    // through undo.
    if (!hasWon_ && highestTile() >= config_.targetTile) {
        hasWon_ = true;
        won = true;
    }
    // lost is judged after the new tile is placed.
    return {true, gain, won, !hasMovesAvailable()};
}

void Game2048Engine::spawnTile() {
    const auto emptyCount = std::count(board_.begin(), board_.end(), std::int64_t{0});
    // A full board returns before drawing, so no random numbers are consumed.
    if (emptyCount == 0) return;
    // The cell is drawn before the value, so a seed deals the same tiles everywhere.
    auto pick = random_.nextInt(static_cast<std::int64_t>(emptyCount));
    const double draw = random_.nextDouble();
    for (auto& cell : board_) {
        // pick counts down over empty cells only, so the pick-th empty cell in row-major order
        // gets the tile.
        if (cell == 0 && pick-- == 0) {
            cell = draw < config_.fourSpawnProbability ? 4 : 2;
            return;
        }
    }
}

bool Game2048Engine::undo() {
    if (undoHistory_.empty()) return false;
    UndoSnapshot snapshot = std::move(undoHistory_.back());
    undoHistory_.pop_back();
    board_ = std::move(snapshot.board);
    score_ = snapshot.score;
    return true;
}

bool Game2048Engine::hasMovesAvailable() const {
    const int n = config_.gridSize;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const std::int64_t value = board_[static_cast<std::size_t>(row * n + column)];
            // Checking only the right and lower neighbours covers every adjacent pair once.
            if (value == 0) return true;
            if (column + 1 < n && value == board_[static_cast<std::size_t>(row * n + column + 1)]) return true;
            if (row + 1 < n && value == board_[static_cast<std::size_t>((row + 1) * n + column)]) return true;
        }
    }
    return false;
}

std::int64_t Game2048Engine::highestTile() const {
    std::int64_t highest = 0;
    for (const std::int64_t value : board_) highest = std::max(highest, value);
    return highest;
}

SavedGamePayload Game2048Engine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["gridSize"] = config_.gridSize;
    payload["targetTile"] = config_.targetTile;
    payload["fourSpawnProbability"] = config_.fourSpawnProbability;
    payload["board"] = board_;
    payload["score"] = score_;
    payload["hasWon"] = hasWon_;
    return payload;
}

std::optional<Game2048Engine> Game2048Engine::fromJson(const SavedGamePayload& payload) {
    try {
        SavedGameReader reader(payload);
        const auto gridSize = reader.required<std::int64_t>("gridSize");
        const auto targetTile = reader.required<std::int64_t>("targetTile");
        const auto fourSpawnProbability = reader.required<double>("fourSpawnProbability");
        auto board = reader.required<std::vector<std::int64_t>>("board");
        const auto score = reader.required<std::int64_t>("score");
        const bool hasWon = reader.orDefault<bool>("hasWon", false);

        // Checks accumulate and ok() below fails if any did. Because && stops early, the product
        // is only formed once gridSize is known to lie within 1..16.
        reader.check(gridSize >= 1 && gridSize <= kMaxGridSize &&
                     static_cast<std::int64_t>(board.size()) == gridSize * gridSize);
        reader.check(targetTile >= 1);
        reader.check(std::isfinite(fourSpawnProbability) && fourSpawnProbability >= 0.0 &&
                     fourSpawnProbability <= 1.0);
        reader.check(std::all_of(board.begin(), board.end(), isSavedTile));
        reader.check(score >= 0 && score <= kMaxSavedScore);
        if (!reader.ok()) return std::nullopt;

        const Game2048Config config{static_cast<int>(gridSize), targetTile, fourSpawnProbability};
        Game2048Setup setup;
        setup.initialBoard = std::move(board);
        setup.initialScore = score;
        setup.initialHasWon = hasWon;
        return Game2048Engine(config, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Game2048Engine> Game2048Engine::restoreFor(const SavedGamePayload& payload,
                                                         const Game2048Config& currentRow) {
    auto engine = fromJson(payload);
    // Only the grid size must match; the saved target tile and four probability are kept as saved.
    if (!engine || engine->config().gridSize != currentRow.gridSize) return std::nullopt;
    return engine;
}

}  // namespace tolvaren
