#pragma once

// Spider layouts for tests: cards written as in the Klondike tests ("QS",
// "10H", "5C*" face down); every card a layout leaves out goes face down to
// the bottom of the stock, below the cards it names.

#include "../solitaire/solitaire_layout_fixture.h"
#include "games/spider_solitaire/logic/spider_solitaire_engine.h"

#include <map>

namespace tolvaren::testing {

using SpiderPile = SpiderSolitaireEngine::Pile;

// `from` down to `to` of one suit, face up.
inline SpiderPile run(CardSuit suit, int from, int to) {
    SpiderPile cards;
    for (int rank = from; rank >= to; --rank) {
        cards.emplace_back(suit, rank, true);
    }
    return cards;
}

inline SpiderSolitaireEngine::Layout completedSpider(SpiderSolitaireEngine::Layout layout, GameDifficulty difficulty) {
    const SpiderSolitaireEngine probe(difficulty, 1);
    const std::vector<CardSuit> suits = probe.suits();
    const int copies = 8 / static_cast<int>(suits.size());
    std::map<std::pair<int, int>, int> left;
    for (CardSuit suit : suits) {
        for (int rank = 1; rank <= 13; ++rank) {
            left[{static_cast<int>(suit), rank}] = copies;
        }
    }
    const auto take = [&left](const SpiderPile& cards) {
        for (const PlayingCard& c : cards) {
            --left[{static_cast<int>(c.suit()), c.rank()}];
        }
    };
    take(layout.stock);
    for (const SpiderPile& p : layout.tableau) take(p);
    // Each removed run takes one of every rank of the first suit.
    for (int r = 0; r < layout.completedRuns; ++r) {
        const CardSuit suit = suits[static_cast<std::size_t>(r) % suits.size()];
        for (int rank = 1; rank <= 13; ++rank) --left[{static_cast<int>(suit), rank}];
    }
    SpiderPile rest;
    for (const auto& [key, count] : left) {
        for (int i = 0; i < count; ++i) rest.emplace_back(static_cast<CardSuit>(key.first), key.second, false);
    }
    layout.stock.insert(layout.stock.begin(), rest.begin(), rest.end());
    return layout;
}

// Seven runs gone; column 0 holds the spade king down to the two, column 1
// the last ace, nothing else is left.
inline SpiderSolitaireEngine::Layout nearlyWonSpider() {
    SpiderSolitaireEngine::Layout layout;
    layout.completedRuns = 7;
    layout.score = 7 * 200;
    layout.tableau[0] = run(CardSuit::spades, 13, 2);
    layout.tableau[1] = run(CardSuit::spades, 1, 1);
    return layout;
}

}  // namespace tolvaren::testing
