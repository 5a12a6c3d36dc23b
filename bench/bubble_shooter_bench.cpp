// One frame of the bubble shooter with a bubble in flight below the dealt
// grid (four sub-steps, each testing contact with every cell).
#include "games/bubble_shooter/logic/bubble_shooter_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::BubbleShooterEngine;
using tolvaren::FlyingBubble;
using tolvaren::GameDifficulty;

void BM_BubbleShooterStepInFlight(benchmark::State& state) {
    BubbleShooterEngine engine(GameDifficulty::normal, 42);
    const FlyingBubble start{BubbleShooterEngine::kLauncherX, 400, 300, -610, 1};
    for (auto _ : state) {
        engine.setFlying(start);
        benchmark::DoNotOptimize(engine.step(0.016));
    }
}

// The aiming guide at the flattest angle on the dealt grid (53 points).
void BM_BubbleShooterAimRay(benchmark::State& state) {
    BubbleShooterEngine engine(GameDifficulty::normal, 42);
    engine.adjustAim(10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.computeAimRay());
    }
}

BENCHMARK(BM_BubbleShooterStepInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubbleShooterAimRay)->Unit(benchmark::kMicrosecond);

}  // namespace
