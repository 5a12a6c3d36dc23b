// One repaint of the number connect view at 1280 × 800: the framed expert
// board with a path drawn for every pair (the seed with the most pairs among
// the first thousand) and the counter pill, rendered into an image the size
// of the view. Also the phone size 390 × 844.
#include "games/number_connect/ui/number_connect_view.h"

#include <QMouseEvent>

#include <cstdint>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// The seed among the first thousand whose expert puzzle has the most pairs.
std::int64_t mostPairsSeed() {
    std::int64_t best = 0;
    int pairs = 0;
    for (std::int64_t seed = 0; seed < 1000; ++seed) {
        const int count = NumberConnectEngine(GameDifficulty::expert, seed).pairCount();
        if (count > pairs) {
            pairs = count;
            best = seed;
        }
    }
    return best;
}

void mouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// Steps onto free neighbours that come closer to the pair's other number.
void drawToward(NumberConnectView& view, NumberConnectCell at, NumberConnectCell target, int pair) {
    const int steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int n = 0; n < 6 && !(at == target); ++n) {
        bool moved = false;
        for (const auto& step : steps) {
            const NumberConnectCell next{at.row + step[0], at.col + step[1]};
            const int before = std::abs(at.row - target.row) + std::abs(at.col - target.col);
            const int after = std::abs(next.row - target.row) + std::abs(next.col - target.col);
            const NumberConnectEngine& engine = view.engine();
            if (after < before && engine.pathAt(next.row, next.col) == 0 &&
                (engine.endpointAt(next.row, next.col) == 0 || engine.endpointAt(next.row, next.col) == pair)) {
                mouse(&view, QEvent::MouseMove, view.cellCentre(next.row, next.col), Qt::NoButton, Qt::LeftButton);
                at = next;
                moved = true;
                break;
            }
        }
        if (!moved) {
            break;
        }
    }
}

void run(benchmark::State& state, QSize size) {
    const auto beforeView = [](GameSessionController& session) {
        session.setDifficulty(GameDifficulty::expert);
    };
    bench::SceneSession setup(QStringLiteral("number_connect"));
    setup.seed(mostPairsSeed()).before(beforeView);
    bench::ViewScene<NumberConnectView> scene(size, setup);
    NumberConnectView& view = scene.view();
    // From every pair's first number, a drag of up to four cells along the
    // puzzle's order of cells: its own segment, so no path cuts another.
    const auto& ends = view.engine().endpoints();
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        const NumberConnectCell from = ends[i].first;
        mouse(&view, QEvent::MouseButtonPress, view.cellCentre(from.row, from.col), Qt::LeftButton, Qt::LeftButton);
        drawToward(view, from, ends[i + 1].first, ends[i].second);
        mouse(&view, QEvent::MouseButtonRelease, view.cellCentre(from.row, from.col), Qt::LeftButton, Qt::NoButton);
    }
    int paths = 0;
    for (const auto& [pair, cells] : view.engine().paths()) {
        paths += cells.size() >= 2 ? 1 : 0;
    }
    scene.paint();  // fills the caches
    scene.repaintLoop(state);
    state.counters["paths"] = paths;
    state.counters["pairs"] = view.engine().pairCount();
}

void BM_NumberConnectViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_NumberConnectViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_NumberConnectViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberConnectViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
