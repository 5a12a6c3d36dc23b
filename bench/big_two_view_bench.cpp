// One repaint of the big two view at 1280 × 800 (and 390 × 844): the felt
// table with the computer seats, the hint banner, the buttons and the
// human's full hand with the hinted cards selected.
#include "bench_view_scene.h"

#include "games/big_two/big_two_module.h"
#include "games/common/kit/shedding_table.h"
#include "shared/widgets/cartoon_pill_button.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("big_two"));
    setup.notDaily();
    bench::ViewScene<QWidget> scene(size, setup, [](GameSessionController* session, FrameTicker*) {
        return BigTwoModule().buildGame(nullptr, session);
    });
    emit scene.view().findChild<SheddingTable*>()->hintButton()->tapped();
    QApplication::processEvents();
    scene.paint();  // the caches fill on the first paint
    scene.repaintLoop(state);
}

void BM_BigTwoViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_BigTwoViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_BigTwoViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigTwoViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
