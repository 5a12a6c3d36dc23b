// One repaint of the Klondike view at 1280 × 800 and 390 × 844: a full
// layout whose first column holds 19 cards (18 face down under a face-up
// one, the longest a column gets), three cards on the waste and the other
// columns as dealt, rendered into an image the size of the view.
#include "bench_view_scene.h"

#include "games/solitaire/ui/solitaire_view.h"

#include <cstdlib>

namespace {

using namespace tolvaren;

SolitaireEngine::Layout longFirstColumn(const SolitaireEngine& dealt) {
    SolitaireEngine::Layout layout = dealt.layout();
    CardPile& first = layout.tableau[0];
    const PlayingCard top = first.back();
    first.clear();
    for (int i = 0; i < 18; ++i) {
        first.push_back(layout.stock.back());
        layout.stock.pop_back();
    }
    first.push_back(top);
    for (int i = 0; i < 3; ++i) {
        PlayingCard card = layout.stock.back();
        layout.stock.pop_back();
        card.faceUp = true;
        layout.waste.push_back(card);
    }
    return layout;
}

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("solitaire"));
    setup.seed(20261216);
    bench::ViewScene<SolitaireView> scene(size, setup);
    if (!scene.view().showLayout(longFirstColumn(scene.view().engine()))) {
        std::abort();
    }
    scene.paint();  // fills the caches, as the first frame on screen does
    scene.repaintLoop(state);
}

void BM_SolitaireViewRepaint_1280x800_NineteenCardColumn(benchmark::State& state) {
    run(state, QSize(1280, 800));
}
void BM_SolitaireViewRepaint_390x844_NineteenCardColumn(benchmark::State& state) {
    run(state, QSize(390, 844));
}

BENCHMARK(BM_SolitaireViewRepaint_1280x800_NineteenCardColumn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolitaireViewRepaint_390x844_NineteenCardColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
