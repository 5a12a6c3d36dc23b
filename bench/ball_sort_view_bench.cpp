// One repaint of the ball sort view at 1280 × 800 with 12 tubes (an expert
// deal with one ball moved and a tube picked up): the framed board with its
// tubes and the Undo button, rendered into an image the size of the view.
// Also the phone size 390 × 844.
#include "games/ball_sort/ui/ball_sort_view.h"

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

void clickTube(QWidget* widget) {
    bench::click(*widget, QPointF(widget->width() / 2.0, widget->height() - 30.0));
}

void run(benchmark::State& state, QSize size) {
    const auto beforeView = [](GameSessionController& session) {
        session.setDifficulty(GameDifficulty::expert);  // twelve tubes
    };
    bench::ViewScene<BallSortView> scene(size, bench::SceneSession(QStringLiteral("ball_sort")).before(beforeView));
    BallSortView& view = scene.view();
    clickTube(view.tubeWidget(0));
    clickTube(view.tubeWidget(view.tubeCount() - 1));
    clickTube(view.tubeWidget(2));
    QApplication::processEvents();
    scene.repaintLoop(state);
    state.counters["tubes"] = view.tubeCount();
}

void BM_BallSortViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BallSortViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BallSortViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BallSortViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
