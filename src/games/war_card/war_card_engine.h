#pragma once

#include "core/random/seeded_random.h"
#include "games/common/rules/poker_card.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// The card game war against the computer, decided by rounds won. Each flip
// turns the top card of both piles; the higher rank takes every card turned,
// equal ranks start a war (two face-down cards a side, then another
// comparison). The first side to win roundsToWin rounds, or whose opponent
// runs out of cards, wins the match.
class WarCardEngine {
public:
    // Level ÷ 4 + 10, clamped to 10..18.
    static int roundsForLevel(int level);

    // The generator is made from `seed` once; then the first deal.
    WarCardEngine(int level, std::int64_t seed);

    // A fresh shuffle of the 52 cards: the first 26 to the player, the rest
    // to the computer; every count, card and flag back to its start.
    void reset();
    // One round; ignored once the match is decided.
    void flip();

    // Replaces both piles (index 0 is the top) for tests that need a given
    // position; counts and flags stay.
    void arrangePiles(std::vector<PokerCard> playerPile, std::vector<PokerCard> aiPile);

    int roundsToWin() const { return roundsToWin_; }
    const std::vector<PokerCard>& playerPile() const { return playerPile_; }
    const std::vector<PokerCard>& aiPile() const { return aiPile_; }
    const std::optional<PokerCard>& lastPlayerCard() const { return lastPlayerCard_; }
    const std::optional<PokerCard>& lastAiCard() const { return lastAiCard_; }
    int playerWins() const { return playerWins_; }
    int aiWins() const { return aiWins_; }
    int warCount() const { return warCount_; }
    int score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    static constexpr int kRoundPoints = 60;
    static constexpr int kWarPoints = 100;
    static constexpr int kMatchPoints = 300;

private:
    SeededRandom random_;
    int roundsToWin_;
    std::vector<PokerCard> playerPile_;
    std::vector<PokerCard> aiPile_;
    std::optional<PokerCard> lastPlayerCard_;
    std::optional<PokerCard> lastAiCard_;
    int playerWins_ = 0;
    int aiWins_ = 0;
    int warCount_ = 0;
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
