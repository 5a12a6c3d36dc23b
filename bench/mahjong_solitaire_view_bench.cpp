// One repaint of the mahjong solitaire view: the full expert stack with the hint
// shown at 1280 × 800, rendered into an image the size of
// the view. Also the phone size 390 × 844.
#include "bench_view_scene.h"

#include "games/mahjong_solitaire/ui/mahjong_solitaire_view.h"
#include "shared/widgets/tonal_button.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("mahjong_solitaire"));
    setup.seed(20261216).before([](GameSessionController& session) { session.setDifficulty(GameDifficulty::expert); });
    bench::ViewScene<MahjongSolitaireView> scene(size, setup);
    // The hint shown.
    TonalButton* hint = scene.view().hintButton();
    bench::click(*hint, hint->rect().center());
    scene.paint();  // fills the caches, as the first frame on screen does
    scene.repaintLoop(state);
}

void BM_MahjongSolitaireViewRepaint_1280x800_Expert(benchmark::State& state) {
    run(state, QSize(1280, 800));
}
void BM_MahjongSolitaireViewRepaint_390x844_Expert(benchmark::State& state) {
    run(state, QSize(390, 844));
}

BENCHMARK(BM_MahjongSolitaireViewRepaint_1280x800_Expert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MahjongSolitaireViewRepaint_390x844_Expert)->Unit(benchmark::kMicrosecond);

}  // namespace
