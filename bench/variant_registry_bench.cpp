// Building the family variant lists and the shipped game registry.
#include "bench_app.h"

#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "games/families/phase_b_game_modules.h"

#include <benchmark/benchmark.h>

namespace tolvaren {
namespace {

// Only building the module lists is timed; the themed application is set up before the loop, so
// its cost falls outside the measurement.
void BM_BuildPhaseLists(benchmark::State& state) {
    bench::themedApplication();
    for (auto _ : state) {
        auto modules = buildPhaseBGameModules();
        benchmark::DoNotOptimize(modules.data());
    }
}
BENCHMARK(BM_BuildPhaseLists)->Unit(benchmark::kMicrosecond);

void BM_BuildRegistry(benchmark::State& state) {
    bench::themedApplication();
    // The sources are gathered once outside the loop, so each iteration times only composing them
    // with an empty remote snapshot and constructing the registry.
    const GameModuleSources sources = shippedGameModules();
    for (auto _ : state) {
        GameRegistry registry(composeGameModules(sources, RemoteCatalogSnapshot{}, {}));
        benchmark::DoNotOptimize(registry.count());
    }
}
BENCHMARK(BM_BuildRegistry)->Unit(benchmark::kMicrosecond);

void BM_BuildShippedRegistry(benchmark::State& state) {
    bench::themedApplication();
    for (auto _ : state) {
        // Here buildGameRegistry is timed as a whole, from the same empty snapshot, for comparison
        // with BM_BuildRegistry.
        GameRegistry registry = buildGameRegistry(RemoteCatalogSnapshot{}, {});
        benchmark::DoNotOptimize(registry.count());
    }
}
BENCHMARK(BM_BuildShippedRegistry)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvaren
