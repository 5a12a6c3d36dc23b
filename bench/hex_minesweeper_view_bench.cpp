// One repaint of the hex minesweeper view at 1280 × 800: the two chips and the
// framed field of staggered rows in play (counts, flags, hidden tiles),
// rendered into an image the size of the view; also the phone size 390 × 844,
// where the board is drawn scaled down.
#include "games/hex_minesweeper/ui/hex_mines_view.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    const auto beforeView = [](GameSessionController& session) {
        session.setLevel(30);
    };
    bench::ViewScene<HexMinesView> scene(size, bench::SceneSession(QStringLiteral("hex_minesweeper")).before(beforeView));
    HexMinesView& view = scene.view();
    const auto click = [&view](int row, int column) { bench::click(view, view.tileCentre(row, column)); };
    click(3, 3);
    const HexMinesweeperEngine& engine = view.engine();
    int flags = 0;
    for (int r = 0; r < HexMinesweeperEngine::kSide; ++r) {
        for (int c = 0; c < HexMinesweeperEngine::kSide; ++c) {
            if (engine.mines()[r][c] && flags < 4) {
                view.flagModeChip()->click();
                click(r, c);
                view.flagModeChip()->click();
                ++flags;
            } else if (!engine.mines()[r][c] && (r + c) % 3 == 0) {
                click(r, c);
            }
        }
    }
    scene.repaintLoop(state);
}

void BM_HexMinesweeperViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_HexMinesweeperViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_HexMinesweeperViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexMinesweeperViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
