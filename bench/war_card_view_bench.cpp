// One repaint of the war view at 1280 × 800 (and 390 × 844) after a round:
// the round badges, both cards face up with the VS badge, the play button.
#include "bench_view_scene.h"

#include "games/war_card/war_card_module.h"
#include "shared/widgets/cartoon_pill_button.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("war_card_battle"));
    setup.notDaily();
    bench::ViewScene<QWidget> scene(size, setup, [](GameSessionController* session, FrameTicker*) {
        return WarCardModule().buildGame(nullptr, session);
    });
    // A round played, so both cards show their faces.
    emit scene.view().findChild<CartoonPillButton*>(QStringLiteral("playButton"))->tapped();
    QApplication::processEvents();
    scene.paint();  // the caches fill on the first paint
    scene.repaintLoop(state);
}

void BM_WarCardViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_WarCardViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_WarCardViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarCardViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
