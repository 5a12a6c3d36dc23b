#include "games/water_sort/logic/water_sort_engine.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tolvaren {
namespace {

SeededRandom generatorFor(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

WaterSortEngine::WaterSortEngine(GameDifficulty difficulty, WaterSortSetup setup)
    : difficulty_(difficulty),
      colorCount_(TubeSortRules::colorCount(difficulty)),
      random_(generatorFor(setup.seed)),
      // A saved count below 0 would lift the score above its highest value.
      moves_(std::max<std::int64_t>(0, setup.initialMoves)),
      level_(setup.initialLevel) {
    if (setup.initialTubes) {
        tubes_ = std::move(*setup.initialTubes);
    } else {
        tubes_ = TubeSortRules::deal(colorCount_, random_);
    }
}

bool WaterSortEngine::canPour(int from, int to) const {
    return TubeSortRules::canMoveTop(tubes_, from, to);
}

int WaterSortEngine::pour(int from, int to) {
    if (!canPour(from, to)) {
        return 0;
    }
    history_.push_back(tubes_);
    if (history_.size() > kUndoLimit) {
        history_.pop_front();
    }
    SortTube& source = tubes_[static_cast<std::size_t>(from)];
    SortTube& target = tubes_[static_cast<std::size_t>(to)];
    const std::int64_t color = source.back();
    int moved = 0;
    while (!source.empty() && source.back() == color && target.size() < TubeSortRules::kCapacity) {
        target.push_back(color);
        source.pop_back();
        ++moved;
    }
    ++moves_;
    return moved;
}

bool WaterSortEngine::undo() {
    if (history_.empty()) {
        return false;
    }
    tubes_ = std::move(history_.back());
    history_.pop_back();
    if (moves_ > 0) {
        --moves_;
    }
    return true;
}

bool WaterSortEngine::isSolved() const {
    return TubeSortRules::allCompleteOrEmpty(tubes_);
}

std::int64_t WaterSortEngine::calculateScore() const {
    const std::int64_t c = colorCount_;
    // Past 6 x C moves the bonus is 0; below, no product can overflow.
    const std::int64_t bonus = moves_ >= 6 * c ? 0 : 90 * c - 15 * moves_;
    return 250 * c + bonus;
}

SavedGamePayload WaterSortEngine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    payload["tubes"] = tubes_;
    payload["moves"] = moves_;
    payload["level"] = level_;
    return payload;
}

std::optional<WaterSortEngine> WaterSortEngine::fromJson(const SavedGamePayload& payload, GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        const auto savedDifficulty = reader.required<std::string>("difficulty");
        reader.check(savedDifficulty == gameDifficultyName(difficulty));
        auto tubes = reader.required<SortTubes>("tubes");
        const auto moves = reader.orDefault<std::int64_t>("moves", 0);
        const auto level = reader.orDefault<std::int64_t>("level", 1);
        if (!reader.ok()) {
            return std::nullopt;
        }
        WaterSortSetup setup;
        setup.initialTubes = std::move(tubes);
        setup.initialMoves = moves;
        setup.initialLevel = level;
        return WaterSortEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
