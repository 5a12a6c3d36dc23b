// One repaint of the logic grid view at 1280 × 800 and 390 × 844 (a 6 × 6 latin
// grid with a selected cell and the number pad; a 6 × 6 binary grid with its
// clues), rendered into an image the size of the view.
#include "games/families/puzzle/logic_grid_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void repaint(benchmark::State& state, LogicGridMode mode, QSize size) {
    LogicGridConfig config;
    config.size = 6;
    config.mode = mode;
    config.showDiagonalHighlight = true;
    bench::SceneSession setup(QStringLiteral("puzzle_view_bench"));
    setup.notDaily();
    bench::ViewScene<LogicGridView> scene(size, setup, [&](GameSessionController* s, FrameTicker*) {
        auto* view = new LogicGridView(s, config);
        view->handleCellTap(0, 0);
        return view;
    });
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

void BM_LogicGridViewRepaintLatin_1280x800(benchmark::State& state) {
    repaint(state, LogicGridMode::latinNumbers, QSize(1280, 800));
}
void BM_LogicGridViewRepaintLatin_390x844(benchmark::State& state) {
    repaint(state, LogicGridMode::latinNumbers, QSize(390, 844));
}
BENCHMARK(BM_LogicGridViewRepaintLatin_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicGridViewRepaintLatin_390x844)->Unit(benchmark::kMicrosecond);

void BM_LogicGridViewRepaintBinary_1280x800(benchmark::State& state) {
    repaint(state, LogicGridMode::binaryClues, QSize(1280, 800));
}
void BM_LogicGridViewRepaintBinary_390x844(benchmark::State& state) {
    repaint(state, LogicGridMode::binaryClues, QSize(390, 844));
}
BENCHMARK(BM_LogicGridViewRepaintBinary_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicGridViewRepaintBinary_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
