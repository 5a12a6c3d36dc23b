// Spider solitaire: one automatic move of a twelve-card run (queen of hearts
// down to the ace) between two spade kings, so every call moves the run and
// checks the target for a completed run; and the fresh expert deal.
#include "games/spider_solitaire/logic/spider_solitaire_engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using tolvaren::CardSuit;
using tolvaren::GameDifficulty;
using tolvaren::PlayingCard;
using tolvaren::SpiderSolitaireEngine;

SpiderSolitaireEngine runBetweenKings() {
    SpiderSolitaireEngine engine(GameDifficulty::hard, 20261216);
    SpiderSolitaireEngine::Layout layout;
    layout.tableau[0].emplace_back(CardSuit::spades, 13, true);
    layout.tableau[1].emplace_back(CardSuit::spades, 13, true);
    for (int rank = 12; rank >= 1; --rank) layout.tableau[1].emplace_back(CardSuit::hearts, rank, true);
    // Every other card of the two-suit deck: face down in the stock, and one
    // face-up low card on each of columns 2..9 so that no column is empty.
    int left[2][14] = {};
    for (int s = 0; s < 2; ++s) {
        for (int r = 1; r <= 13; ++r) left[s][r] = 4;
    }
    left[0][13] -= 2;
    for (int r = 1; r <= 12; ++r) --left[1][r];
    for (int column = 2; column < 10; ++column) {
        const int suit = column % 2;
        const int rank = 2 + (column - 2) / 2;
        layout.tableau[static_cast<std::size_t>(column)].emplace_back(suit ? CardSuit::hearts : CardSuit::spades, rank,
                                                                      true);
        --left[suit][rank];
    }
    for (int s = 0; s < 2; ++s) {
        for (int r = 1; r <= 13; ++r) {
            for (int i = 0; i < left[s][r]; ++i) {
                layout.stock.emplace_back(s ? CardSuit::hearts : CardSuit::spades, r, false);
            }
        }
    }
    if (!engine.setLayout(layout)) {
        std::abort();
    }
    return engine;
}

void BM_SpiderSolitaireAutoMove_TwelveCardRun(benchmark::State& state) {
    SpiderSolitaireEngine engine = runBetweenKings();
    int from = 1;
    for (auto _ : state) {
        const bool moved = engine.tryAutoMove(from, 1);
        benchmark::DoNotOptimize(moved);
        from = 1 - from;
    }
    if (engine.tableau()[0].size() + engine.tableau()[1].size() != 14) {
        state.SkipWithError("the run did not move");
    }
}

void BM_SpiderSolitaireDeal_Expert(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        SpiderSolitaireEngine engine(GameDifficulty::expert, seed++);
        benchmark::DoNotOptimize(engine.stock().data());
    }
}

BENCHMARK(BM_SpiderSolitaireAutoMove_TwelveCardRun)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SpiderSolitaireDeal_Expert)->Unit(benchmark::kMicrosecond);

}  // namespace
