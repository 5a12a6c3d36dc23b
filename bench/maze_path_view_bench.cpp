// One repaint of the maze path view at 1280 × 800 and 390 × 844 (an 11 × 11
// maze, and a 15 × 15 one under fog), rendered into an image the size of the
// view.
#include "games/families/puzzle/maze_path_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void repaint(benchmark::State& state, int size, int fog, QSize viewSize) {
    MazePathConfig config;
    config.size = size;
    config.fogRadius = fog;
    bench::SceneSession setup(QStringLiteral("puzzle_view_bench"));
    setup.notDaily();
    bench::ViewScene<MazePathView> scene(viewSize, setup, [&](GameSessionController* s, FrameTicker* t) {
        return new MazePathView(s, config, nullptr, t);
    });
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

void BM_MazePathViewRepaint_1280x800(benchmark::State& state) { repaint(state, 11, 0, QSize(1280, 800)); }
void BM_MazePathViewRepaint_390x844(benchmark::State& state) { repaint(state, 11, 0, QSize(390, 844)); }
BENCHMARK(BM_MazePathViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MazePathViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

void BM_MazePathViewRepaintFog15_1280x800(benchmark::State& state) { repaint(state, 15, 3, QSize(1280, 800)); }
void BM_MazePathViewRepaintFog15_390x844(benchmark::State& state) { repaint(state, 15, 3, QSize(390, 844)); }
BENCHMARK(BM_MazePathViewRepaintFog15_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MazePathViewRepaintFog15_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
