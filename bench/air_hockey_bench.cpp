// One air hockey step in a live rally: the player's mallet follows the puck,
// the computer chases it.
#include "games/air_hockey/logic/air_hockey_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::AirHockeyEngine;
using tolvaren::GameDifficulty;

void BM_AirHockeyStep(benchmark::State& state) {
    AirHockeyEngine engine(GameDifficulty::expert);
    for (auto _ : state) {
        engine.movePlayer(engine.puckX, engine.puckY + 30);
        benchmark::DoNotOptimize(engine.step(0.016));
        if (engine.gameOver) {
            state.PauseTiming();
            engine = AirHockeyEngine(GameDifficulty::expert);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_AirHockeyStep)->Unit(benchmark::kNanosecond);

}  // namespace
