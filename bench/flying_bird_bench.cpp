// One flying bird step on expert with the bird held in the middle of the
// next gap, so the pairs keep scrolling, scoring and spawning.
#include "games/flying_bird/logic/flying_bird_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::FlyingBirdEngine;
using tolvaren::GameDifficulty;
using tolvaren::PipeObstacle;

void BM_FlyingBirdStep(benchmark::State& state) {
    FlyingBirdEngine engine(GameDifficulty::expert, 1);
    engine.flap();
    for (auto _ : state) {
        for (const PipeObstacle& pipe : engine.pipes) {
            if (pipe.x + FlyingBirdEngine::kPipeWidth >= 81) {
                engine.birdY = pipe.gapCentre;
                engine.velocityY = 0;
                break;
            }
        }
        benchmark::DoNotOptimize(engine.step(0.016));
    }
    if (engine.gameOver) {
        state.SkipWithError("the bird crashed");
    }
}

BENCHMARK(BM_FlyingBirdStep)->Unit(benchmark::kNanosecond);

}  // namespace
