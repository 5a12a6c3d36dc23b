// One repaint of the minesweeper view at 1280 × 800: the two chips and the
// framed expert field in play (open counts, flags and hidden tiles), rendered
// into an image the size of the view; also a lost field with its mines open,
// and the phone size 390 × 844.
#include "games/minesweeper/ui/minesweeper_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, bool lose) {
    const auto beforeView = [](GameSessionController& session) {
        session.setDifficulty(GameDifficulty::expert);
    };
    bench::ViewScene<MinesweeperView> scene(size, bench::SceneSession(QStringLiteral("minesweeper")).before(beforeView));
    MinesweeperView& view = scene.view();
    const auto click = [&view](int row, int column, Qt::MouseButton button) {
        bench::click(view, view.cellCentre(row, column), button);
    };
    click(7, 7, Qt::LeftButton);
    const MinesweeperEngine& engine = view.engine();
    int flags = 0;
    for (int r = 0; r < engine.size(); ++r) {
        for (int c = 0; c < engine.size(); ++c) {
            if (engine.cellAt(r, c).hasMine && flags < 8) {
                click(r, c, Qt::RightButton);
                ++flags;
            } else if (!engine.cellAt(r, c).hasMine && (r * 3 + c) % 5 == 0) {
                click(r, c, Qt::LeftButton);
            }
        }
    }
    for (int r = 0; lose && r < engine.size() && !engine.lost(); ++r) {
        for (int c = 0; c < engine.size() && !engine.lost(); ++c) {
            if (engine.cellAt(r, c).hasMine && !engine.cellAt(r, c).flagged) {
                click(r, c, Qt::LeftButton);
            }
        }
    }
    scene.repaintLoop(state);
}

void BM_MinesweeperViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), false); }
void BM_MinesweeperViewRepaint_1280x800_Lost(benchmark::State& state) { run(state, QSize(1280, 800), true); }
void BM_MinesweeperViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), false); }

BENCHMARK(BM_MinesweeperViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinesweeperViewRepaint_1280x800_Lost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinesweeperViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
