#pragma once

#include "core/random/seeded_random.h"
#include "games/common/rules/ddz_card.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One deal of tractor for four seats: the player (seat 0) and the computer
// partner (seat 2) against seats 1 and 3. Jokers, the trump suit and the
// level cards are trumps; single cards only; 5s, 10s and kings carry points.
// The computer seats play at once after each card of the player.
class TractorEngine {
public:
    static constexpr int kSeats = 4;
    static constexpr int kHandSize = 13;
    static constexpr int kTricks = 13;
    static constexpr int kTrumpSuit = 99;  // the effective suit of every trump

    TractorEngine(int level, std::uint64_t seed);

    // Draws the trump suit and deals anew; the generator and level rank stay.
    void reset();

    // 2 (the twos) .. 14 (the aces).
    static int levelRankFor(int level);
    static int cardPoints(const DdzCard& card);

    bool isTrump(const DdzCard& card) const;
    int effectiveSuit(const DdzCard& card) const;
    int cardPower(const DdzCard& card, int ledSuit) const;
    QString trumpSuitSymbol() const;

    bool canHumanPlay(const DdzCard& card) const;
    // False for an unknown or unplayable card, out of turn or after the end.
    bool playHumanCard(int cardId);

    int levelRank() const { return levelRank_; }
    int trumpSuit() const { return trumpSuit_; }
    const std::vector<DdzCard>& hand(int seat) const { return hands_[static_cast<std::size_t>(seat)]; }
    const std::array<std::optional<DdzCard>, kSeats>& trick() const { return trick_; }
    const std::vector<DdzCard>& undealt() const { return undealt_; }
    int leader() const { return leader_; }
    int current() const { return current_; }
    int teamPoints() const { return teamPoints_; }
    int opponentPoints() const { return opponentPoints_; }
    int tricksPlayed() const { return tricksPlayed_; }
    bool gameOver() const { return gameOver_; }
    int score() const { return score_; }
    bool teamWon() const { return teamPoints_ >= opponentPoints_; }

    // For tests: hands and a trump suit set by hand, the player to lead.
    void setPosition(int trumpSuit, std::array<std::vector<DdzCard>, kSeats> hands);

private:
    bool isLevelCard(const DdzCard& card) const;
    // Trumps first by descending power, then suits 0..3 by descending rank.
    bool handOrderBefore(const DdzCard& a, const DdzCard& b) const;
    int ledSuit() const;
    std::size_t pickAiCard(int seat);
    void advanceAfterPlay();
    void resolveTrick();

    SeededRandom random_;
    int levelRank_ = 2;
    int trumpSuit_ = 0;
    std::array<std::vector<DdzCard>, kSeats> hands_;
    std::array<std::optional<DdzCard>, kSeats> trick_;
    std::vector<DdzCard> undealt_;
    int leader_ = 0;
    int current_ = 0;
    int teamPoints_ = 0;
    int opponentPoints_ = 0;
    int tricksPlayed_ = 0;
    bool gameOver_ = false;
    int score_ = 0;
};

}  // namespace tolvaren
