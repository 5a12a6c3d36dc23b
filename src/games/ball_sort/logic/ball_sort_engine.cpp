#include "games/ball_sort/logic/ball_sort_engine.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tolvaren {
namespace {

SeededRandom generatorFor(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

BallSortEngine::BallSortEngine(GameDifficulty difficulty, BallSortSetup setup)
    : difficulty_(difficulty),
      colorCount_(TubeSortRules::colorCount(difficulty)),
      random_(generatorFor(setup.seed)),
      // A saved count below 0 would lift the score above its highest value.
      moves_(std::max<std::int64_t>(0, setup.initialMoves)) {
    if (setup.initialTubes) {
        tubes_ = std::move(*setup.initialTubes);
    } else {
        tubes_ = TubeSortRules::deal(colorCount_, random_);
    }
}

bool BallSortEngine::canMove(int from, int to) const {
    return TubeSortRules::canMoveTop(tubes_, from, to);
}

bool BallSortEngine::moveBall(int from, int to) {
    if (!canMove(from, to)) {
        return false;
    }
    history_.push_back(tubes_);
    if (history_.size() > kUndoLimit) {
        history_.pop_front();
    }
    SortTube& source = tubes_[static_cast<std::size_t>(from)];
    tubes_[static_cast<std::size_t>(to)].push_back(source.back());
    source.pop_back();
    ++moves_;
    return true;
}

bool BallSortEngine::undo() {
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

bool BallSortEngine::isSolved() const {
    return TubeSortRules::allCompleteOrEmpty(tubes_);
}

std::int64_t BallSortEngine::calculateScore() const {
    const std::int64_t c = colorCount_;
    // Past 8 x C moves the bonus is 0; below, no product can overflow.
    const std::int64_t bonus = moves_ >= 8 * c ? 0 : 80 * c - 10 * moves_;
    return 220 * c + bonus;
}

SavedGamePayload BallSortEngine::toJson() const {
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    payload["tubes"] = tubes_;
    payload["moves"] = moves_;
    return payload;
}

std::optional<BallSortEngine> BallSortEngine::fromJson(const SavedGamePayload& payload, GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        const auto savedDifficulty = reader.required<std::string>("difficulty");
        reader.check(savedDifficulty == gameDifficultyName(difficulty));
        auto tubes = reader.required<SortTubes>("tubes");
        const auto moves = reader.orDefault<std::int64_t>("moves", 0);
        if (!reader.ok()) {
            return std::nullopt;
        }
        BallSortSetup setup;
        setup.initialTubes = std::move(tubes);
        setup.initialMoves = moves;
        return BallSortEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
