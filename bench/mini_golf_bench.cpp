// One mini golf step with the ball rolling among hole 5's walls.
#include "games/mini_golf/logic/mini_golf_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::MiniGolfEngine;

void BM_MiniGolfStep(benchmark::State& state) {
    MiniGolfEngine engine;
    engine.loadHole(5);
    // The same shot every time, so each restart gives the same roll among the walls.
    engine.putt(400, -500);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.step(0.016));
        // Once the ball stops, sinks or leaves hole 5, the game is rebuilt untimed, so every timed
        // step moves a rolling ball.
        if (!engine.isMoving() || engine.finished || engine.hole != 5) {
            state.PauseTiming();
            engine = MiniGolfEngine();
            engine.loadHole(5);
            engine.putt(400, -500);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_MiniGolfStep)->Unit(benchmark::kNanosecond);

}  // namespace
