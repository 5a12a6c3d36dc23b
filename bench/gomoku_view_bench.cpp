// One repaint of the gomoku view at 1280 × 800 (and 390 × 844): the mode
// switch and the framed board with 60 stones laid by two players.
#include "games/common/kit/mode_selector.h"
#include "games/gomoku/ui/gomoku_view.h"

#include <QPushButton>

#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::ViewScene<GomokuView> scene(size, bench::SceneSession(QStringLiteral("gomoku")).notDaily());
    GomokuView& view = scene.view();
    view.modeSelector()->localMultiplayerButton()->click();
    // Stones where every line holds runs of at most two: nobody wins.
    std::vector<std::pair<int, int>> black;
    std::vector<std::pair<int, int>> white;
    for (int row = 3; row < 13; ++row) {
        for (int col = 1; col < 13; ++col) {
            ((col / 2 + row) % 2 == 0 ? black : white).emplace_back(row, col);
        }
    }
    for (std::size_t i = 0; i < 30; ++i) {
        bench::tapBoardCell(view, *view.board(), black[i * 2].first, black[i * 2].second);
        bench::tapBoardCell(view, *view.board(), white[i * 2].first, white[i * 2].second);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_GomokuViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_GomokuViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_GomokuViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GomokuViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
