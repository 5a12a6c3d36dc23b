// One dino run step on expert, the runner jumping every cactus that comes
// near; a crash starts a fresh run outside the timing.
#include "games/dino_run/logic/dino_run_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::CactusObstacle;
using tolvaren::DinoRunEngine;
using tolvaren::GameDifficulty;

void BM_DinoRunStep(benchmark::State& state) {
    DinoRunEngine engine(GameDifficulty::expert, 1);
    for (auto _ : state) {
        for (const CactusObstacle& cactus : engine.obstacles) {
            if (cactus.x > 90 && cactus.x < 90 + engine.speed() * 0.14) {
                engine.jump();
            }
        }
        engine.step(0.016);
        benchmark::DoNotOptimize(engine.distance);
        if (engine.gameOver) {
            state.PauseTiming();
            engine = DinoRunEngine(GameDifficulty::expert, 1);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_DinoRunStep)->Unit(benchmark::kNanosecond);

}  // namespace
