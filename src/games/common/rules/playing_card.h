#pragma once

#include <QString>

namespace tolvaren {

// The four suits of the patience games, in deal order.
enum class CardSuit { spades, hearts, clubs, diamonds };

// "♠", "♥", "♣", "♦".
QString cardSuitSymbol(CardSuit suit);
// Hearts and diamonds.
constexpr bool isRedSuit(CardSuit suit) {
    return suit == CardSuit::hearts || suit == CardSuit::diamonds;
}

// One physical card of a 52-card (or doubled) deck. Suit and rank never
// change; only the side it shows does.
class PlayingCard {
public:
    PlayingCard(CardSuit suit, int rank, bool faceUp = false) : suit_(suit), rank_(rank), faceUp(faceUp) {}

    CardSuit suit() const { return suit_; }
    int rank() const { return rank_; }  // 1 (ace) .. 13 (king)
    bool isRed() const { return isRedSuit(suit_); }
    // "A", "2" .. "10", "J", "Q", "K".
    QString rankLabel() const;

    friend bool operator==(const PlayingCard&, const PlayingCard&) = default;

private:
    CardSuit suit_;
    int rank_;

public:
    bool faceUp;
};

}  // namespace tolvaren
