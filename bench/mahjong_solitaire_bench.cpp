// Mahjong solitaire: dealing the expert stack (64 tiles on three layers) and
// the hint on the full expert board.
#include "games/mahjong_solitaire/logic/mahjong_solitaire_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::MahjongSolitaireEngine;

void BM_MahjongSolitaireGenerate_Expert(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        MahjongSolitaireEngine engine(GameDifficulty::expert, seed++);
        benchmark::DoNotOptimize(engine.tiles().data());
    }
}

void BM_MahjongSolitaireFindHint_FullExpert(benchmark::State& state) {
    const MahjongSolitaireEngine engine(GameDifficulty::expert, 20261216);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.findHint());
    }
}

BENCHMARK(BM_MahjongSolitaireGenerate_Expert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MahjongSolitaireFindHint_FullExpert)->Unit(benchmark::kMicrosecond);

}  // namespace
