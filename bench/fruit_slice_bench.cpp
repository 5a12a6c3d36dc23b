// One fruit slice step on expert with items in the air; the game ends after
// three fallen fruits and starts afresh outside the timing.
#include "games/fruit_slice/logic/fruit_slice_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::FruitSliceEngine;
using tolvaren::GameDifficulty;

void BM_FruitSliceStep(benchmark::State& state) {
    FruitSliceEngine engine(GameDifficulty::expert, 1);
    for (auto _ : state) {
        engine.step(0.016);
        benchmark::DoNotOptimize(engine.items.data());
        if (engine.gameOver) {
            state.PauseTiming();
            engine = FruitSliceEngine(GameDifficulty::expert, 1);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_FruitSliceStep)->Unit(benchmark::kNanosecond);

}  // namespace
