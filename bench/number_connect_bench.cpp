#include "games/number_connect/logic/number_connect_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::NumberConnectCell;
using tolvaren::NumberConnectEngine;

constexpr int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Every pair's path drawn a few steps out from its first number, so that the
// measured drag meets other paths to cut and numbers that refuse it.
void drawShortPaths(NumberConnectEngine& engine) {
    for (int pair = 1; pair <= engine.pairCount(); ++pair) {
        for (const auto& [cell, owner] : engine.endpoints()) {
            if (owner != pair) {
                continue;
            }
            engine.startPathAt(cell.row, cell.col);
            NumberConnectCell end = cell;
            for (int step = 0; step < 8; ++step) {
                const NumberConnectCell next{end.row + kSteps[(pair + step / 3) % 4][0],
                                             end.col + kSteps[(pair + step / 3) % 4][1]};
                if (engine.extendPath(pair, next.row, next.col)) {
                    end = next;
                }
            }
            break;
        }
    }
}

// One extendPath call on an expert board with every pair partly drawn: the
// active pair's end tries its neighbours in a turning order, so calls grow
// the path, step back over it, cut other paths and are refused (numbers,
// the board's edge, a connected path). A connected pair starts again from
// its number, outside the timed part.
void BM_NumberConnectExtendPath(benchmark::State& state) {
    NumberConnectEngine engine(GameDifficulty::expert, 20261216);
    drawShortPaths(engine);
    const NumberConnectCell first = engine.endpoints().front().first;
    const int pair = *engine.startPathAt(first.row, first.col);
    std::uint64_t i = 0;
    std::int64_t accepted = 0;
    for (auto _ : state) {
        const NumberConnectCell end = engine.pathOf(pair).back();
        const int* step = kSteps[(i * 7 / 5 + i / 11) % 4];
        ++i;
        const bool ok = engine.extendPath(pair, end.row + step[0], end.col + step[1]);
        accepted += ok ? 1 : 0;
        if (ok && engine.isPairConnected(pair)) {
            state.PauseTiming();
            engine.startPathAt(first.row, first.col);
            state.ResumeTiming();
        }
    }
    state.counters["accepted%"] =
        benchmark::Counter(100.0 * static_cast<double>(accepted) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NumberConnectExtendPath);

// A step that goes back and forth between the path's last two cells: one
// append and one step back, the commonest moves of a drag.
void BM_NumberConnectExtendBackAndForth(benchmark::State& state) {
    NumberConnectEngine engine(GameDifficulty::expert, 20261216);
    const auto& [a, pair] = engine.endpoints().front();
    engine.startPathAt(a.row, a.col);
    const int n = engine.size();
    NumberConnectCell next{a.row, a.col + (a.col + 1 < n ? 1 : -1)};
    if (engine.endpointAt(next.row, next.col) != 0) {
        next = {a.row + (a.row + 1 < n ? 1 : -1), a.col};
    }
    bool forth = true;
    for (auto _ : state) {
        const NumberConnectCell cell = forth ? next : a;
        benchmark::DoNotOptimize(engine.extendPath(pair, cell.row, cell.col));
        forth = !forth;
    }
}
BENCHMARK(BM_NumberConnectExtendBackAndForth);

}  // namespace
