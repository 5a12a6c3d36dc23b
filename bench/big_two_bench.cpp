// Big two: one round of computer turns (the human plays the hint and the
// three computers answer before the call returns), and a whole deal played
// with hints.
#include "games/big_two/logic/big_two_engine.h"
#include "games/common/kit/shedding_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tolvaren;

// A deal where the human holds the three of diamonds and leads.
BigTwoEngine humanLeads() {
    std::int64_t seed = 1;
    while (!BigTwoEngine(seed).lastPlay().empty()) {
        ++seed;
    }
    return BigTwoEngine(seed);
}

void BM_BigTwoComputerRound(benchmark::State& state) {
    const BigTwoEngine start = humanLeads();
    const auto lead = ddzIdsOf(*start.findHintForHuman());
    for (auto _ : state) {
        BigTwoEngine engine = start;
        benchmark::DoNotOptimize(engine.playHuman(lead));
        benchmark::DoNotOptimize(engine.currentSeat());
    }
}

void BM_BigTwoWholeDealWithHints(benchmark::State& state) {
    const BigTwoEngine start = humanLeads();
    for (auto _ : state) {
        BigTwoEngine engine = start;
        while (!engine.isOver()) {
            const auto hint = engine.findHintForHuman();
            if (hint && engine.canBeat(*hint)) {
                engine.playHuman(ddzIdsOf(*hint));
            } else {
                engine.passHuman();
            }
        }
        benchmark::DoNotOptimize(engine.score());
    }
}

BENCHMARK(BM_BigTwoComputerRound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigTwoWholeDealWithHints)->Unit(benchmark::kMicrosecond);

}  // namespace
