// One tower stack slide step on expert, bouncing between the edges.
#include "games/tower_stack/logic/tower_stack_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::TowerStackEngine;

void BM_TowerStackStep(benchmark::State& state) {
    TowerStackEngine engine(GameDifficulty::expert);
    for (auto _ : state) {
        engine.step(0.016);
        benchmark::DoNotOptimize(engine.movingX);
    }
}

BENCHMARK(BM_TowerStackStep)->Unit(benchmark::kNanosecond);

}  // namespace
