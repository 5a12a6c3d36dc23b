#include "core/audio/warm_sfx_synth.h"

#include <benchmark/benchmark.h>

namespace {

// All four effects together, as the sound service builds them on first use.
void BM_SynthesizeAllFourEffects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolvaren::WarmSfxSynth::marimbaPop());
        benchmark::DoNotOptimize(tolvaren::WarmSfxSynth::softBoop());
        benchmark::DoNotOptimize(tolvaren::WarmSfxSynth::mergeSound());
        benchmark::DoNotOptimize(tolvaren::WarmSfxSynth::successSound());
    }
}
BENCHMARK(BM_SynthesizeAllFourEffects)->Unit(benchmark::kMillisecond);

}  // namespace
