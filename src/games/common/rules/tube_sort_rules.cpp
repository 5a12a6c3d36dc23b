/*
 * The rules water sort and ball sort share, with no state of their own: colours per difficulty,
 * the deal, and the tests of a sorted tube and of a legal move.
 */
#include "games/common/rules/tube_sort_rules.h"

#include "core/random/seeded_random.h"

#include <algorithm>

namespace tolvaren {

int TubeSortRules::colorCount(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return 4;
        case GameDifficulty::normal:
            return 6;
        case GameDifficulty::hard:
            return 8;
        case GameDifficulty::expert:
            return 10;
    }
    // Reached only for a value outside the four listed difficulties.
    return 6;
}

SortTubes TubeSortRules::deal(int colorCount, SeededRandom& random) {
    // At least one colour, so a deal never has zero filled tubes.
    colorCount = std::max(1, colorCount);
    std::vector<std::int64_t> units;
    units.reserve(static_cast<std::size_t>(colorCount) * kCapacity);
    // Colours start at 1. With 4 colours there are 16 units, dealt into 6 tubes.
    for (int color = 1; color <= colorCount; ++color) {
        units.insert(units.end(), kCapacity, color);
    }
    // The tubes past colorCount are never assigned and stay empty.
    SortTubes tubes(static_cast<std::size_t>(colorCount + kEmptyTubes));
    for (int attempt = 0; attempt < kDealAttempts; ++attempt) {
        random.shuffle(units);
        for (std::size_t j = 0; j < static_cast<std::size_t>(colorCount); ++j) {
            const auto first = units.begin() + static_cast<std::ptrdiff_t>(j * kCapacity);
            tubes[j].assign(first, first + static_cast<std::ptrdiff_t>(kCapacity));
        }
        // The kEmptyTubes empty tubes always pass, so this breaks as soon as one filled tube is
        // mixed or single-coloured but not full.
        if (!allCompleteOrEmpty(tubes)) {
            break;
        }
    }
    return tubes;
}

bool TubeSortRules::isCompleteOrEmpty(const SortTube& tube) {
    if (tube.empty()) {
        return true;
    }
    // A tube of three reds is not complete: only a full single-colour tube passes.
    return tube.size() == kCapacity &&
           std::all_of(tube.begin(), tube.end(), [&](std::int64_t unit) { return unit == tube.front(); });
}

bool TubeSortRules::allCompleteOrEmpty(const SortTubes& tubes) {
    return std::all_of(tubes.begin(), tubes.end(), isCompleteOrEmpty);
}

bool TubeSortRules::canMoveTop(const SortTubes& tubes, int from, int to) {
    const int count = static_cast<int>(tubes.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        return false;
    }
    const SortTube& source = tubes[static_cast<std::size_t>(from)];
    const SortTube& target = tubes[static_cast<std::size_t>(to)];
    if (source.empty() || target.size() >= kCapacity) {
        return false;
    }
    // Tops {1, 2} onto {3, 2} is allowed; onto {2, 1} it is not, since the colours on top differ.
    return target.empty() || source.back() == target.back();
}

}  // namespace tolvaren
