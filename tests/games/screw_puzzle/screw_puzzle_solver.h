#pragma once

// Solvers of screw puzzle deals for the tests, written apart from the
// engine: they keep their own bolts and fallen plates.

#include "games/screw_puzzle/logic/screw_puzzle_engine.h"

#include <cstdint>
#include <optional>
#include <queue>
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

// Breadth-first search over (bolts, fallen plates), each state one word:
// the bolts in the low 16 bits, the fallen plates above them. The fewest
// moves that drop every plate, or nothing when no sequence does.
inline std::optional<int> fewestClearingMoves(const ScrewPuzzleEngine& engine) {
    const int holes = static_cast<int>(engine.holes().size());
    const auto& plates = engine.plates();
    std::vector<std::uint32_t> plateMask;
    for (const ScrewPlate& plate : plates) plateMask.push_back((1u << plate.holeIds[0]) | (1u << plate.holeIds[1]));
    const std::uint32_t allDown = ((1u << plates.size()) - 1u) << 16;
    std::uint32_t start = 0;
    for (const ScrewHole& hole : engine.holes()) start |= (hole.hasBolt ? 1u : 0u) << hole.id;
    for (std::size_t i = 0; i < plates.size(); ++i) start |= (plates[i].fallen ? 1u : 0u) << (16 + i);
    std::vector<std::int8_t> depth(std::size_t{1} << (16 + plates.size()), -1);
    std::queue<std::uint32_t> open;
    depth[start] = 0;
    open.push(start);
    while (!open.empty()) {
        const std::uint32_t here = open.front();
        open.pop();
        if ((here & allDown) == allDown) return depth[here];
        const std::uint32_t bolts = here & 0xFFFFu;
        for (int from = 0; from < holes; ++from) {
            if (!(bolts >> from & 1u)) continue;
            for (int to = 0; to < holes; ++to) {
                if (bolts >> to & 1u) continue;
                const std::uint32_t moved = (bolts & ~(1u << from)) | (1u << to);
                std::uint32_t next = (here & ~0xFFFFu) | moved;
                for (std::size_t i = 0; i < plateMask.size(); ++i) {
                    if ((moved & plateMask[i]) == 0) next |= 1u << (16 + i);
                }
                if (depth[next] < 0) {
                    depth[next] = static_cast<std::int8_t>(depth[here] + 1);
                    open.push(next);
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren::testing
