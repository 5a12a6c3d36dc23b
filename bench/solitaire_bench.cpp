// Klondike: one automatic move of a tapped card (a lone king going between
// two empty columns, so every call moves) and a refused waste move that
// tries every foundation and column.
#include "games/solitaire/logic/solitaire_engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using tolvaren::CardPile;
using tolvaren::CardSuit;
using tolvaren::GameDifficulty;
using tolvaren::PlayingCard;
using tolvaren::SolitaireEngine;

// Column 0 holds the king of spades alone, columns 1 and 2 are empty, the
// rest of the deal as dealt; the stock and waste take the remaining cards.
SolitaireEngine kingBetweenEmptyColumns() {
    SolitaireEngine engine(GameDifficulty::normal, 20261216);
    SolitaireEngine::Layout layout = engine.layout();
    CardPile loose;
    for (int column : {0, 1, 2}) {
        for (PlayingCard card : layout.tableau[static_cast<std::size_t>(column)]) {
            loose.push_back(card);
        }
        layout.tableau[static_cast<std::size_t>(column)].clear();
    }
    for (PlayingCard& card : layout.stock) loose.push_back(card);
    layout.stock.clear();
    for (int column = 3; column < 7; ++column) {
        auto& pile = layout.tableau[static_cast<std::size_t>(column)];
        for (auto it = pile.begin(); it != pile.end(); ++it) {
            if (it->suit() == CardSuit::spades && it->rank() == 13) {
                loose.push_back(*it);
                pile.erase(it);
                break;
            }
        }
        if (!pile.empty()) pile.back().faceUp = true;
    }
    for (PlayingCard card : loose) {
        if (card.suit() == CardSuit::spades && card.rank() == 13) {
            card.faceUp = true;
            layout.tableau[0].push_back(card);
        } else {
            card.faceUp = true;
            layout.waste.push_back(card);
        }
    }
    if (!engine.setLayout(layout)) {
        std::abort();
    }
    return engine;
}

void BM_SolitaireAutoMoveTableau_LoneKing(benchmark::State& state) {
    SolitaireEngine engine = kingBetweenEmptyColumns();
    int column = 0;
    for (auto _ : state) {
        const bool moved = engine.tryAutoMoveTableau(column, 0);
        benchmark::DoNotOptimize(moved);
        column = column == 0 ? 1 : 0;
    }
    if (engine.tableau()[0].size() + engine.tableau()[1].size() != 1) {
        state.SkipWithError("the king did not move");
    }
}

void BM_SolitaireAutoMoveWaste_Refused(benchmark::State& state) {
    SolitaireEngine engine(GameDifficulty::normal, 20261216);
    // Draw until the waste's top fits nowhere.
    while (!engine.stock().empty()) {
        engine.drawFromStock();
        const PlayingCard& top = engine.waste().back();
        bool fits = top.rank() == 1 || top.rank() == 13;
        for (int column = 0; column < SolitaireEngine::kColumns; ++column) {
            fits = fits || engine.canMoveToTableau(top, column);
        }
        if (!fits) break;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.tryAutoMoveWaste());
    }
}

BENCHMARK(BM_SolitaireAutoMoveTableau_LoneKing)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SolitaireAutoMoveWaste_Refused)->Unit(benchmark::kNanosecond);

}  // namespace
