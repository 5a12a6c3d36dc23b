#pragma once

#include "core/random/seeded_random.h"
#include "games/common/rules/poker_card.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// The betting rounds of a hand, in play order.
enum class HoldemStreet { preFlop, flop, turn, river, showdown };

// Heads-up Texas hold'em as a match of hands: both stacks start at 1000 and,
// with the pot, always add up to 2000. The player decides once per street
// (check or call, raise a fixed 50, fold); the computer calls everything and
// never folds. The match is won when the player's stack reaches the target or
// the computer is broke, lost when the player is broke.
class TexasHoldemEngine {
public:
    static constexpr int kStartingChips = 1000;
    static constexpr int kBlind = 50;
    static constexpr int kRaise = 50;

    // The generator is made from `seed` once and runs on from hand to hand.
    TexasHoldemEngine(std::int64_t seed, int targetChips);

    // Level × 100 + 1300.
    static int targetForLevel(int level);

    // The value of exactly five cards.
    static PokerHandScore evaluate5(const std::vector<PokerCard>& cards);
    // The best five-card value among the cards (the 21 subsets of seven);
    // fewer than five cards give (0, [2]).
    static PokerHandScore evaluateBest7(const std::vector<PokerCard>& cards);

    // Both stacks back to 1000, no result, and the first hand dealt.
    void reset();
    // Decides the match when a side is done, else deals a fresh hand from a
    // newly shuffled deck and takes the blinds.
    void dealNextHand();
    // The player's actions; ignored at a showdown and once the match is decided.
    void checkOrCall();
    void raiseBet();
    void fold();

    // Sets a hand in progress exactly (for tests and benchmarks that need a
    // given position); the result flags are cleared.
    void arrangeHand(std::vector<PokerCard> playerHole, std::vector<PokerCard> aiHole, std::vector<PokerCard> board,
                     std::vector<PokerCard> deck, int playerChips, int aiChips, int pot, HoldemStreet street);

    int targetChips() const { return targetChips_; }
    const std::vector<PokerCard>& deck() const { return deck_; }
    const std::vector<PokerCard>& playerHole() const { return playerHole_; }
    const std::vector<PokerCard>& aiHole() const { return aiHole_; }
    const std::vector<PokerCard>& board() const { return board_; }
    int playerChips() const { return playerChips_; }
    int aiChips() const { return aiChips_; }
    int pot() const { return pot_; }
    HoldemStreet street() const { return street_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    bool decided() const { return won_ || lost_; }
    // Both best hands, from a showdown until the next deal.
    const std::optional<PokerHandScore>& playerScore() const { return playerScore_; }
    const std::optional<PokerHandScore>& aiScore() const { return aiScore_; }

private:
    PokerCard takeFromDeck();
    void advanceStreet();
    void showdown();

    SeededRandom random_;
    int targetChips_;
    std::vector<PokerCard> deck_;
    std::vector<PokerCard> playerHole_;
    std::vector<PokerCard> aiHole_;
    std::vector<PokerCard> board_;
    int playerChips_ = kStartingChips;
    int aiChips_ = kStartingChips;
    int pot_ = 0;
    HoldemStreet street_ = HoldemStreet::preFlop;
    bool won_ = false;
    bool lost_ = false;
    std::optional<PokerHandScore> playerScore_;
    std::optional<PokerHandScore> aiScore_;
};

}  // namespace tolvaren
