// One brick breaker step on expert with all 49 bricks standing: the ball
// crosses the field level below the wall, so every step scans every brick.
#include "games/brick_breaker/logic/brick_breaker_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::BrickBreakerEngine;
using tolvaren::GameDifficulty;

void BM_BrickBreakerStep_49Bricks(benchmark::State& state) {
    BrickBreakerEngine engine(GameDifficulty::expert);
    engine.ballY = 300;
    engine.ballVX = 450;
    engine.ballVY = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.step(0.016));
    }
    if (engine.bricks.size() != 49) {
        state.SkipWithError("a brick was hit");
    }
}

BENCHMARK(BM_BrickBreakerStep_49Bricks)->Unit(benchmark::kNanosecond);

}  // namespace
