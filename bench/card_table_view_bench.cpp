// One repaint of the card table view at 1280 × 800 and 390 × 844, rendered into
// an image the size of the view: a twenty-one hand of three cards against two,
// and a rank match table of 18 cards beside the open card.
#include "bench_view_scene.h"

#include "games/families/tabletop/card_table_game.h"

namespace {

using namespace tolvaren;

void repaint(benchmark::State& state, CardTableMode mode, QSize size) {
    bench::SceneSession setup(QStringLiteral("card_table_bench"));
    setup.notDaily();
    bench::ViewScene<CardTableView> scene(size, setup, [mode](GameSessionController* session, FrameTicker*) {
        return new CardTableView(session, CardTableConfig{mode, 600, 0xFF064E3B, 0xFF15803D});
    });
    if (mode == CardTableMode::blackjack21) {
        scene.view().engineForTest().setHandsForTest({{2, 0}, {3, 1}}, {{10, 2}, {9, 3}});
        scene.view().pressHit();
    }
    QApplication::processEvents();
    scene.paint();  // fills the face cache
    scene.repaintLoop(state);
}

void BM_CardTableViewRepaintBlackjack_1280x800(benchmark::State& state) {
    repaint(state, CardTableMode::blackjack21, QSize(1280, 800));
}
void BM_CardTableViewRepaintBlackjack_390x844(benchmark::State& state) {
    repaint(state, CardTableMode::blackjack21, QSize(390, 844));
}
BENCHMARK(BM_CardTableViewRepaintBlackjack_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardTableViewRepaintBlackjack_390x844)->Unit(benchmark::kMicrosecond);

void BM_CardTableViewRepaintRankMatch_1280x800(benchmark::State& state) {
    repaint(state, CardTableMode::rankMatchClear, QSize(1280, 800));
}
void BM_CardTableViewRepaintRankMatch_390x844(benchmark::State& state) {
    repaint(state, CardTableMode::rankMatchClear, QSize(390, 844));
}
BENCHMARK(BM_CardTableViewRepaintRankMatch_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardTableViewRepaintRankMatch_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
