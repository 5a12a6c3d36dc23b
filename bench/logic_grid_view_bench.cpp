// One repaint of the logic grid view at 1280 × 800 (a 6 × 6 latin grid with
// a selected cell and the number pad; a 6 × 6 binary grid with its clues),
// rendered into an image the size of the view.
#include "games/families/puzzle/logic_grid_game.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void repaint(benchmark::State& state, LogicGridMode mode) {
    LogicGridConfig config;
    config.size = 6;
    config.mode = mode;
    config.showDiagonalHighlight = true;
    bench::SceneSession setup(QStringLiteral("puzzle_view_bench"));
    setup.notDaily();
    bench::ViewScene<LogicGridView> scene(QSize(1280, 800), setup, [&](GameSessionController* s, FrameTicker*) {
        auto* view = new LogicGridView(s, config);
        view->handleCellTap(0, 0);
        return view;
    });
    scene.paint();  // fills the face caches
    scene.repaintLoop(state);
}

void BM_LogicGridViewRepaintLatin_1280x800(benchmark::State& state) {
    repaint(state, LogicGridMode::latinNumbers);
}
BENCHMARK(BM_LogicGridViewRepaintLatin_1280x800)->Unit(benchmark::kMicrosecond);

void BM_LogicGridViewRepaintBinary_1280x800(benchmark::State& state) {
    repaint(state, LogicGridMode::binaryClues);
}
BENCHMARK(BM_LogicGridViewRepaintBinary_1280x800)->Unit(benchmark::kMicrosecond);

}  // namespace
