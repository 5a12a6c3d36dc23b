// One repaint of the sokoban view at 1280 × 800: the framed level (expert,
// the largest grid) with boxes on and off their goals, the direction pad and
// the Undo button, rendered into an image the size of the view. Also the
// phone size 390 × 844.
#include "games/sokoban/ui/sokoban_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::ViewScene<SokobanView> scene(size, bench::SceneSession(QStringLiteral("sokoban")).notDaily().before(beforeView));
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left}) {
        bench::pressKey(scene.view(), key);
    }
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_SokobanViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), GameDifficulty::expert); }
void BM_SokobanViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), GameDifficulty::expert); }

BENCHMARK(BM_SokobanViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SokobanViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
