// A snake step on a 200-cell snake that follows a closed path over the whole
// board, so it never runs into itself; the apple lies 50 cells ahead.
#include "games/snake/logic/snake_engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tolvaren::GameDirection;
using tolvaren::SnakeCell;
using tolvaren::SnakeEngine;

constexpr int kLength = 200;
constexpr int kStepsPerRound = 40;

// Row 0 left to right, then rows 1..15 snaking between columns 15 and 1, and
// back up column 0.
std::vector<SnakeCell> closedPath() {
    std::vector<SnakeCell> path;
    for (int col = 0; col < 16; ++col) {
        path.push_back({0, col});
    }
    for (int row = 1; row < 16; ++row) {
        for (int i = 0; i < 15; ++i) {
            path.push_back({row, row % 2 == 1 ? 15 - i : 1 + i});
        }
    }
    for (int row = 15; row >= 1; --row) {
        path.push_back({row, 0});
    }
    return path;
}

GameDirection towards(SnakeCell from, SnakeCell to) {
    if (to.row < from.row) return GameDirection::up;
    if (to.row > from.row) return GameDirection::down;
    return to.col < from.col ? GameDirection::left : GameDirection::right;
}

void BM_SnakeStep_200Cells(benchmark::State& state) {
    const std::vector<SnakeCell> path = closedPath();
    const auto at = [&path](int i) { return path[static_cast<std::size_t>((i + 256) % 256)]; };
    const int headIndex = 210;
    std::vector<SnakeCell> body;
    for (int i = 0; i < kLength; ++i) {
        body.push_back(at(headIndex - i));
    }
    std::vector<GameDirection> turns;
    for (int i = 0; i < kStepsPerRound; ++i) {
        turns.push_back(towards(at(headIndex + i), at(headIndex + i + 1)));
    }
    SnakeEngine engine(tolvaren::GameDifficulty::normal, 1);
    for (auto _ : state) {
        engine.setState(body, towards(at(headIndex - 1), at(headIndex)), at(headIndex + 50));
        for (GameDirection turn : turns) {
            engine.setDirection(turn);
            benchmark::DoNotOptimize(engine.step());
        }
    }
    state.counters["per_step"] = benchmark::Counter(kStepsPerRound, benchmark::Counter::kIsIterationInvariantRate |
                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_SnakeStep_200Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
