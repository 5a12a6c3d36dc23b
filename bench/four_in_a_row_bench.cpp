// The four-in-a-row computer's choice: the reply to the first disc, and a
// middle game of eighteen random drops from a fixed seed (every column
// tried for a win and a block).
#include "core/random/seeded_random.h"
#include "games/four_in_a_row/logic/four_in_a_row_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::FourInARowEngine;
using tolvaren::GameDifficulty;

FourInARowEngine middleGame() {
    tolvaren::SeededRandom random(3);
    for (;;) {
        FourInARowEngine engine(GameDifficulty::normal, 1);
        for (int ply = 0; ply < 17 && !engine.isOver(); ++ply) {
            engine.drop(static_cast<int>(random.nextInt(FourInARowEngine::kCols)));
        }
        if (!engine.isOver() && engine.currentPlayer() == FourInARowEngine::kYellow) {
            return engine;
        }
    }
}

void BM_FourInARowPickAiColumn_Opening(benchmark::State& state) {
    FourInARowEngine engine(GameDifficulty::normal, 1);
    engine.drop(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiColumn());
    }
}
BENCHMARK(BM_FourInARowPickAiColumn_Opening)->Unit(benchmark::kMicrosecond);

void BM_FourInARowPickAiColumn_MiddleGame(benchmark::State& state) {
    FourInARowEngine engine = middleGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiColumn());
    }
}
BENCHMARK(BM_FourInARowPickAiColumn_MiddleGame)->Unit(benchmark::kMicrosecond);

}  // namespace
