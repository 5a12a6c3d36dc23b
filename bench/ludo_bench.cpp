// One whole computer turn of ludo (roll, choice, move, captures) from a
// middle game with tokens on the loop, in the home column and in the yard.
#include "games/ludo/logic/ludo_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::LudoEngine;

void BM_LudoComputerTurn(benchmark::State& state) {
    const LudoEngine::Positions middle{{{5, 17, LudoEngine::kYard, 41}, {LudoEngine::kYard, 12, 25, 38}}};
    LudoEngine engine(std::int64_t{20261216});
    for (auto _ : state) {
        engine.setPosition(middle, LudoEngine::kComputer);
        engine.runAiTurn();
        benchmark::DoNotOptimize(engine.positions());
    }
}
BENCHMARK(BM_LudoComputerTurn)->Unit(benchmark::kNanosecond);

}  // namespace
