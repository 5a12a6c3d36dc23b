// One ball rally step in an endless rally: the player's paddle stays under
// the ball, so every ball comes back; a finished match starts again.
#include "games/families/arcade/ball_rally_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::BallRallyConfig;
using tolvaren::BallRallyEngine;

void BM_BallRallyStep(benchmark::State& state) {
    const BallRallyConfig config{5, 240.0, 0xFF22C55E, 0xFF14532D, "sports_soccer_rounded"};
    BallRallyEngine engine(config, 20261216);
    for (auto _ : state) {
        engine.movePlayer(engine.ballX());
        engine.step();
        benchmark::DoNotOptimize(engine.ballY());
        if (engine.won() || engine.lost()) {
            state.PauseTiming();
            engine.reset();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_BallRallyStep)->Unit(benchmark::kNanosecond);

}  // namespace
