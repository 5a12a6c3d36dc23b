// One bowling step with the ball rolling through the rack.
#include "games/bowling/logic/bowling_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::BowlingEngine;

void BM_BowlingStep(benchmark::State& state) {
    BowlingEngine engine;
    // Bowling before the loop means the first timed step already has a rolling ball.
    engine.bowl(30);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.step(0.016));
        // With timing paused, a finished game is replaced by a new engine, and the next ball is
        // bowled with the same argument.
        if (!engine.rolling) {
            state.PauseTiming();
            if (engine.gameOver) {
                engine = BowlingEngine();
            }
            engine.bowl(30);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_BowlingStep)->Unit(benchmark::kNanosecond);

}  // namespace
