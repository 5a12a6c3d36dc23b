// One platform jump step on expert (moving platforms), the ball steered over
// the nearest platform below it so that it keeps climbing; a fall starts a
// fresh game outside the timing.
#include "games/platform_jump/logic/platform_jump_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::JumpPlatform;
using tolvaren::PlatformJumpEngine;

void BM_PlatformJumpStep(benchmark::State& state) {
    PlatformJumpEngine engine(GameDifficulty::expert, 1);
    for (auto _ : state) {
        if (engine.velocityY > 0) {
            const JumpPlatform* below = nullptr;
            for (const JumpPlatform& platform : engine.platforms) {
                if (platform.y > engine.playerY + 14 && (below == nullptr || platform.y < below->y)) {
                    below = &platform;
                }
            }
            if (below != nullptr) {
                engine.setPlayerX(below->x + below->width / 2);
            }
        }
        benchmark::DoNotOptimize(engine.step(0.016));
        if (engine.gameOver) {
            state.PauseTiming();
            engine = PlatformJumpEngine(GameDifficulty::expert, 1);
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_PlatformJumpStep)->Unit(benchmark::kNanosecond);

}  // namespace
