// One repaint of the tic-tac-toe view at 1280 × 800 (and 390 × 844): the
// mode buttons, the turn pill and the board after X's two moves and the
// computer's answers, the colour changes settled.
#include "bench_view_scene.h"

#include "games/tic_tac_toe/ui/tic_tac_toe_view.h"

#include <QElapsedTimer>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("tic_tac_toe"));
    setup.notDaily();
    bench::ViewScene<TicTacToeView> scene(size, setup);
    for (const int index : {4, 8}) {
        QWidget* cell = scene.view().cellWidget(index);
        bench::click(*cell, QRectF(cell->rect()).center());
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 400) {
        QApplication::processEvents();
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_TicTacToeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_TicTacToeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_TicTacToeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TicTacToeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
