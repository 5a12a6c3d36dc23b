// One repaint of the falling blocks view at 1280 × 800 (and 390 × 844) after a
// few moves of play.
#include "bench_view_scene.h"

#include "games/falling_blocks/ui/falling_blocks_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("falling_blocks"));
    setup.notDaily();
    bench::ViewScene<FallingBlocksView> scene(size, setup);
    // Fourteen pieces dropped across the well.
    for (int i = 0; i < 14; ++i) {
        const int shift = i % 7 - 3;
        for (int k = 0; k < (shift < 0 ? -shift : shift); ++k) {
            bench::pressKey(scene.view(), shift < 0 ? Qt::Key_Left : Qt::Key_Right);
        }
        bench::pressKey(scene.view(), Qt::Key_Space);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_FallingBlocksViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FallingBlocksViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FallingBlocksViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FallingBlocksViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
