// One repaint of the bubble shooter view at 1280 × 800 (and 390 × 844) after
// a few shots, aiming towards the right wall (the dots bounce off it).
#include "bench_view_scene.h"

#include "games/bubble_shooter/ui/bubble_shooter_view.h"

namespace {

using namespace tolvaren;

// Builds the scene on the view's own frame ticker with a fixed seed, then plays four shots and
// turns the aim before the timed repaints, so every run times the same grid.
void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("bubble_shooter"));
    setup.seed(20261216);
    bench::ViewScene<BubbleShooterView> scene(size, setup, bench::onSceneTicker<BubbleShooterView>);
    BubbleShooterView& view = scene.view();
    // Each shot is aimed with one arrow press and then fired with Space, in the fixed order Left,
    // Right, Right, Right.
    for (const Qt::Key aim : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        bench::pressKey(view, aim);
        bench::pressKey(view, Qt::Key_Space);
        // At most 60 frames of 16 ms (960 ms) per shot; the loop stops early once the engine has
        // no bubble in flight.
        for (int i = 0; i < 60 && view.engine().flying(); ++i) {
            scene.advance(16);
        }
    }
    bench::pressKey(view, Qt::Key_Right);
    bench::pressKey(view, Qt::Key_Right);
    // Lets events queued by the key presses be handled before timing starts.
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_BubbleShooterViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BubbleShooterViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BubbleShooterViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubbleShooterViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
