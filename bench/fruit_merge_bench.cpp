// One frame of fruit merge with 60 fruits packed in the easy box: ten
// columns by six rows, 40 units apart, overlapping their neighbours. No two
// neighbours share a tier at the start; the pushes of the frame bring a few
// together, so some merge within it. Each iteration starts from a copy of
// that box.
#include "games/fruit_merge/logic/fruit_merge_engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tolvaren::FruitBody;
using tolvaren::FruitMergeEngine;
using tolvaren::GameDifficulty;

FruitMergeEngine packedBox() {
    FruitMergeEngine engine(GameDifficulty::easy, 7);
    std::vector<FruitBody> bodies;
    int id = 1;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 10; ++col) {
            const int tier = col % 2 + 2 * (row % 2);
            bodies.push_back(FruitBody{id++, tier, 20.0 + 40 * col, 500.0 - 40 * row, 0, 0, 2});
        }
    }
    engine.setBodies(std::move(bodies));
    return engine;
}

void BM_FruitMergeStep60Bodies(benchmark::State& state) {
    const FruitMergeEngine base = packedBox();
    for (auto _ : state) {
        FruitMergeEngine engine = base;
        benchmark::DoNotOptimize(engine.step(0.016));
    }
}

// The copy of the box alone, to subtract from the step.
void BM_FruitMergeCopy60Bodies(benchmark::State& state) {
    const FruitMergeEngine base = packedBox();
    for (auto _ : state) {
        FruitMergeEngine engine = base;
        benchmark::DoNotOptimize(engine.bodies().data());
    }
}

BENCHMARK(BM_FruitMergeStep60Bodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FruitMergeCopy60Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
