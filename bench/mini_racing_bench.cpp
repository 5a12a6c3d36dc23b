// One mini racing step on expert, the car moving into a lane clear of the
// traffic near it; a crash starts a fresh race outside the timing.
#include "games/mini_racing/logic/mini_racing_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::MiniRacingEngine;
using tolvaren::RivalCar;

void BM_MiniRacingStep(benchmark::State& state) {
    MiniRacingEngine engine(GameDifficulty::expert, 1);
    for (auto _ : state) {
        for (int lane : {engine.lane, 0, 1, 2}) {
            bool clear = true;
            for (const RivalCar& rival : engine.rivals) {
                clear = clear && !(rival.lane == lane && rival.y > 300 && rival.y < 480);
            }
            if (clear) {
                engine.setLane(lane);
                break;
            }
        }
        engine.step(0.016);
        benchmark::DoNotOptimize(engine.distance);
        if (engine.gameOver) {
            state.PauseTiming();
            engine = MiniRacingEngine(GameDifficulty::expert, 1);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_MiniRacingStep)->Unit(benchmark::kNanosecond);

}  // namespace
