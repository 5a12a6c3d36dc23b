// One whack-a-mole step of a 16 ms frame on expert (4 × 4, three moles a
// spawn every 0.44 s), the game started over when its time is up.
#include "games/whack_a_mole/logic/whack_a_mole_engine.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::WhackAMoleEngine;

void BM_WhackAMoleStep(benchmark::State& state) {
    std::optional<WhackAMoleEngine> engine;
    engine.emplace(GameDifficulty::expert, 42);
    for (auto _ : state) {
        if (engine->isOver()) {
            engine.emplace(GameDifficulty::expert, 42);
        }
        engine->step(0.016);
        benchmark::DoNotOptimize(engine->holes().data());
    }
}
BENCHMARK(BM_WhackAMoleStep)->Unit(benchmark::kNanosecond);

}  // namespace
