#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

namespace tolvaren {

// The rule set of a card table.
enum class CardTableMode { blackjack21, rankMatchClear };

// The settings of one card table variant. Colours are 0xAARRGGBB.
struct CardTableConfig {
    CardTableMode mode = CardTableMode::blackjack21;
    int targetScore = 600;  // blackjack only; scaled by the level
    std::uint32_t tableColor = 0xFF064E3B;
    std::uint32_t accentColor = 0xFF15803D;  // the Hit and Draw buttons
};

// One card: rank 1 (ace) .. 13 (king), suit 0 spades, 1 hearts, 2 diamonds, 3 clubs.
struct PlayingCardItem {
    int rank = 1;
    int suit = 0;

    // "A", "2" .. "10", "J", "Q", "K".
    QString rankLabel() const;
    friend bool operator==(const PlayingCardItem&, const PlayingCardItem&) = default;
};

// One 52-card deck played alone in one of two rule sets:
// - twenty-one: hit or stand against a dealer who draws below 17; a hand won
//   (ties included) scores 150; the target within 7 hands wins, a bust from
//   the 6th hand on or a 7th hand short of the target loses;
// - rank match: 18 open cards, one open card beside a stock of 33; a table
//   card within one rank of the open card (an ace and a king meet) is taken
//   for 50 and opens; clearing the table adds 300 and wins, asking the empty
//   stock for a card loses.
// The shuffles (from the back) are the only draws of the generator.
class CardTableEngine {
public:
    static constexpr int kTableauSlots = 18;
    static constexpr int kHandPoints = 150;
    static constexpr int kTakePoints = 50;
    static constexpr int kClearBonus = 300;
    static constexpr int kMaxHands = 7;

    CardTableEngine(CardTableConfig config, std::uint64_t seed);

    // A new game from the same generator.
    void reset();

    static int handTotal(const std::vector<PlayingCardItem>& hand);

    // Twenty-one; nothing happens in the other mode or after the end.
    void hit();
    void stand();
    // Rank match; false (and nothing changes) in the other mode or after the end.
    bool drawStock();
    bool tapTableau(int slot);

    const CardTableConfig& config() const { return config_; }
    const std::vector<PlayingCardItem>& deck() const { return deck_; }
    const std::vector<PlayingCardItem>& playerHand() const { return playerHand_; }
    const std::vector<PlayingCardItem>& dealerHand() const { return dealerHand_; }
    const std::vector<std::optional<PlayingCardItem>>& tableau() const { return tableau_; }
    const std::optional<PlayingCardItem>& wasteTop() const { return wasteTop_; }
    int score() const { return score_; }
    int handsPlayed() const { return handsPlayed_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Test hooks: lay out a position (top card last in `deck`).
    void setDeckForTest(std::vector<PlayingCardItem> deck) { deck_ = std::move(deck); }
    void setHandsForTest(std::vector<PlayingCardItem> player, std::vector<PlayingCardItem> dealer) {
        playerHand_ = std::move(player);
        dealerHand_ = std::move(dealer);
    }
    void setTableauForTest(std::vector<std::optional<PlayingCardItem>> tableau, std::optional<PlayingCardItem> waste) {
        tableau_ = std::move(tableau);
        wasteTop_ = waste;
    }
    void setProgressForTest(int score, int handsPlayed) {
        score_ = score;
        handsPlayed_ = handsPlayed;
    }

private:
    void buildDeck();
    void dealBlackjackRound();
    void dealTableau();
    PlayingCardItem takeTop();
    bool playing(CardTableMode mode) const { return config_.mode == mode && !won_ && !lost_; }

    CardTableConfig config_;
    SeededRandom random_;
    std::vector<PlayingCardItem> deck_;
    std::vector<PlayingCardItem> playerHand_;
    std::vector<PlayingCardItem> dealerHand_;
    std::vector<std::optional<PlayingCardItem>> tableau_;
    std::optional<PlayingCardItem> wasteTop_;
    int score_ = 0;
    int handsPlayed_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
