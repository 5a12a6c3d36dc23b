// One eight ball step with every ball on the table rolling.
#include "games/eight_ball/logic/eight_ball_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::EightBallEngine;
using tolvaren::GameDifficulty;

// Sets every ball of a fresh rack rolling, each its own way.
EightBallEngine rollingTable() {
    EightBallEngine engine(GameDifficulty::easy);
    double turn = 0;
    for (auto& ball : engine.balls) {
        ball.vx = 600 - 170 * turn;
        ball.vy = -500 + 150 * turn;
        turn += 1;
    }
    return engine;
}

void BM_EightBallStepAllMoving(benchmark::State& state) {
    EightBallEngine engine = rollingTable();
    int steps = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.step(0.016));
        if (++steps == 60 || engine.won || engine.lost) {
            state.PauseTiming();
            engine = rollingTable();
            steps = 0;
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_EightBallStepAllMoving)->Unit(benchmark::kNanosecond);

}  // namespace
