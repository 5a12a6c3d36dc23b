/*
 * Deals and plays one screw puzzle. The constructor takes the grid width and the plate count from
 * the difficulty row and then deals the level. moveBolt moves one bolt, drops every standing plate
 * that no longer has a bolted hole, and scores the move. undo restores the snapshot taken before
 * the most recent move. All play state lives in holes_, plates_, score_, moves_ and the capped
 * history_.
 */
#include "games/screw_puzzle/logic/screw_puzzle_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

// A given seed makes the deal repeatable. Without one, a default-constructed generator is used.
SeededRandom makeRandom(const std::optional<std::int64_t>& seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

constexpr int kColorCount = 6;

}  // namespace

// For example, hard gives 5 plates on a 3 by 4 grid of 12 holes.
ScrewPuzzleRow ScrewPuzzleRow::forDifficulty(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return {3, 3};
        case GameDifficulty::normal:
            return {4, 4};
        case GameDifficulty::hard:
            return {5, 4};
        case GameDifficulty::expert:
            return {6, 4};
    }
    // Reached only for a value outside the enum's listed cases.
    return {4, 4};
}

ScrewPuzzleEngine::ScrewPuzzleEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), columns_(ScrewPuzzleRow::forDifficulty(difficulty).columns), random_(makeRandom(seed)) {
    generateLevel(ScrewPuzzleRow::forDifficulty(difficulty).plates);
}

void ScrewPuzzleEngine::generateLevel(int plateCount) {
    const int holeCount = kRows * columns_;
    holes_.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Centres sit in the middle of each cell. With 4 columns, x is 0.125, 0.375, 0.625 and
            // 0.875.
            holes_.push_back({row * columns_ + column, (column + 0.5) / columns_, (row + 0.5) / kRows, false});
        }
    }
    std::vector<int> ids(static_cast<std::size_t>(holeCount));
    for (int i = 0; i < holeCount; ++i) ids[static_cast<std::size_t>(i)] = i;
    random_.shuffle(ids);
    // Holes outside the pool are never used by a plate, so they stay empty.
    const std::vector<int> pool(ids.begin(), ids.begin() + std::max(4, holeCount - 3));
    plates_.clear();
    for (int i = 0; i < plateCount; ++i) {
        // Each plate reshuffles its own copy of the pool. Plates can therefore share holes, but
        // one plate's two holes are always different pool entries.
        std::vector<int> picks = pool;
        random_.shuffle(picks);
        ScrewPlate plate;
        plate.id = i;
        plate.colorIndex = i % kColorCount;
        plate.holeIds = {std::min(picks[0], picks[1]), std::max(picks[0], picks[1])};
        plates_.push_back(plate);
        for (const int hole : plate.holeIds) {
            // A hole shared by several plates simply keeps its single bolt.
            holes_[static_cast<std::size_t>(hole)].hasBolt = true;
        }
    }
}

int ScrewPuzzleEngine::remainingPlates() const {
    return static_cast<int>(std::count_if(plates_.begin(), plates_.end(), [](const ScrewPlate& p) { return !p.fallen; }));
}

bool ScrewPuzzleEngine::canMoveBolt(int from, int to) const {
    const int count = static_cast<int>(holes_.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        return false;
    }
    return holes_[static_cast<std::size_t>(from)].hasBolt && !holes_[static_cast<std::size_t>(to)].hasBolt;
}

ScrewMoveResult ScrewPuzzleEngine::moveBolt(int from, int to) {
    // Once the game is won, every move is refused and the result reports won.
    if (!canMoveBolt(from, to) || isWon()) {
        return {false, 0, isWon()};
    }
    // The snapshot is taken before anything changes, so undo reverts the whole move. The deque
    // drops its oldest entry beyond 30.
    history_.push_back({holes_, plates_, score_, moves_});
    if (history_.size() > kMaxHistory) {
        history_.pop_front();
    }
    auto& source = holes_[static_cast<std::size_t>(from)];
    source = source.copyWith(false);
    auto& target = holes_[static_cast<std::size_t>(to)];
    target = target.copyWith(true);
    ++moves_;

    int dropped = 0;
    for (ScrewPlate& plate : plates_) {
        if (plate.fallen) {
            continue;
        }
        // A plate stands as long as at least one of its two holes still has a bolt.
        const bool held = std::any_of(plate.holeIds.begin(), plate.holeIds.end(),
                                      [this](int hole) { return holes_[static_cast<std::size_t>(hole)].hasBolt; });
        if (!held) {
            plate.fallen = true;
            score_ += kPointsPerPlate;
            ++dropped;
        }
    }
    const bool won = isWon();
    if (won) {
        // For example, a clear in 12 moves adds 300 - 120 = 180. From 30 moves onward the bonus is
        // 0.
        score_ += std::max<std::int64_t>(0, kClearBonus - kBonusPerMove * moves_);
    }
    return {true, dropped, won};
}

// Each call reverts only the most recent stored move, including a move that won the game.
bool ScrewPuzzleEngine::undo() {
    if (history_.empty()) {
        return false;
    }
    Snapshot& last = history_.back();
    holes_ = std::move(last.holes);
    plates_ = std::move(last.plates);
    score_ = last.score;
    moves_ = last.moves;
    history_.pop_back();
    return true;
}

}  // namespace tolvaren
