// One repaint of the water sort view at 1280 × 800 with 12 tubes (an expert
// deal with one pour made and a tube picked up): the move counter, the framed
// board with its tubes and the Undo button, rendered into an image the size
// of the view. Also the phone size 390 × 844.
#include "games/water_sort/ui/water_sort_view.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void clickTube(QWidget* widget) {
    bench::click(*widget, QRectF(widget->rect()).center());
}

void run(benchmark::State& state, QSize size) {
    const auto beforeView = [](GameSessionController& session) {
        session.setDifficulty(GameDifficulty::expert);  // twelve tubes
    };
    bench::ViewScene<WaterSortView> scene(size, bench::SceneSession(QStringLiteral("water_sort")).before(beforeView));
    WaterSortView& view = scene.view();
    clickTube(view.tubeWidget(0));
    clickTube(view.tubeWidget(view.tubeCount() - 1));
    clickTube(view.tubeWidget(2));
    QApplication::processEvents();
    // Let the pour and the lift finish: the repaint measured is one at rest.
    for (int i = 0; i < 30; ++i) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
    scene.repaintLoop(state);
    state.counters["tubes"] = view.tubeCount();
}

void BM_WaterSortViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_WaterSortViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_WaterSortViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaterSortViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
