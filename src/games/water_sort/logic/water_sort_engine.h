#pragma once

#include "games/common/rules/tube_sort_puzzle.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tolvaren {

// How a water sort game starts. Without a seed the generator is unseeded;
// given tubes are taken as they stand (no deal).
struct WaterSortSetup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<SortTubes> initialTubes = std::nullopt;
    std::int64_t initialMoves = 0;
    std::int64_t initialLevel = 1;
};

// One water sort puzzle: tubes of up to four units of coloured liquid. A
// pour moves the top run of one colour into another tube while it fits;
// every tube complete (four of one colour) or empty solves it. Keeps up to
// 40 undo steps and the saved-game payload.
class WaterSortEngine : public TubeSortPuzzle {
public:
    static constexpr std::size_t kUndoLimit = 40;

    explicit WaterSortEngine(GameDifficulty difficulty, WaterSortSetup setup = {});

    std::int64_t level() const { return level_; }

    bool canPour(int from, int to) const;
    // The number of units moved; 0 when refused (nothing changes then).
    int pour(int from, int to);
    // 250 x C plus 15 for each move below 6 x C.
    std::int64_t calculateScore() const;

    // {"difficulty", "tubes", "moves", "level"}, in this order; no history.
    SavedGamePayload toJson() const;
    // A game of the given difficulty from its payload, unseeded and with
    // nothing to undo; nothing when the payload was saved at another
    // difficulty or is malformed. The tubes are taken as they stand. Never throws.
    static std::optional<WaterSortEngine> fromJson(const SavedGamePayload& payload, GameDifficulty difficulty);

private:
    std::int64_t level_ = 1;
};

}  // namespace tolvaren
