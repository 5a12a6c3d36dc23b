// One basketball shot step with the ball in flight and the hoop sliding.
#include "games/basketball_shot/logic/basketball_shot_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::BasketballShotEngine;
using tolvaren::GameDifficulty;

// Each timed iteration is one step of a game still in progress; when a game ends, the engine is
// rebuilt with timing paused.
void BM_BasketballShotStep(benchmark::State& state) {
    BasketballShotEngine engine(GameDifficulty::expert);
    for (auto _ : state) {
        // A new shot is fired only after the last one has left flight, so most steps move a ball.
        // Its horizontal speed is 1.1 times the gap to the hoop: a gap of 40 gives 44.
        if (!engine.inFlight) {
            engine.shoot((engine.hoopX - engine.ballX) * 1.1, -760);
        }
        benchmark::DoNotOptimize(engine.step(0.016));
        if (engine.gameOver) {
            state.PauseTiming();
            engine = BasketballShotEngine(GameDifficulty::expert);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_BasketballShotStep)->Unit(benchmark::kNanosecond);

}  // namespace
