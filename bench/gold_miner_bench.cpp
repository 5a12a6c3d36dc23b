// One gold miner step: a claw swinging, going out through a full mine and
// reeling a stone in, averaged over whole shots.
#include "games/gold_miner/logic/gold_miner_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GoldMinerEngine;

void BM_GoldMinerStep(benchmark::State& state) {
    GoldMinerEngine engine(30, 12345);  // a goal never reached: the game runs all ten shots
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (engine.isOver()) {
            engine.reset();
        }
        if (steps % 90 == 0) {
            engine.launchClaw();
        }
        engine.step();
        ++steps;
        benchmark::DoNotOptimize(engine.ropeLength());
    }
}
BENCHMARK(BM_GoldMinerStep)->Unit(benchmark::kNanosecond);

}  // namespace
