// The tic-tac-toe computer's first reply on hard (a full minimax over the
// eight empty cells) and a later one.
#include "games/tic_tac_toe/logic/tic_tac_toe_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::TicTacToeEngine;

void BM_TicTacToeFirstReply_Hard(benchmark::State& state) {
    TicTacToeEngine engine(GameDifficulty::hard);
    engine.play(4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_TicTacToeFirstReply_Hard)->Unit(benchmark::kMillisecond);

void BM_TicTacToeSecondReply_Hard(benchmark::State& state) {
    TicTacToeEngine engine(GameDifficulty::hard);
    engine.play(4);
    engine.play(engine.pickAiMove());
    engine.play(8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_TicTacToeSecondReply_Hard)->Unit(benchmark::kMicrosecond);

}  // namespace
