#pragma once

#include "core/random/seeded_random.h"

#include <array>
#include <cstdint>

namespace tolvaren {

// Kalah with six pits a side and four seeds a pit against the computer.
// Places 0..5 are the player's pits, 6 the player's store, 7..12 the
// computer's pits and 13 its store; seeds are sown to increasing places,
// skipping the opponent's store. A last seed in one's own store plays again;
// a last seed in one's own empty pit takes the opposite pit with it (when
// that holds seeds). When a side is empty each side sweeps its own seeds.
//
// The computer's turn runs at once inside the player's move, so after every
// accepted move it is the player's turn or the game is over.
class MancalaEngine {
public:
    static constexpr int kPlaces = 14;
    static constexpr int kHumanStore = 6;
    static constexpr int kAiStore = 13;
    static constexpr int kSeedScore = 30;
    static constexpr int kWinBonus = 300;
    static constexpr int kAiSowingsPerPass = 12;

    using Pits = std::array<int, kPlaces>;

    explicit MancalaEngine(std::uint64_t seed);

    // The start board; the generator goes on with its sequence.
    void reset();

    // The player's sowing from pit 0..5 and, when the turn passes, the
    // computer's turn. False, with nothing changed, after the end, out of
    // turn, outside 0..5 or from an empty pit.
    bool playHumanPit(int index);

    const Pits& pits() const { return pits_; }
    bool humanTurn() const { return humanTurn_; }
    bool gameOver() const { return gameOver_; }
    int score() const { return score_; }
    // A tie is the player's.
    bool humanWon() const { return pits_[kHumanStore] >= pits_[kAiStore]; }
    bool isClickable(int index) const {
        return index >= 0 && index < kHumanStore && !gameOver_ && pits_[static_cast<std::size_t>(index)] > 0;
    }

    // A position for tests: the places and whose turn it is.
    void setPositionForTest(const Pits& pits, bool humanTurn = true) {
        pits_ = pits;
        humanTurn_ = humanTurn;
        gameOver_ = false;
    }
    // The computer's turn now (for tests).
    void aiTurnForTest() { aiTurn(); }

private:
    int& place(int index) { return pits_[static_cast<std::size_t>(index)]; }
    // True when the mover plays again.
    bool sow(int pit, bool isHuman);
    bool checkEnd();
    void aiTurn();

    SeededRandom random_;
    Pits pits_{};
    bool humanTurn_ = true;
    bool gameOver_ = false;
    int score_ = 0;
};

}  // namespace tolvaren
