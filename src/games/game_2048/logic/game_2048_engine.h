#pragma once

#include "core/random/seeded_random.h"
#include "games/common/rules/saved_game_reader.h"
#include "games/game_2048/logic/game_2048_config.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tolvaren {

// The four slides, in the order of GameDirection (up, down, left, right);
// the view maps each GameDirection to the move of the same name.
enum class Game2048Move { up, down, left, right };

struct Game2048MoveResult {
    bool moved = false;     // the board changed
    std::int64_t gain = 0;  // points of this move's merges
    bool won = false;       // this move reached the target tile for the first time
    bool lost = false;      // no move is possible after this move

    bool operator==(const Game2048MoveResult&) const = default;
};

// How a game starts. Without a seed the generator is unseeded. A board whose
// length is not gridSize x gridSize is ignored: the game then starts empty
// with two spawned tiles.
struct Game2048Setup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<std::vector<std::int64_t>> initialBoard = std::nullopt;
    std::int64_t initialScore = 0;
    bool initialHasWon = false;
};

// One game of 2048: every tile slides one way per move, equal neighbours
// merge once into their sum, and each move that changes the board spawns a
// 2 or a 4. Keeps the score, up to 25 undo steps and the saved-game payload.
class Game2048Engine {
public:
    static constexpr std::size_t kUndoLimit = 25;
    // Limits of a readable saved game; far beyond any difficulty row or any
    // tile a game can reach, and small enough that no sum can overflow.
    static constexpr int kMaxGridSize = 16;
    static constexpr std::int64_t kMaxSavedTile = std::int64_t{1} << 40;
    static constexpr std::int64_t kMaxSavedScore = std::int64_t{1} << 53;

    // gridSize is held within [1, kMaxGridSize].
    explicit Game2048Engine(const Game2048Config& config, Game2048Setup setup = {});

    const Game2048Config& config() const { return config_; }
    // The cells in row-major order (row 0 at the top); 0 is an empty cell.
    const std::vector<std::int64_t>& board() const { return board_; }
    std::int64_t score() const { return score_; }
    bool hasWon() const { return hasWon_; }
    bool canUndo() const { return !undoHistory_.empty(); }

    Game2048MoveResult move(Game2048Move direction);
    bool undo();
    bool hasMovesAvailable() const;
    std::int64_t highestTile() const;

    // {"gridSize", "targetTile", "fourSpawnProbability", "board", "score",
    // "hasWon"}, in this order; no undo history and no generator state.
    SavedGamePayload toJson() const;
    // A game restored from a payload, with an unseeded generator and no undo
    // history; nothing when the payload is malformed. Never throws.
    static std::optional<Game2048Engine> fromJson(const SavedGamePayload& payload);
    // fromJson, accepted only when the saved grid size is the one of the
    // current difficulty's row.
    static std::optional<Game2048Engine> restoreFor(const SavedGamePayload& payload,
                                                    const Game2048Config& currentRow);

private:
    struct UndoSnapshot {
        std::vector<std::int64_t> board;
        std::int64_t score = 0;
    };

    std::size_t cellIndex(Game2048Move direction, int line, int position) const;
    void spawnTile();

    Game2048Config config_;
    SeededRandom random_;
    std::vector<std::int64_t> board_;
    std::int64_t score_ = 0;
    bool hasWon_ = false;
    std::deque<UndoSnapshot> undoHistory_;
    // Storage of a dropped snapshot, reused for the next move's copy.
    std::vector<std::int64_t> spareBoard_;
};

}  // namespace tolvaren
