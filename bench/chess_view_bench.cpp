// One repaint of the chess view at 1280 × 800 (and 390 × 844): the mode
// switch and the framed board after a few moves by two players, with a
// queen picked up and her destinations marked.
#include "bench_view_scene.h"

#include "games/chess/ui/chess_view.h"
#include "games/common/kit/mode_selector.h"

#include <QPushButton>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("chess"));
    setup.notDaily();
    bench::ViewScene<ChessView> scene(size, setup);
    ChessView& view = scene.view();
    view.modeSelector()->localMultiplayerButton()->click();
    // 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5, then the white queen picked up.
    for (const int square : {52, 36, 12, 28, 62, 45, 1, 18, 61, 34, 5, 26, 59}) {
        bench::tapBoardCell(view, *view.board(), square / 8, square % 8);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_ChessViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ChessViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ChessViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChessViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
