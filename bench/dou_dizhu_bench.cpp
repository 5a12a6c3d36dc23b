// The dou dizhu computer players' choice on a 20-card hand: leading, and
// following plays that make it search (a straight, a triple with two) or
// fall back to a bomb.
#include "games/dou_dizhu/logic/dou_dizhu_engine.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

using namespace tolvaren;

// 20 cards: 3 4 5 5 6 7 7 8 9 9 10 J J Q K A A 2 2 2 in mixed suits.
std::vector<DdzCard> twentyCards() {
    const int ranks[] = {3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10, 11, 11, 12, 13, 14, 14, 15, 15, 15};
    std::vector<DdzCard> hand;
    int id = 0;
    for (const int rank : ranks) {
        hand.emplace_back(id, rank, id % 4);
        ++id;
    }
    sortNatural(hand);
    return hand;
}

std::optional<DdzCombo> tableOf(std::vector<DdzCard> cards) {
    return DouDizhuEngine::evaluateCombo(cards);
}

void run(benchmark::State& state, const std::optional<DdzCombo>& table) {
    const auto hand = twentyCards();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DouDizhuEngine::findLegalPlay(hand, table));
    }
}

void BM_DouDizhuFindLegalPlay_Lead(benchmark::State& state) {
    run(state, std::nullopt);
}
void BM_DouDizhuFindLegalPlay_Straight(benchmark::State& state) {
    run(state, tableOf({{100, 3, 0}, {101, 4, 0}, {102, 5, 0}, {103, 6, 0}, {104, 7, 0}, {105, 8, 0}}));
}
void BM_DouDizhuFindLegalPlay_TripleTwo(benchmark::State& state) {
    run(state, tableOf({{100, 13, 0}, {101, 13, 1}, {102, 13, 2}, {103, 3, 0}, {104, 3, 1}}));
}
void BM_DouDizhuFindLegalPlay_DoubleStraightNone(benchmark::State& state) {
    run(state, tableOf({{100, 10, 0}, {101, 10, 1}, {102, 11, 0}, {103, 11, 1}, {104, 12, 0}, {105, 12, 1}}));
}

BENCHMARK(BM_DouDizhuFindLegalPlay_Lead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DouDizhuFindLegalPlay_Straight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DouDizhuFindLegalPlay_TripleTwo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DouDizhuFindLegalPlay_DoubleStraightNone)->Unit(benchmark::kMicrosecond);

}  // namespace
