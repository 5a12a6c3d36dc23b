// Minesweeper engine speed at expert (14 x 14, 40 mines): the first reveal,
// which lays the mines and floods from the 0 it opens, and a chord on an open
// field (an open number with its mines flagged, opening its other neighbours).
#include "games/minesweeper/logic/minesweeper_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::MineCell;
using tolvaren::MinesweeperEngine;

void BM_MinesweeperFirstRevealExpert(benchmark::State& state) {
    std::int64_t seed = 1;
    std::int64_t opened = 0;
    for (auto _ : state) {
        MinesweeperEngine engine(GameDifficulty::expert, seed++);
        benchmark::DoNotOptimize(engine.reveal(7, 7));
        opened += engine.revealedCount();
    }
    state.counters["opened"] = static_cast<double>(opened) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MinesweeperFirstRevealExpert)->Unit(benchmark::kMicrosecond);

// An expert field after its first reveal, with an open number whose mines are
// flagged and which has hidden safe neighbours; the chord opens them.
struct ChordField {
    MinesweeperEngine engine;
    int row;
    int col;
};

std::optional<ChordField> chordField(std::int64_t seed) {
    MinesweeperEngine engine(GameDifficulty::expert, seed);
    engine.reveal(7, 7);
    const int n = engine.size();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const MineCell& cell = engine.cellAt(r, c);
            if (!cell.revealed || cell.adjacentMines == 0) {
                continue;
            }
            int hiddenSafe = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const MineCell& around = engine.cellAt(r + dr, c + dc);
                    const bool inside = r + dr >= 0 && c + dc >= 0 && r + dr < n && c + dc < n;
                    hiddenSafe += inside && !around.hasMine && !around.revealed ? 1 : 0;
                }
            }
            if (hiddenSafe < 2) {
                continue;
            }
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if (engine.cellAt(r + dr, c + dc).hasMine) {
                        engine.toggleFlag(r + dr, c + dc);
                    }
                }
            }
            return ChordField{engine, r, c};
        }
    }
    return std::nullopt;
}

// The timed part copies the prepared field (a few hundred bytes) and chords on the copy.
void BM_MinesweeperChordExpert(benchmark::State& state) {
    std::optional<ChordField> field;
    for (std::int64_t seed = 1; !field; ++seed) {
        field = chordField(seed);
    }
    std::int64_t opened = 0;
    for (auto _ : state) {
        MinesweeperEngine engine = field->engine;
        benchmark::DoNotOptimize(engine.reveal(field->row, field->col));
        opened += engine.revealedCount() - field->engine.revealedCount();
    }
    state.counters["opened"] = static_cast<double>(opened) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MinesweeperChordExpert)->Unit(benchmark::kMicrosecond);

}  // namespace
