#pragma once

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>

namespace tolvaren {

// One-sided battleship: a hidden fleet of ships of 4, 3, 3 and 2 cells on an
// 8 × 8 sea, found with a number of shots that shrinks with the level. Ships
// may touch but never overlap; one that finds no place in 200 tries is left
// out. The fleet is placed by the seeded generator; `reset` places a new one
// from the continuing sequence.
class BattleshipEngine {
public:
    static constexpr int kSize = 8;
    static constexpr int kNotFired = 0;
    static constexpr int kMiss = 1;
    static constexpr int kHit = 2;
    static constexpr int kHitScore = 120;
    static constexpr int kSinkBonus = 300;
    static constexpr int kShotLeftBonus = 25;
    static constexpr int kPlacementTries = 200;
    static constexpr std::array<int, 4> kFleet{4, 3, 3, 2};

    using Ships = std::array<std::array<bool, kSize>, kSize>;
    using Shots = std::array<std::array<int, kSize>, kSize>;

    BattleshipEngine(int level, std::uint64_t seed);

    // Shots for a level: 40 less a third of the level, 24 at the least.
    static int shotsForLevel(int level);

    void reset();

    // One shot. False, with nothing changed, after the end, off the sea or on
    // a cell already fired at.
    bool fire(int row, int col);

    int maxShots() const { return maxShots_; }
    const Ships& ships() const { return ships_; }
    const Shots& shots() const { return shots_; }
    int shotAt(int row, int col) const { return shots_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    bool shipAt(int row, int col) const { return ships_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    int hits() const { return hits_; }
    int shipCells() const { return shipCells_; }
    int shotsLeft() const { return shotsLeft_; }
    int score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:
    void placeShip(int length);

    SeededRandom random_;
    int maxShots_ = 40;
    Ships ships_{};
    Shots shots_{};
    int hits_ = 0;
    int shipCells_ = 0;
    int shotsLeft_ = 0;
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
