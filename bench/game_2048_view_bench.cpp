// One repaint of the 2048 view at 1280 × 800: the framed board of a busy 4 × 4
// game (every cell a tile, values 2 to 2048, one shrunk to fit) and the Undo
// button, rendered into an image the size of the view. Also the easy 5 × 5
// board, and the phone size 390 × 844.
#include "games/game_2048/ui/game_2048_board.h"
#include "games/game_2048/ui/game_2048_view.h"

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, int gridSize) {
    bench::ViewScene<Game2048View> scene(size, bench::SceneSession(QStringLiteral("game_2048")));
    std::vector<std::int64_t> cells;
    for (int i = 0; i < gridSize * gridSize; ++i) {
        cells.push_back(std::int64_t{2} << (i % 11));
    }
    cells[1] = 131072;
    scene.view().findChild<Game2048Board*>()->setBoard(cells, gridSize);
    scene.repaintLoop(state);
}

void BM_Game2048ViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), 4); }
void BM_Game2048ViewRepaint_1280x800_Easy5x5(benchmark::State& state) { run(state, QSize(1280, 800), 5); }
void BM_Game2048ViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), 4); }

BENCHMARK(BM_Game2048ViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2048ViewRepaint_1280x800_Easy5x5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2048ViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
