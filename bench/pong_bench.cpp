// One pong step in an endless rally: the player's paddle meets the ball with
// its centre, so every return is flat and the computer always reaches it.
#include "games/pong/logic/pong_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::PongEngine;

void BM_PongStep(benchmark::State& state) {
    PongEngine engine(GameDifficulty::expert);
    for (auto _ : state) {
        engine.setLeftY(engine.ballY);
        benchmark::DoNotOptimize(engine.step(0.016));
        if (engine.gameOver) {
            state.PauseTiming();
            engine = PongEngine(GameDifficulty::expert);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_PongStep)->Unit(benchmark::kNanosecond);

}  // namespace
