// One repaint of the reversi view at 1280 × 800 (and 390 × 844): the mode
// switch, the disc counts and the framed board after twenty plays by two
// players, with the legal squares marked.
#include "games/common/kit/mode_selector.h"
#include "games/reversi/ui/reversi_view.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// Twenty plies of two players on one screen, each the last legal move.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<ReversiView> scene(size, bench::SceneSession(QStringLiteral("reversi")).notDaily());
    ReversiView& view = scene.view();
    view.modeSelector()->localMultiplayerButton()->click();
    for (int ply = 0; ply < 20 && !view.engine().isOver(); ++ply) {
        const auto moves = view.engine().legalMoves(view.engine().currentPlayer());
        bench::tapBoardCell(view, *view.board(), moves.back().row, moves.back().col);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_ReversiViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ReversiViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ReversiViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReversiViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
