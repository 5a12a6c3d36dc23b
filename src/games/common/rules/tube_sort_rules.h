#pragma once

#include "core/registry/game_difficulty.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvaren {

class SeededRandom;

// A tube of the sorting games (water sort, ball sort): its colours from the
// bottom up; the last one is the top, the only one a move takes.
using SortTube = std::vector<std::int64_t>;
using SortTubes = std::vector<SortTube>;

// What water sort and ball sort share: the colour count of each difficulty,
// the deal, and the tests of a sorted tube and of a move onto a tube.
class TubeSortRules {
public:
    TubeSortRules() = delete;

    // Every tube holds at most this many units or balls, on every difficulty.
    static constexpr std::size_t kCapacity = 4;
    static constexpr int kEmptyTubes = 2;
    static constexpr int kDealAttempts = 20;

    // 4, 6, 8, 10 colours from easy to expert.
    static int colorCount(GameDifficulty difficulty);

    // Colours 1..colorCount four times each, shuffled and cut into
    // colorCount tubes of four (first unit at the bottom), then two empty
    // tubes. Up to kDealAttempts shuffles, each going on from the order the
    // previous one left, until some tube is neither complete nor empty (the
    // last attempt stands otherwise). Solvability is not tested.
    static SortTubes deal(int colorCount, SeededRandom& random);

    // Empty, or exactly kCapacity units all of the bottom unit's colour.
    static bool isCompleteOrEmpty(const SortTube& tube);
    static bool allCompleteOrEmpty(const SortTubes& tubes);

    // Whether the top of tube `from` may go onto tube `to`: two different
    // tubes in range, a source that holds something, a target with room,
    // and either an empty target or the same colour on top of both.
    static bool canMoveTop(const SortTubes& tubes, int from, int to);
};

}  // namespace tolvaren
