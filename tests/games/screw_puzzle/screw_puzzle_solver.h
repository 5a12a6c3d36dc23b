#pragma once

// Solvers of screw puzzle deals for the tests, written apart from the
// engine: they keep their own bolts and fallen plates.

#include "games/screw_puzzle/logic/screw_puzzle_engine.h"

#include <cstdint>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tolvaren::testing {

using BoltMove = std::pair<int, int>;

struct ScrewState {
    std::vector<bool> bolts;
    std::vector<bool> fallen;
};

inline ScrewState screwStateOf(const ScrewPuzzleEngine& engine) {
    ScrewState state;
    for (const ScrewHole& hole : engine.holes()) state.bolts.push_back(hole.hasBolt);
    for (const ScrewPlate& plate : engine.plates()) state.fallen.push_back(plate.fallen);
    return state;
}

// Moves a bolt and lets every plate with two empty holes fall; the number
// of plates that fell.
inline int applyBoltMove(ScrewState& state, const std::vector<ScrewPlate>& plates, BoltMove move) {
    state.bolts[static_cast<std::size_t>(move.first)] = false;
    state.bolts[static_cast<std::size_t>(move.second)] = true;
    int dropped = 0;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        if (state.fallen[i]) continue;
        if (!state.bolts[static_cast<std::size_t>(plates[i].holeIds[0])] &&
            !state.bolts[static_cast<std::size_t>(plates[i].holeIds[1])]) {
            state.fallen[i] = true;
            ++dropped;
        }
    }
    return dropped;
}

// Plate by plate: each standing plate's bolts go into the first empty hole
// that is not one of its own. Nothing when no such hole is there.
inline std::optional<std::vector<BoltMove>> plateByPlateSolution(const ScrewPuzzleEngine& engine) {
    ScrewState state = screwStateOf(engine);
    const std::vector<ScrewPlate>& plates = engine.plates();
    std::vector<BoltMove> moves;
    for (std::size_t p = 0; p < plates.size(); ++p) {
        for (const int hole : plates[p].holeIds) {
            if (state.fallen[p] || !state.bolts[static_cast<std::size_t>(hole)]) continue;
            std::optional<int> target;
            for (int h = 0; h < static_cast<int>(state.bolts.size()) && !target; ++h) {
                if (!state.bolts[static_cast<std::size_t>(h)] && h != plates[p].holeIds[0] && h != plates[p].holeIds[1]) {
                    target = h;
                }
            }
            if (!target) return std::nullopt;
            moves.emplace_back(hole, *target);
            applyBoltMove(state, plates, moves.back());
        }
    }
    for (const bool down : state.fallen) {
        if (!down) return std::nullopt;
    }
    return moves;
}

// Breadth-first search over (bolts, fallen plates): the fewest moves that
// drop every plate, or nothing when no sequence does.
inline std::optional<int> fewestClearingMoves(const ScrewPuzzleEngine& engine) {
    const auto encode = [](const ScrewState& s) {
        std::uint32_t key = 0;
        for (std::size_t i = 0; i < s.bolts.size(); ++i) key |= (s.bolts[i] ? 1u : 0u) << i;
        for (std::size_t i = 0; i < s.fallen.size(); ++i) key |= (s.fallen[i] ? 1u : 0u) << (16 + i);
        return key;
    };
    const std::vector<ScrewPlate>& plates = engine.plates();
    const ScrewState start = screwStateOf(engine);
    std::unordered_map<std::uint32_t, int> depth{{encode(start), 0}};
    std::queue<ScrewState> open;
    open.push(start);
    while (!open.empty()) {
        const ScrewState here = open.front();
        open.pop();
        const int d = depth[encode(here)];
        bool allDown = true;
        for (const bool down : here.fallen) allDown = allDown && down;
        if (allDown) return d;
        const int n = static_cast<int>(here.bolts.size());
        for (int from = 0; from < n; ++from) {
            if (!here.bolts[static_cast<std::size_t>(from)]) continue;
            for (int to = 0; to < n; ++to) {
                if (here.bolts[static_cast<std::size_t>(to)]) continue;
                ScrewState next = here;
                applyBoltMove(next, plates, {from, to});
                if (depth.emplace(encode(next), d + 1).second) open.push(next);
            }
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren::testing
