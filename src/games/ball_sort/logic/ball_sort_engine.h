#pragma once

#include "games/common/rules/tube_sort_puzzle.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tolvaren {

// How a ball sort game starts. Without a seed the generator is unseeded;
// given tubes are taken as they stand (no deal).
struct BallSortSetup {
    std::optional<std::int64_t> seed = std::nullopt;
    std::optional<SortTubes> initialTubes = std::nullopt;
    std::int64_t initialMoves = 0;
};

// One ball sort puzzle: tubes of up to four coloured balls, dealt as water
// sort deals. A move carries exactly one ball, the top one, onto an empty
// tube or onto a ball of its colour; every tube complete (four of one
// colour) or empty solves it. Keeps up to 50 undo steps and the saved-game
// payload.
class BallSortEngine : public TubeSortPuzzle {
public:
    static constexpr std::size_t kUndoLimit = 50;

    explicit BallSortEngine(GameDifficulty difficulty, BallSortSetup setup = {});

    bool canMove(int from, int to) const;
    // Whether the ball was moved; nothing changes when it was not.
    bool moveBall(int from, int to);
    // 220 x C plus 10 for each move below 8 x C.
    std::int64_t calculateScore() const;

    // {"difficulty", "tubes", "moves"}, in this order; no history.
    SavedGamePayload toJson() const;
    // A game of the given difficulty from its payload, unseeded and with
    // nothing to undo; nothing when the payload was saved at another
    // difficulty or is malformed. The tubes are taken as they stand; other
    // members are ignored. Never throws.
    static std::optional<BallSortEngine> fromJson(const SavedGamePayload& payload, GameDifficulty difficulty);
};

}  // namespace tolvaren
