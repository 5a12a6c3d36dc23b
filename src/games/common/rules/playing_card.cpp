/*
 * Text labels for standard playing cards: suit symbols, and rank labels where 1 is the ace and 11
 * to 13 are the face cards.
 */
#include "games/common/rules/playing_card.h"

namespace tolvaren {

QString cardSuitSymbol(CardSuit suit) {
    switch (suit) {
        case CardSuit::spades: return QStringLiteral("♠");
        case CardSuit::hearts: return QStringLiteral("♥");
        case CardSuit::clubs: return QStringLiteral("♣");
        case CardSuit::diamonds: return QStringLiteral("♦");
    }
    // Reached only for a value outside the four enumerators, which gives an empty string.
    return {};
}

QString PlayingCard::rankLabel() const {
    switch (rank_) {
        case 1: return QStringLiteral("A");
        case 11: return QStringLiteral("J");
        case 12: return QStringLiteral("Q");
        case 13: return QStringLiteral("K");
        default: return QString::number(rank_);
    }
}

}  // namespace tolvaren
