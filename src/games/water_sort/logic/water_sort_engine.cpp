/*
 * Water sort rules on top of TubeSortPuzzle. pour checks the shared TubeRules move test, takes the
 * mutable tubes from beginMove and moves the top run of one colour. The score and the saved
 * payload add only the level to what the base class gives.
 */
#include "games/water_sort/logic/water_sort_engine.h"

#include <exception>

namespace tolvaren {

WaterSortEngine::WaterSortEngine(GameDifficulty difficulty, WaterSortSetup setup)
    : TubeSortPuzzle(difficulty, kUndoLimit, setup.seed, std::move(setup.initialTubes), setup.initialMoves),
      level_(setup.initialLevel) {}

bool WaterSortEngine::canPour(int from, int to) const {
    return TubeSortRules::canMoveTop(tubes(), from, to);
}

int WaterSortEngine::pour(int from, int to) {
    // Checked before beginMove, so a refused pour changes nothing.
    if (!canPour(from, to)) {
        return 0;
    }
    SortTubes& tubes = beginMove();
    SortTube& source = tubes[static_cast<std::size_t>(from)];
    SortTube& target = tubes[static_cast<std::size_t>(to)];
    const std::int64_t color = source.back();
    int moved = 0;
    // Stops at a different colour, an empty source or a full target. For example, source 1,2,2
    // (top last) into a target 2 with room for two more moves 2 units and returns 2.
    while (!source.empty() && source.back() == color && target.size() < TubeSortRules::kCapacity) {
        target.push_back(color);
        source.pop_back();
        ++moved;
    }
    return moved;
}

std::int64_t WaterSortEngine::calculateScore() const {
    return scoreOf(250, 15, 6);
}

SavedGamePayload WaterSortEngine::toJson() const {
    SavedGamePayload payload = savedPayload();
    payload["level"] = level_;
    return payload;
}

std::optional<WaterSortEngine> WaterSortEngine::fromJson(const SavedGamePayload& payload, GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        WaterSortSetup setup;
        setup.initialTubes.emplace();
        readSaved(reader, difficulty, *setup.initialTubes, setup.initialMoves);
        // A payload without "level" starts at level 1.
        setup.initialLevel = reader.orDefault<std::int64_t>("level", 1);
        // A failed read anywhere above leaves the reader not ok, so a partly read payload is
        // refused as a whole.
        if (!reader.ok()) {
            return std::nullopt;
        }
        return WaterSortEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
