// One repaint of the battleship view at 1280 × 800 (and 390 × 844): the two
// chips and the sea after twelve shots along the diagonals.
#include "bench_view_scene.h"
#include "games/battleship/ui/battleship_board.h"
#include "games/battleship/ui/battleship_view.h"
#include "games/common/kit/gesture_area.h"

namespace {

using namespace tolvaren;

// Starts from the default daily session, lands twelve shots through the view's gesture area, then
// times repaints of the sea that results.
void run(benchmark::State& state, QSize size) {
    bench::ViewScene<BattleshipView> scene(size, bench::SceneSession(QStringLiteral("battleship")));
    auto* gestures = scene.view().findChild<GestureArea*>();
    qint64 ms = 0;
    for (int i = 0; i < 6; ++i) {
        // Each pass shoots (i, i) and (i, 7 − i), the two diagonals over columns 0 to 7. For
        // example, i = 2 gives (2, 2) and (2, 5), so no cell is shot twice.
        for (const auto& [row, col] : {std::pair{i, i}, {i, 7 - i}}) {
            const QPointF at = scene.view().board()->cellRect(row, col).center();
            // The local clock moves 100 ms before each press and 50 ms before its release, so each
            // pair is a short tap with its own timestamps.
            gestures->press(GestureArea::kMousePointer, at, ms += 100);
            gestures->release(GestureArea::kMousePointer, at, ms += 50);
        }
    }
    // Handles the events queued by the shots before timing starts.
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_BattleshipViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BattleshipViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BattleshipViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleshipViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
