#pragma once

// Klondike layouts for tests: cards written as "10H", "KS", "AD" (rank, then
// the suit's letter), a trailing "*" for a face-down card; every card not
// placed goes face down to the bottom of the stock.

#include "games/solitaire/logic/solitaire_engine.h"

#include <QString>
#include <QStringList>

#include <set>
#include <utility>

namespace tolvaren::testing {

inline PlayingCard card(const QString& text) {
    QString t = text;
    const bool faceDown = t.endsWith(QLatin1Char('*'));
    if (faceDown) {
        t.chop(1);
    }
    const QChar letter = t.back();
    t.chop(1);
    const CardSuit suit = letter == QLatin1Char('S')   ? CardSuit::spades
                          : letter == QLatin1Char('H') ? CardSuit::hearts
                          : letter == QLatin1Char('C') ? CardSuit::clubs
                                                       : CardSuit::diamonds;
    const int rank = t == QLatin1String("A")   ? 1
                     : t == QLatin1String("J") ? 11
                     : t == QLatin1String("Q") ? 12
                     : t == QLatin1String("K") ? 13
                                               : t.toInt();
    return PlayingCard(suit, rank, !faceDown);
}

inline CardPile pile(const QStringList& texts, bool faceUp = true) {
    CardPile cards;
    for (const QString& text : texts) {
        PlayingCard c = card(text);
        c.faceUp = c.faceUp && faceUp;
        cards.push_back(c);
    }
    return cards;
}

// Ace up to `top` of one suit, face up.
inline CardPile foundationUpTo(CardSuit suit, int top) {
    CardPile cards;
    for (int rank = 1; rank <= top; ++rank) {
        cards.emplace_back(suit, rank, true);
    }
    return cards;
}

// Puts every card that the layout does not hold face down under its stock.
inline SolitaireEngine::Layout completed(SolitaireEngine::Layout layout) {
    std::set<std::pair<int, int>> used;
    const auto mark = [&used](const CardPile& cards) {
        for (const PlayingCard& c : cards) {
            used.insert({static_cast<int>(c.suit()), c.rank()});
        }
    };
    mark(layout.stock);
    mark(layout.waste);
    for (const CardPile& p : layout.foundations) mark(p);
    for (const CardPile& p : layout.tableau) mark(p);
    CardPile rest;
    for (CardSuit suit : {CardSuit::spades, CardSuit::hearts, CardSuit::clubs, CardSuit::diamonds}) {
        for (int rank = 1; rank <= 13; ++rank) {
            if (used.count({static_cast<int>(suit), rank}) == 0) {
                rest.emplace_back(suit, rank, false);
            }
        }
    }
    layout.stock.insert(layout.stock.begin(), rest.begin(), rest.end());
    return layout;
}

// All foundations full but diamonds, which stop at the jack; the queen of
// diamonds on the waste and the king alone in column 3.
inline SolitaireEngine::Layout nearlyWon() {
    SolitaireEngine::Layout layout;
    layout.foundations = {foundationUpTo(CardSuit::spades, 13), foundationUpTo(CardSuit::hearts, 13),
                          foundationUpTo(CardSuit::clubs, 13), foundationUpTo(CardSuit::diamonds, 11)};
    layout.waste = pile({QStringLiteral("QD")});
    layout.tableau[3] = pile({QStringLiteral("KD")});
    return layout;
}

}  // namespace tolvaren::testing
