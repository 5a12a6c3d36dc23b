#include "games/families/tabletop/strategy_board_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using tolvaren::StrategyBoardConfig;
using tolvaren::StrategyBoardEngine;
using tolvaren::StrategyBoardMode;

StrategyBoardConfig record(StrategyBoardMode mode) {
    StrategyBoardConfig config;
    config.size = 9;
    config.connectTarget = mode == StrategyBoardMode::connectN ? 5 : 0;
    config.mode = mode;
    return config;
}

// One player move and the computer's answer on a 9 × 9 board, the player
// taking the first free cell in row-major order; a finished game is dealt
// again outside the timed part.
void playOn(benchmark::State& state, StrategyBoardMode mode) {
    StrategyBoardEngine engine(record(mode), 7);
    int next = 0;
    std::int64_t games = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine.result() != StrategyBoardEngine::running) {
            engine.reset();
            next = 0;
            ++games;
        }
        while (engine.cell(next / 9, next % 9) != 0) {
            ++next;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.play(next / 9, next % 9));
    }
    state.counters["games"] = static_cast<double>(games);
}

void BM_StrategyBoardConnectMove9x9(benchmark::State& state) { playOn(state, StrategyBoardMode::connectN); }
BENCHMARK(BM_StrategyBoardConnectMove9x9)->Unit(benchmark::kMicrosecond);

void BM_StrategyBoardCaptureMove9x9(benchmark::State& state) { playOn(state, StrategyBoardMode::territoryCapture); }
BENCHMARK(BM_StrategyBoardCaptureMove9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
