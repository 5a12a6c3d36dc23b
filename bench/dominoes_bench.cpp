// One whole computer turn of dominoes: after the player's tile the computer
// plays from its hand at once, or first draws four tiles from the boneyard.
// Each iteration also sets the position up again (four short lists).
#include "games/dominoes/logic/dominoes_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::DominoesEngine;
using Tiles = DominoesEngine::Tiles;

void run(benchmark::State& state, const Tiles& computer, const Tiles& boneyard) {
    DominoesEngine engine(tolvaren::GameDifficulty::normal, std::int64_t{1});
    const Tiles player{{6, 5}, {0, 0}, {1, 3}, {2, 4}};
    const Tiles chain{{4, 6}, {6, 6}};
    for (auto _ : state) {
        engine.setPosition(player, computer, boneyard, chain);
        engine.playFromPlayer(0);  // 6|5 to the right: the ends are 4 and 5
        benchmark::DoNotOptimize(engine.chain().data());
    }
}

void BM_DominoesComputerTurn_PlaysFromHand(benchmark::State& state) {
    run(state, {{0, 1}, {1, 2}, {4, 3}, {2, 3}, {5, 5}, {0, 2}}, {{1, 1}, {2, 2}, {3, 3}});
}
BENCHMARK(BM_DominoesComputerTurn_PlaysFromHand)->Unit(benchmark::kNanosecond);

void BM_DominoesComputerTurn_DrawsFourFirst(benchmark::State& state) {
    run(state, {{0, 1}, {1, 2}, {2, 3}, {0, 3}}, {{0, 6}, {5, 4}, {1, 1}, {2, 2}, {3, 3}});
}
BENCHMARK(BM_DominoesComputerTurn_DrawsFourFirst)->Unit(benchmark::kNanosecond);

}  // namespace
