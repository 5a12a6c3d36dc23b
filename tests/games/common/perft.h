#pragma once

#include <cstdint>

namespace tolvaren {

// Leaf positions `depth` moves on from `position`: `moves(position)` lists
// the legal moves of the side to move (none once the game is over, so a
// finished game is not expanded), `play(position, move)` plays one on a copy.
template <class Position, class Moves, class Play>
std::int64_t perftLeaves(const Position& position, int depth, const Moves& moves, const Play& play) {
    if (depth == 0) {
        return 1;
    }
    const auto list = moves(position);
    if (depth == 1) {
        return static_cast<std::int64_t>(list.size());
    }
    std::int64_t leaves = 0;
    for (const auto& move : list) {
        Position next = position;
        play(next, move);
        leaves += perftLeaves(next, depth - 1, moves, play);
    }
    return leaves;
}

}  // namespace tolvaren
