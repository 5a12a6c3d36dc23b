// One space shooter step on expert with the ship under the lowest enemy:
// bullets, enemies and hits in play.
#include "games/space_shooter/logic/space_shooter_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using tolvaren::EnemyShip;
using tolvaren::GameDifficulty;
using tolvaren::SpaceShooterEngine;

void BM_SpaceShooterStep(benchmark::State& state) {
    SpaceShooterEngine engine(GameDifficulty::expert, 2026);
    for (auto _ : state) {
        if (!engine.enemies.empty()) {
            const auto lowest = std::max_element(engine.enemies.begin(), engine.enemies.end(),
                                                 [](const EnemyShip& a, const EnemyShip& b) { return a.y < b.y; });
            engine.setShipX(lowest->x);
        }
        benchmark::DoNotOptimize(engine.step(0.016));
        if (engine.gameOver) {
            state.PauseTiming();
            engine = SpaceShooterEngine(GameDifficulty::expert, 2026);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_SpaceShooterStep)->Unit(benchmark::kNanosecond);

}  // namespace
