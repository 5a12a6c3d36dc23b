// A whole penalty shoot-out: five shots against the expert keeper.
#include "games/penalty_kick/logic/penalty_kick_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::PenaltyKickEngine;

void BM_PenaltyKickShootOut(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        PenaltyKickEngine engine(GameDifficulty::expert, seed++);
        for (int zone : {0, 5, 2, 3, 1}) {
            benchmark::DoNotOptimize(engine.shootZone(zone));
        }
    }
}

BENCHMARK(BM_PenaltyKickShootOut)->Unit(benchmark::kNanosecond);

}  // namespace
