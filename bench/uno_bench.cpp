// A full computer uno turn: the player's number card hands the turn to a
// computer holding a skip, a draw two, a wild draw four, another skip and a
// number of the colour, which it plays all five of. Each iteration copies
// the prepared position first (a handful of small vectors), and a second
// benchmark the turn after a plain draw on a dealt match.
#include "games/uno/logic/uno_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tolvaren;

UnoEngine chainedTurn() {
    UnoEngine engine(1);
    std::vector<UnoCard> pile;
    for (int i = 0; i < 40; ++i) {
        pile.push_back({500 + i, UnoColor::blue, UnoKind::number, 1 + i % 9});
    }
    engine.setPosition({{1, UnoColor::green, UnoKind::number, 3}, {2, UnoColor::red, UnoKind::number, 4}},
                       {{20, UnoColor::green, UnoKind::skip, -1},
                        {21, UnoColor::green, UnoKind::drawTwo, -1},
                        {22, UnoColor::wild, UnoKind::wildDrawFour, -1},
                        {23, UnoColor::green, UnoKind::skip, -1},
                        {24, UnoColor::green, UnoKind::number, 5},
                        {25, UnoColor::green, UnoKind::number, 6},
                        {26, UnoColor::yellow, UnoKind::number, 7}},
                       std::move(pile), {99, UnoColor::green, UnoKind::number, 9}, UnoColor::green);
    return engine;
}

void BM_UnoComputerTurn_FivePlays(benchmark::State& state) {
    const UnoEngine prepared = chainedTurn();
    for (auto _ : state) {
        UnoEngine engine = prepared;
        benchmark::DoNotOptimize(engine.playHumanCard(1));
        benchmark::DoNotOptimize(engine.topCard().id);
    }
}

void BM_UnoComputerTurn_AfterADraw(benchmark::State& state) {
    const UnoEngine prepared(20261216);
    for (auto _ : state) {
        UnoEngine engine = prepared;
        engine.drawHuman();
        benchmark::DoNotOptimize(engine.topCard().id);
    }
}

BENCHMARK(BM_UnoComputerTurn_FivePlays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnoComputerTurn_AfterADraw)->Unit(benchmark::kMicrosecond);

}  // namespace
