/*
 * Applies the rules of spider solitaire to a single Layout: the constructor deals, and the move,
 * deal and setLayout calls change that layout in place. After each move or dealt row, the affected
 * columns are checked for a finished King-to-Ace run, which is removed and scored. setLayout
 * checks a proposed layout against this game's deck before adopting it.
 */
#include "games/spider_solitaire/logic/spider_solitaire_engine.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tolvaren {
namespace {

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

SpiderSolitaireEngine::SpiderSolitaireEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(makeRandom(seed)) {
    deal();
}

std::vector<CardSuit> SpiderSolitaireEngine::suits() const {
    switch (difficulty_) {
        case GameDifficulty::easy:
        case GameDifficulty::normal: return {CardSuit::spades};
        case GameDifficulty::hard: return {CardSuit::spades, CardSuit::hearts};
        case GameDifficulty::expert: return {CardSuit::spades, CardSuit::hearts, CardSuit::clubs, CardSuit::diamonds};
    }
    return {CardSuit::spades};
}

// copies = 8 / suit count always makes 104 cards: 8 × 13 with one suit, 4 × 2 × 13 with two, 2 × 4
// × 13 with four.
void SpiderSolitaireEngine::deal() {
    const std::vector<CardSuit> deckSuits = suits();
    const int copies = 8 / static_cast<int>(deckSuits.size());
    Pile deck;
    deck.reserve(kDeckSize);
    for (int copy = 0; copy < copies; ++copy) {
        for (CardSuit suit : deckSuits) {
            for (int rank = 1; rank <= 13; ++rank) {
                deck.emplace_back(suit, rank, false);
            }
        }
    }
    random_.shuffle(deck);
    // Columns 0–3 take six cards and 4–9 take five, 54 in all, which leaves 50 for the stock.
    // Cards come off the back of the shuffled deck, and only the last card laid in each column is
    // face up.
    for (int column = 0; column < kColumns; ++column) {
        const int count = column < 4 ? 6 : 5;
        Pile& pile = layout_.tableau[static_cast<std::size_t>(column)];
        for (int i = 0; i < count; ++i) {
            PlayingCard card = deck.back();
            deck.pop_back();
            card.faceUp = i == count - 1;
            pile.push_back(card);
        }
    }
    layout_.stock = std::move(deck);
}

// An out-of-range column or index gives false rather than an error.
bool SpiderSolitaireEngine::isMovableRun(int column, int index) const {
    if (column < 0 || column >= kColumns) {
        return false;
    }
    const Pile& pile = layout_.tableau[static_cast<std::size_t>(column)];
    if (index < 0 || static_cast<std::size_t>(index) >= pile.size()) {
        return false;
    }
    if (!pile[static_cast<std::size_t>(index)].faceUp) {
        return false;
    }
    // Each card above the first must match the card under it in suit and be exactly one rank
    // lower.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < pile.size(); ++i) {
        if (pile[i].suit() != pile[i - 1].suit() || pile[i].rank() != pile[i - 1].rank() - 1) {
            return false;
        }
    }
    return true;
}

bool SpiderSolitaireEngine::tryAutoMove(int column, int index) {
    if (!isMovableRun(column, index)) {
        return false;
    }
    Pile& source = layout_.tableau[static_cast<std::size_t>(column)];
    const PlayingCard lead = source[static_cast<std::size_t>(index)];
    const int wanted = lead.rank() + 1;
    const auto topFits = [&](int target, bool sameSuit) {
        const Pile& pile = layout_.tableau[static_cast<std::size_t>(target)];
        return !pile.empty() && pile.back().faceUp && pile.back().rank() == wanted &&
               (!sameSuit || pile.back().suit() == lead.suit());
    };
    int chosen = -1;
    // Three passes in priority order: a same-suit card one rank higher, then any card one rank
    // higher, then an empty column. Within a pass, the lowest column index other than the source
    // wins. Moving 7♠ with an 8♥ on column 2 and an 8♠ on column 5 picks column 5 in the first
    // pass.
    for (int rule = 0; rule < 3 && chosen < 0; ++rule) {
        for (int target = 0; target < kColumns; ++target) {
            if (target == column) {
                continue;
            }
            const bool fits = rule == 0   ? topFits(target, true)
                              : rule == 1 ? topFits(target, false)
                                          : layout_.tableau[static_cast<std::size_t>(target)].empty();
            if (fits) {
                chosen = target;
                break;
            }
        }
    }
    if (chosen < 0) {
        return false;
    }
    // The run keeps its order on the destination. A face-down card left on top of the source is
    // turned up and scores 10.
    Pile& destination = layout_.tableau[static_cast<std::size_t>(chosen)];
    const auto first = source.begin() + index;
    destination.insert(destination.end(), first, source.end());
    source.erase(first, source.end());
    if (!source.empty() && !source.back().faceUp) {
        source.back().faceUp = true;
        layout_.score += kTurnUp;
    }
    // Only the destination can have gained a run here, so only it is checked.
    checkCompletedRun(chosen);
    return true;
}

// Looks only at the top 13 cards: they must be face up, share the suit of the first of them, and
// run from 13 down to 1. A removed run scores 200, and a card it uncovers is turned up without the
// 10 points a move gives.
void SpiderSolitaireEngine::checkCompletedRun(int column) {
    Pile& pile = layout_.tableau[static_cast<std::size_t>(column)];
    if (pile.size() < 13) {
        return;
    }
    const std::size_t start = pile.size() - 13;
    const PlayingCard& king = pile[start];
    for (std::size_t i = 0; i < 13; ++i) {
        const PlayingCard& card = pile[start + i];
        if (!card.faceUp || card.suit() != king.suit() || card.rank() != 13 - static_cast<int>(i)) {
            return;
        }
    }
    pile.erase(pile.begin() + static_cast<std::ptrdiff_t>(start), pile.end());
    ++layout_.completedRuns;
    layout_.score += kRunCompleted;
    if (!pile.empty() && !pile.back().faceUp) {
        pile.back().faceUp = true;
    }
}

// Refused with fewer than ten cards, so a stock of 50 gives exactly five deals. Each dealt card
// triggers a run check on its column.
bool SpiderSolitaireEngine::dealRowFromStock() {
    if (layout_.stock.size() < static_cast<std::size_t>(kColumns)) {
        return false;
    }
    for (int column = 0; column < kColumns; ++column) {
        PlayingCard card = layout_.stock.back();
        layout_.stock.pop_back();
        card.faceUp = true;
        layout_.tableau[static_cast<std::size_t>(column)].push_back(card);
        checkCompletedRun(column);
    }
    return true;
}

// Every check runs on the by-value copy, which is adopted only if all of them pass, so a refused
// layout leaves the game untouched.
bool SpiderSolitaireEngine::setLayout(Layout layout) {
    if (layout.score < 0 || layout.completedRuns < 0 || layout.completedRuns > kRunsToWin) {
        return false;
    }
    const std::vector<CardSuit> deckSuits = suits();
    const int copies = 8 / static_cast<int>(deckSuits.size());
    std::map<std::pair<int, int>, int> counts;
    std::size_t total = 0;
    // Counts each (suit, rank) pair across the stock and the tableau. A rank outside 1..13, a suit
    // not in this deck, a face-up stock card, or a pair seen more often than the deck's copies
    // makes the lambda return false.
    const auto take = [&](const Pile& pile, bool stock) {
        for (const PlayingCard& card : pile) {
            if (card.rank() < 1 || card.rank() > 13 ||
                std::find(deckSuits.begin(), deckSuits.end(), card.suit()) == deckSuits.end() ||
                (stock && card.faceUp) || ++counts[{static_cast<int>(card.suit()), card.rank()}] > copies) {
                return false;
            }
            ++total;
        }
        return true;
    };
    if (!take(layout.stock, true)) {
        return false;
    }
    for (const Pile& pile : layout.tableau) {
        if (!take(pile, false) || (!pile.empty() && !pile.back().faceUp)) {
            return false;
        }
    }
    // Cards in play plus 13 for each removed run must make 104. With two runs removed, exactly 78
    // cards must remain across the tableau and the stock.
    if (total + 13 * static_cast<std::size_t>(layout.completedRuns) != kDeckSize) {
        return false;
    }
    layout_ = std::move(layout);
    return true;
}

}  // namespace tolvaren
