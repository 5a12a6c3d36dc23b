// Run fast: one round of computer turns (the human plays the hint and both
// computers answer before the call returns), and a whole deal played with
// hints.
#include "games/common/kit/shedding_table.h"
#include "games/run_fast/logic/run_fast_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tolvaren;

// A deal where the human holds the three of spades and leads.
RunFastEngine humanLeads() {
    std::int64_t seed = 1;
    while (RunFastEngine(seed).lastCombo()) {
        ++seed;
    }
    return RunFastEngine(seed);
}

void BM_RunFastComputerRound(benchmark::State& state) {
    const RunFastEngine start = humanLeads();
    const auto lead = ddzIdsOf(*start.findHintForHuman());
    for (auto _ : state) {
        RunFastEngine engine = start;
        benchmark::DoNotOptimize(engine.playHuman(lead));
        benchmark::DoNotOptimize(engine.currentSeat());
    }
}

void BM_RunFastWholeDealWithHints(benchmark::State& state) {
    const RunFastEngine start = humanLeads();
    for (auto _ : state) {
        RunFastEngine engine = start;
        while (!engine.isOver()) {
            const auto hint = engine.findHintForHuman();
            if (hint) {
                engine.playHuman(ddzIdsOf(*hint));
            } else {
                engine.passHuman();
            }
        }
        benchmark::DoNotOptimize(engine.score());
    }
}

BENCHMARK(BM_RunFastComputerRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunFastWholeDealWithHints)->Unit(benchmark::kMicrosecond);

}  // namespace
