#pragma once

#include "core/registry/game_difficulty.h"

#include <array>
#include <utility>
#include <vector>

namespace tolvaren {

// The tower of Hanoi: n discs (3 to 6 by difficulty) start on the left peg
// and are to be rebuilt on the right one, one disc at a time, never a larger
// disc on a smaller one. Keeps the pegs, the move counter and an unbounded
// undo history; nothing is random.
class TowerOfHanoiEngine {
public:
    static constexpr int kPegCount = 3;
    static constexpr int kTargetPeg = 2;
    static constexpr int kDiscPoints = 100;
    static constexpr int kWinPointsPerDisc = 300;
    static constexpr int kExtraMovePenalty = 15;
    static constexpr int kWinFloor = 200;

    explicit TowerOfHanoiEngine(GameDifficulty difficulty);

    // 3, 4, 5 and 6 discs from easy to expert.
    static int discCountFor(GameDifficulty difficulty);

    GameDifficulty difficulty() const { return difficulty_; }
    int discCount() const { return discCount_; }
    // Pegs 0 (left), 1 (middle), 2 (right); each from the bottom disc to the
    // top one, a disc being its size (1 the smallest).
    const std::array<std::vector<int>, kPegCount>& pegs() const { return pegs_; }
    int moves() const { return moves_; }
    // 2^n - 1, the fewest moves that solve the tower.
    int optimalMoves() const;

    // Peg `from` has a disc, `to` is another peg and is empty or has a larger top disc.
    bool canMove(int from, int to) const;
    // Refused (false, nothing changes) when not canMove or once won.
    bool moveDisk(int from, int to);
    // Takes the latest move back, also after the win.
    bool undo();
    bool canUndo() const { return !history_.empty(); }

    // Every disc on the right peg.
    bool isWon() const;
    // Before the win 100 per disc on the right peg; once won 300 per disc less
    // 15 per move beyond the fewest, but at least 200.
    int score() const;

private:
    static bool validPeg(int peg) { return peg >= 0 && peg < kPegCount; }

    GameDifficulty difficulty_;
    int discCount_;
    std::array<std::vector<int>, kPegCount> pegs_;
    int moves_ = 0;
    std::vector<std::pair<int, int>> history_;  // (from, to), oldest first
};

}  // namespace tolvaren
