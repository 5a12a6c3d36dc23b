/*
 * Holds the Tower of Hanoi state: pegs as stacks of disc sizes with the top disc at the back, a
 * history of moves for undo, and a move count that drives the score. All discs start on peg 0,
 * largest at the bottom, and the game is won once the target peg holds every disc.
 */
#include "games/tower_of_hanoi/logic/tower_of_hanoi_engine.h"

#include <algorithm>

namespace tolvaren {

int TowerOfHanoiEngine::discCountFor(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy:
            return 3;
        case GameDifficulty::normal:
            return 4;
        case GameDifficulty::hard:
            return 5;
        case GameDifficulty::expert:
            return 6;
    }
    // Fallback for a value outside the four named difficulties.
    return 4;
}

TowerOfHanoiEngine::TowerOfHanoiEngine(GameDifficulty difficulty)
    : difficulty_(difficulty), discCount_(discCountFor(difficulty)) {
    for (int size = discCount_; size >= 1; --size) {
        pegs_[0].push_back(size);
    }
}

int TowerOfHanoiEngine::optimalMoves() const {
    // The minimum is 2^n − 1 moves: 7 for 3 discs, 63 for 6.
    return (1 << discCount_) - 1;
}

bool TowerOfHanoiEngine::canMove(int from, int to) const {
    if (from == to || !validPeg(from) || !validPeg(to)) {
        return false;
    }
    const auto& source = pegs_[static_cast<std::size_t>(from)];
    const auto& target = pegs_[static_cast<std::size_t>(to)];
    if (source.empty()) {
        return false;
    }
    // Only a smaller disc may go onto a larger one; sizes are unique, so equal tops never meet.
    return target.empty() || source.back() < target.back();
}

bool TowerOfHanoiEngine::moveDisk(int from, int to) {
    // Once won, no further move is accepted.
    if (isWon() || !canMove(from, to)) {
        return false;
    }
    auto& source = pegs_[static_cast<std::size_t>(from)];
    pegs_[static_cast<std::size_t>(to)].push_back(source.back());
    source.pop_back();
    history_.emplace_back(from, to);
    ++moves_;
    return true;
}

// Undo still works after a win and reopens the game, since isWon is recomputed from the target
// peg.
bool TowerOfHanoiEngine::undo() {
    if (history_.empty()) {
        return false;
    }
    const auto [from, to] = history_.back();
    history_.pop_back();
    auto& target = pegs_[static_cast<std::size_t>(to)];
    pegs_[static_cast<std::size_t>(from)].push_back(target.back());
    target.pop_back();
    moves_ = std::max(0, moves_ - 1);
    return true;
}

bool TowerOfHanoiEngine::isWon() const {
    return static_cast<int>(pegs_[kTargetPeg].size()) == discCount_;
}

int TowerOfHanoiEngine::score() const {
    if (!isWon()) {
        // Before the win only the discs now on the target peg count, so moving one off lowers the
        // score.
        return kDiscPoints * static_cast<int>(pegs_[kTargetPeg].size());
    }
    const int extra = std::max(0, moves_ - optimalMoves());
    // For example 4 discs in 20 moves gives 5 extra moves over the optimal 15, each costing the
    // penalty, and the result never drops below the floor.
    return std::max(kWinFloor, kWinPointsPerDisc * discCount_ - kExtraMovePenalty * extra);
}

}  // namespace tolvaren
