/*
 * Times one nextInt(52) call per iteration on a SeededRandom built once with seed 1.
 */
#include "core/random/seeded_random.h"

#include <benchmark/benchmark.h>

static void BM_SeededRandomNextInt(benchmark::State& state) {
    tolvaren::SeededRandom rng(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng.nextInt(52));
    }
}
BENCHMARK(BM_SeededRandomNextInt);
