#pragma once

#include <QString>

#include <vector>

namespace tolvaren {

// One card of the games played with the standard 52-card deck and poker
// ranks (Texas hold'em, war): rank 2..10 as printed, 11 J, 12 Q, 13 K, 14 A
// (always high, except in the low straight); suit 0 spades, 1 hearts,
// 2 clubs, 3 diamonds.
struct PokerCard {
    int rank = 2;
    int suit = 0;

    PokerCard() = default;
    PokerCard(int cardRank, int cardSuit) : rank(cardRank), suit(cardSuit) {}

    // "2".."10", "J", "Q", "K", "A".
    QString rankLabel() const;
    // ♠ ♥ ♣ ♦ by suit.
    QString suitSymbol() const;
    // Hearts and diamonds are drawn red.
    bool isRed() const { return suit == 1 || suit == 3; }
};

// All 52 cards, suit by suit (0 to 3) and within a suit rank 2 to 14; the
// games shuffle this list once with their own generator.
std::vector<PokerCard> orderedPokerDeck();

// The value of a five-card poker hand: its category (0 high card .. 8
// straight flush) and the ranks that decide within the category, most
// significant first.
class PokerHandScore {
public:
    PokerHandScore() = default;
    PokerHandScore(int category, std::vector<int> tiebreak) : category_(category), tiebreak_(std::move(tiebreak)) {}

    int category() const { return category_; }
    const std::vector<int>& tiebreak() const { return tiebreak_; }

    // Negative when this hand is worse than `other`, 0 when equal, positive
    // when better: the categories first, then the tiebreaks position by
    // position up to the shorter list. Suits never break a tie.
    int compareTo(const PokerHandScore& other) const;

    // The category's display name; anything outside 1..8 is a high card.
    static QString englishName(int category);
    static QString chineseName(int category);
    // The name in the active language (Chinese for a "zh" locale).
    QString name() const;

private:
    int category_ = 0;
    std::vector<int> tiebreak_;
};

}  // namespace tolvaren
