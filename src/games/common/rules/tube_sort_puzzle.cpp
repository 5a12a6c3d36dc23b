/*
 * Holds the state water sort and ball sort share: the tubes, the move count and a bounded undo
 * history. A game calls beginMove before changing the tubes and undo to go back one step. scoreOf
 * prices the moves, and savedPayload and readSaved write and read the three saved members.
 */
#include "games/common/rules/tube_sort_puzzle.h"

#include <algorithm>
#include <string>

namespace tolvaren {
namespace {

SeededRandom generatorFor(const std::optional<std::int64_t>& seed) {
    // The signed seed is cast bit for bit, so -1 seeds the generator with 2^64 - 1.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

TubeSortPuzzle::TubeSortPuzzle(GameDifficulty difficulty, std::size_t undoLimit, const std::optional<std::int64_t>& seed,
                           std::optional<SortTubes> initialTubes, std::int64_t initialMoves)
    : difficulty_(difficulty),
      colorCount_(TubeSortRules::colorCount(difficulty)),
      undoLimit_(undoLimit),
      random_(generatorFor(seed)),
      moves_(SavedGameReader::heldAtZero(initialMoves)) {
    // Given tubes are taken without any check; only without them is the generator used for a deal.
    if (initialTubes) {
        tubes_ = std::move(*initialTubes);
    } else {
        tubes_ = TubeSortRules::deal(colorCount_, random_);
    }
}

SortTubes& TubeSortPuzzle::beginMove() {
    // The snapshot is taken before the game changes the tubes, so undo restores the state before
    // the move. With undoLimit 0 it is dropped at once: no undo, but the move still counts.
    history_.push_back(tubes_);
    if (history_.size() > undoLimit_) {
        history_.pop_front();
    }
    ++moves_;
    return tubes_;
}

bool TubeSortPuzzle::undo() {
    if (history_.empty()) {
        return false;
    }
    tubes_ = std::move(history_.back());
    history_.pop_back();
    // Held at 0 in case history outlasts a saved count that started below the undone moves.
    if (moves_ > 0) {
        --moves_;
    }
    return true;
}

bool TubeSortPuzzle::isSolved() const {
    return TubeSortRules::allCompleteOrEmpty(tubes_);
}

std::int64_t TubeSortPuzzle::scoreOf(std::int64_t base, std::int64_t perMove, std::int64_t freeMoves) const {
    const std::int64_t c = colorCount_;
    // Past the free moves the bonus is 0; below, no product can overflow.
    const std::int64_t bonus = moves_ >= freeMoves * c ? 0 : perMove * freeMoves * c - perMove * moves_;
    return base * c + bonus;
}

SavedGamePayload TubeSortPuzzle::savedPayload() const {
    // The ordered payload keeps insertion order, so members are written difficulty, tubes, moves.
    SavedGamePayload payload = SavedGamePayload::object();
    payload["difficulty"] = std::string(gameDifficultyName(difficulty_));
    payload["tubes"] = tubes_;
    payload["moves"] = moves_;
    return payload;
}

void TubeSortPuzzle::readSaved(SavedGameReader& reader, GameDifficulty difficulty, SortTubes& tubes,
                             std::int64_t& moves) {
    const auto savedDifficulty = reader.required<std::string>("difficulty");
    // A game saved on another difficulty fails here; the reads below still run and return
    // defaults.
    reader.check(savedDifficulty == gameDifficultyName(difficulty));
    tubes = reader.required<SortTubes>("tubes");
    moves = reader.count("moves");
}

}  // namespace tolvaren
