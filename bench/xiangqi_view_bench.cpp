// One repaint of the xiangqi view at 1280 × 800 (and 390 × 844): the status
// pill and the board after three moves and answers, with the red cannon
// picked up and its targets marked.
#include "bench_view_scene.h"

#include "games/xiangqi/ui/xiangqi_board.h"
#include "games/xiangqi/ui/xiangqi_view.h"

#include <utility>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("xiangqi_chess"));
    setup.notDaily();
    bench::ViewScene<XiangqiView> scene(size, setup);
    XiangqiView& view = scene.view();
    const auto tapCell = [&view](int row, int col) { bench::tap(view, view.board()->cellRect(row, col).center()); };
    for (const auto& [from, to] : {std::pair{XqPos{7, 1}, XqPos{7, 4}}, std::pair{XqPos{9, 1}, XqPos{7, 2}},
                                   std::pair{XqPos{6, 6}, XqPos{5, 6}}}) {
        tapCell(from.row, from.col);
        tapCell(to.row, to.col);
    }
    tapCell(7, 4);
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_XiangqiViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_XiangqiViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_XiangqiViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XiangqiViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
