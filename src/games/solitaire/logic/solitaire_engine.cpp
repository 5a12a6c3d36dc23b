/*
 * Runs one Klondike game held entirely in a Layout value. deal fills the seven columns and the
 * stock, drawFromStock cycles cards between stock and waste, and the two tryAutoMove methods find
 * the first legal target for a tapped card through canMoveToFoundation and canMoveToTableau. Each
 * successful move adds its points to the layout's score and turns up a newly bared column top,
 * which scores as well. setLayout replaces the whole game only after checking that play could
 * reach the layout. The random source is seeded once at construction and used here only by the
 * deal.
 */
#include "games/solitaire/logic/solitaire_engine.h"

#include <set>
#include <utility>

namespace tolvaren {
namespace {

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    // A negative seed keeps its bit pattern as unsigned, so every seed value still fixes a
    // sequence.
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

bool validIndex(int index, std::size_t size) {
    // The sign check comes first, so a negative index cannot wrap to a huge unsigned value and
    // pass the bound.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

SolitaireEngine::SolitaireEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(makeRandom(seed)) {
    deal();
}

int SolitaireEngine::cardsPerDraw() const {
    return difficulty_ == GameDifficulty::hard || difficulty_ == GameDifficulty::expert ? 3 : 1;
}

void SolitaireEngine::deal() {
    CardPile deck;
    deck.reserve(kDeckSize);
    // Builds all 52 cards face down, ranks 1 (ace) to 13 in each suit.
    for (CardSuit suit : {CardSuit::spades, CardSuit::hearts, CardSuit::clubs, CardSuit::diamonds}) {
        for (int rank = 1; rank <= 13; ++rank) {
            deck.emplace_back(suit, rank, false);
        }
    }
    random_.shuffle(deck);
    // Cards come off the back of the shuffled deck: column c gets c+1 cards with only the last
    // face up, so 1+2+…+7 = 28 cards go out and the other 24 become the stock.
    for (int column = 0; column < kColumns; ++column) {
        for (int j = 0; j <= column; ++j) {
            PlayingCard card = deck.back();
            deck.pop_back();
            card.faceUp = j == column;
            layout_.tableau[static_cast<std::size_t>(column)].push_back(card);
        }
    }
    layout_.stock = std::move(deck);
}

void SolitaireEngine::drawFromStock() {
    CardPile& stock = layout_.stock;
    CardPile& waste = layout_.waste;
    if (!stock.empty()) {
        // The loop also stops when the stock runs out, so a three-card draw with two cards left
        // moves both.
        for (int i = 0; i < cardsPerDraw() && !stock.empty(); ++i) {
            PlayingCard card = stock.back();
            stock.pop_back();
            card.faceUp = true;
            waste.push_back(card);
        }
        return;
    }
    // Popping from the back reverses the order, so the first card drawn lies on top of the stock
    // again; all cards turn face down, and the score is untouched.
    while (!waste.empty()) {
        PlayingCard card = waste.back();
        waste.pop_back();
        card.faceUp = false;
        stock.push_back(card);
    }
}

bool SolitaireEngine::canMoveToFoundation(const PlayingCard& card, int pile) const {
    if (!validIndex(pile, kFoundations)) {
        return false;
    }
    const CardPile& foundation = layout_.foundations[static_cast<std::size_t>(pile)];
    if (foundation.empty()) {
        // Only an ace opens an empty foundation; after that the same suit one rank higher, such as
        // the 4 of hearts on the 3 of hearts.
        return card.rank() == 1;
    }
    const PlayingCard& top = foundation.back();
    return card.suit() == top.suit() && card.rank() == top.rank() + 1;
}

bool SolitaireEngine::canMoveToTableau(const PlayingCard& card, int column) const {
    if (!validIndex(column, kColumns)) {
        return false;
    }
    const CardPile& target = layout_.tableau[static_cast<std::size_t>(column)];
    if (target.empty()) {
        // An empty column takes only a king; otherwise the card must be one rank lower and of the
        // other colour than a face-up top, such as a black 6 on a red 7.
        return card.rank() == 13;
    }
    const PlayingCard& top = target.back();
    return top.faceUp && top.isRed() != card.isRed() && top.rank() == card.rank() + 1;
}

bool SolitaireEngine::tryAutoMoveWaste() {
    CardPile& waste = layout_.waste;
    if (waste.empty()) {
        return false;
    }
    const PlayingCard card = waste.back();
    // Foundations are tried before columns, each from index 0 upward, so the first fitting place
    // wins.
    for (int pile = 0; pile < kFoundations; ++pile) {
        if (canMoveToFoundation(card, pile)) {
            waste.pop_back();
            layout_.foundations[static_cast<std::size_t>(pile)].push_back(card);
            layout_.score += kWasteToFoundation;
            return true;
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        if (canMoveToTableau(card, column)) {
            waste.pop_back();
            layout_.tableau[static_cast<std::size_t>(column)].push_back(card);
            layout_.score += kWasteToColumn;
            return true;
        }
    }
    return false;
}

bool SolitaireEngine::tryAutoMoveTableau(int column, int index) {
    if (!validIndex(column, kColumns)) {
        return false;
    }
    CardPile& source = layout_.tableau[static_cast<std::size_t>(column)];
    // A face-down card, or an index past the column's end, cannot be moved.
    if (!validIndex(index, source.size()) || !source[static_cast<std::size_t>(index)].faceUp) {
        return false;
    }
    const auto first = source.begin() + index;
    const PlayingCard lead = *first;
    // Only a column's last card may go to a foundation; a longer run goes straight to the column
    // search.
    if (first + 1 == source.end()) {
        for (int pile = 0; pile < kFoundations; ++pile) {
            if (canMoveToFoundation(lead, pile)) {
                source.pop_back();
                layout_.foundations[static_cast<std::size_t>(pile)].push_back(lead);
                layout_.score += kColumnToFoundation;
                flipTopIfNeeded(column);
                return true;
            }
        }
    }
    for (int target = 0; target < kColumns; ++target) {
        if (target != column && canMoveToTableau(lead, target)) {
            CardPile& destination = layout_.tableau[static_cast<std::size_t>(target)];
            // Source and destination are different columns, so inserting into the destination
            // leaves the source iterator valid for the erase that follows.
            destination.insert(destination.end(), first, source.end());
            source.erase(first, source.end());
            // A run that could go straight back (it lay on a card that takes
            // it, or it is a king that left an empty column) scores nothing:
            // shuttling it between two such places must not pile up points.
            if (!canMoveToTableau(lead, column)) {
                layout_.score += kRunToColumn;
            }
            // Points for the move are added first, then those for turning up the newly bared card.
            flipTopIfNeeded(column);
            return true;
        }
    }
    return false;
}

void SolitaireEngine::flipTopIfNeeded(int column) {
    CardPile& pile = layout_.tableau[static_cast<std::size_t>(column)];
    // Only a face-down top is turned, so calling this after any move is harmless.
    if (!pile.empty() && !pile.back().faceUp) {
        pile.back().faceUp = true;
        layout_.score += kTurnUp;
    }
}

bool SolitaireEngine::isWon() const {
    for (const CardPile& foundation : layout_.foundations) {
        // Four foundations of 13 cards each win; setLayout and the move rules keep every
        // foundation one suit from ace to king.
        if (foundation.size() != 13) {
            return false;
        }
    }
    return true;
}

bool SolitaireEngine::setLayout(Layout layout) {
    if (layout.score < 0) {
        return false;
    }
    std::set<std::pair<int, int>> seen;
    // faceUp set to nullopt accepts either face; otherwise each card must match it, have rank 1 to
    // 13 and not repeat a suit-rank pair already seen.
    const auto take = [&seen](const CardPile& pile, std::optional<bool> faceUp) {
        for (const PlayingCard& card : pile) {
            if (card.rank() < 1 || card.rank() > 13 || (faceUp && card.faceUp != *faceUp) ||
                !seen.insert({static_cast<int>(card.suit()), card.rank()}).second) {
                return false;
            }
        }
        return true;
    };
    if (!take(layout.stock, false) || !take(layout.waste, true)) {
        return false;
    }
    for (const CardPile& foundation : layout.foundations) {
        if (!take(foundation, true)) {
            return false;
        }
        for (std::size_t i = 0; i < foundation.size(); ++i) {
            // A foundation reads ace, 2, 3 and on in one suit: position i must hold rank i+1 of
            // the first card's suit.
            if (foundation[i].rank() != static_cast<int>(i) + 1 || foundation[i].suit() != foundation[0].suit()) {
                return false;
            }
        }
    }
    for (const CardPile& column : layout.tableau) {
        // Columns may mix face states but must end face up; an empty column passes.
        if (!take(column, std::nullopt) || (!column.empty() && !column.back().faceUp)) {
            return false;
        }
    }
    // With every repeat already refused, exactly 52 distinct suit-rank pairs must appear across
    // all piles.
    if (seen.size() != kDeckSize) {
        return false;
    }
    // The layout is taken only after every check passes, so a refused one leaves the running game
    // untouched.
    layout_ = std::move(layout);
    return true;
}

}  // namespace tolvaren
