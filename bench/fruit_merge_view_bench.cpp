// One repaint of the fruit merge view at 1280 × 800 (and 390 × 844) after
// twenty drops across the box.
#include "bench_view_scene.h"

#include "games/fruit_merge/ui/fruit_merge_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("fruit_merge"));
    setup.seed(20261216);
    // The view runs on the scene's ticker, so the fruit moves only when scene.advance is called
    // below.
    bench::ViewScene<FruitMergeView> scene(size, setup, bench::onSceneTicker<FruitMergeView>);
    for (int drop = 0; drop < 20; ++drop) {
        // The shift before each drop grows with drop % 7 and alternates sides: drop 3 presses
        // Right three times, drop 4 presses Left four times, and drops 0, 7 and 14 fall unshifted.
        for (int i = 0; i < drop % 7; ++i) {
            bench::pressKey(scene.view(), drop % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
        }
        bench::pressKey(scene.view(), Qt::Key_Space);
        // Forty 16 ms steps give 640 ms of scene time between drops.
        for (int i = 0; i < 40; ++i) {
            scene.advance(16);
        }
    }
    // Flushes queued events so none of them land inside the timed repaints.
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_FruitMergeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_FruitMergeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_FruitMergeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FruitMergeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
