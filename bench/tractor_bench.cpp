// A full tractor trick: the player's lead, the three computer seats' cards
// and the trick's resolution, on a dealt hand (each iteration copies the
// dealt engine first: four hands of 13 cards).
#include "games/tractor/logic/tractor_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, int cardIndex) {
    const TractorEngine prepared(5, 20261216);
    const int id = prepared.hand(0)[static_cast<std::size_t>(cardIndex)].id;
    for (auto _ : state) {
        TractorEngine engine = prepared;
        benchmark::DoNotOptimize(engine.playHumanCard(id));
        benchmark::DoNotOptimize(engine.tricksPlayed());
    }
}

// A trump lead (the hand's first card) and a side-suit lead (its last).
void BM_TractorTrick_TrumpLead(benchmark::State& state) { run(state, 0); }
void BM_TractorTrick_SideLead(benchmark::State& state) { run(state, 12); }

BENCHMARK(BM_TractorTrick_TrumpLead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TractorTrick_SideLead)->Unit(benchmark::kMicrosecond);

}  // namespace
