/*
 * Holds the hidden fleet, the shot grid and the score for one-sided battleship. The constructor
 * sets the shot budget from the level and calls `reset`, which clears every field and places the
 * fleet cell by cell from the seeded generator. `fire` is the only move. It spends a shot, marks a
 * hit or a miss, and ends the game either won, when the hits reach the placed ship cells, or lost,
 * when the shots run out.
 */
#include "games/battleship/logic/battleship_engine.h"

#include <algorithm>

namespace tolvaren {

// `random_` is declared before `maxShots_` and initialised first; `reset` then needs both.
BattleshipEngine::BattleshipEngine(int level, std::uint64_t seed) : random_(seed), maxShots_(shotsForLevel(level)) {
    reset();
}

int BattleshipEngine::shotsForLevel(int level) {
    // Level 0 gives 40 shots, level 9 gives 37 and level 48 or above gives 24. Negative levels
    // count as 0, so the upper clamp never applies.
    return std::clamp(40 - std::max(0, level) / 3, 24, 40);
}

void BattleshipEngine::reset() {
    ships_ = Ships{};
    shots_ = Shots{};
    hits_ = 0;
    shipCells_ = 0;
    shotsLeft_ = maxShots_;
    score_ = 0;
    won_ = false;
    lost_ = false;
    for (const int length : kFleet) {
        placeShip(length);
    }
}

void BattleshipEngine::placeShip(int length) {
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        const bool horizontal = random_.nextInt(2) == 0;
        // The start range stops length − 1 short of the far edge, so a ship of 4 placed vertically
        // starts no lower than row 4 and ends at row 7.
        const int row = static_cast<int>(random_.nextInt(horizontal ? kSize : kSize + 1 - length));
        const int col = static_cast<int>(random_.nextInt(horizontal ? kSize + 1 - length : kSize));
        bool free = true;
        // Every cell is checked before any is written, so a failed try leaves no partial ship
        // behind.
        for (int k = 0; k < length && free; ++k) {
            free = !shipAt(horizontal ? row : row + k, horizontal ? col + k : col);
        }
        if (!free) {
            continue;
        }
        for (int k = 0; k < length; ++k) {
            ships_[static_cast<std::size_t>(horizontal ? row : row + k)][static_cast<std::size_t>(horizontal ? col + k : col)] =
                true;
        }
        // Only placed ships count here, so a ship skipped after 200 tries lowers the number of
        // hits needed to win.
        shipCells_ += length;
        return;
    }
}

bool BattleshipEngine::fire(int row, int col) {
    if (won_ || lost_ || row < 0 || row >= kSize || col < 0 || col >= kSize || shotAt(row, col) != kNotFired) {
        return false;
    }
    // The shot is spent before the bonus is computed. A winning shot that leaves 10 shots scores
    // 120 + 300 + 250.
    shotsLeft_ -= 1;
    auto& state = shots_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (shipAt(row, col)) {
        state = kHit;
        hits_ += 1;
        score_ += kHitScore;
        if (hits_ == shipCells_) {
            score_ += kSinkBonus + kShotLeftBonus * shotsLeft_;
            won_ = true;
        }
    } else {
        state = kMiss;
    }
    // A win on the last shot stays a win and is not marked lost.
    if (!won_ && shotsLeft_ == 0) {
        lost_ = true;
    }
    return true;
}

}  // namespace tolvaren
