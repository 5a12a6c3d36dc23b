#pragma once

// Solvers of parking lots for the tests, written apart from the engine:
// their own occupancy and exit rule.

#include "games/parking_jam/logic/parking_jam_engine.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace tolvaren::testing {

// Whether the car can leave the lot along its axis with the cars of `mask`
// (bit i: cars[i] is still parked) in the way.
inline bool carCanLeave(const std::vector<ParkedCar>& cars, int size, std::uint32_t mask, std::size_t index) {
    std::vector<int> owner(static_cast<std::size_t>(size * size), -1);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!(mask >> i & 1u) || i == index) continue;
        for (const auto& [r, c] : cars[i].cells()) owner[static_cast<std::size_t>(r * size + c)] = static_cast<int>(i);
    }
    const ParkedCar& car = cars[index];
    const bool horizontal = car.orientation == CarOrientation::horizontal;
    const auto freeAt = [&](int step) {
        const int r = horizontal ? car.row : step;
        const int c = horizontal ? step : car.col;
        return owner[static_cast<std::size_t>(r * size + c)] < 0;
    };
    const int start = horizontal ? car.col : car.row;
    bool before = true;
    for (int s = 0; s < start; ++s) before = before && freeAt(s);
    bool after = true;
    for (int s = start + car.length; s < size; ++s) after = after && freeAt(s);
    return before || after;
}

// Depth-first search over the sets of cars still parked, remembering the
// sets that jam: one order of ids that empties the lot, or nothing.
inline bool searchClearing(const std::vector<ParkedCar>& cars, int size, std::uint32_t mask,
                           std::unordered_set<std::uint32_t>& jammed, std::vector<int>& order) {
    if (mask == 0) return true;
    if (jammed.count(mask)) return false;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!(mask >> i & 1u) || !carCanLeave(cars, size, mask, i)) continue;
        order.push_back(cars[i].id);
        if (searchClearing(cars, size, mask & ~(1u << i), jammed, order)) return true;
        order.pop_back();
    }
    jammed.insert(mask);
    return false;
}

inline std::optional<std::vector<int>> clearingOrder(const std::vector<ParkedCar>& cars, int size) {
    std::unordered_set<std::uint32_t> jammed;
    std::vector<int> order;
    const std::uint32_t full = (1u << cars.size()) - 1u;
    if (!searchClearing(cars, size, full, jammed, order)) return std::nullopt;
    return order;
}

}  // namespace tolvaren::testing
