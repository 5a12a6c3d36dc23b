// Hand ranking speed: the best five of seven cards (a showdown evaluates it
// twice) and every five-card hand of the deck.
#include "core/random/seeded_random.h"
#include "games/texas_holdem/logic/texas_holdem_engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace tolvaren;

// Times one best-of-seven evaluation per iteration; the 256 hands are built before the loop, so
// shuffling stays untimed.
void BM_TexasHoldemEvaluateBest7(benchmark::State& state) {
    // A few hundred different sevens, taken in turn.
    SeededRandom random(7);
    std::vector<std::vector<PokerCard>> sevens;
    for (int i = 0; i < 256; ++i) {
        // Each hand comes from a fresh ordered deck shuffled by the one seeded generator, so its
        // seven cards are distinct and the same on every run.
        auto deck = orderedPokerDeck();
        random.shuffle(deck);
        deck.resize(7);
        sevens.push_back(deck);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TexasHoldemEngine::evaluateBest7(sevens[next]));
        // Wraps after 256, so iteration i uses hand i % 256.
        next = (next + 1) % sevens.size();
    }
}

// Each iteration evaluates all C(52,5) = 2,598,960 five-card hands once, hence the millisecond
// unit.
void BM_TexasHoldemAllFiveCardHands(benchmark::State& state) {
    const auto deck = orderedPokerDeck();
    std::vector<PokerCard> five(5);
    for (auto _ : state) {
        long straightFlushes = 0;
        // Strictly rising indices a < b < c < d < e pick each combination exactly once.
        for (std::size_t a = 0; a < 52; ++a) {
            five[0] = deck[a];
            for (std::size_t b = a + 1; b < 52; ++b) {
                five[1] = deck[b];
                for (std::size_t c = b + 1; c < 52; ++c) {
                    five[2] = deck[c];
                    for (std::size_t d = c + 1; d < 52; ++d) {
                        five[3] = deck[d];
                        for (std::size_t e = d + 1; e < 52; ++e) {
                            five[4] = deck[e];
                            // The count of category 8 hands feeds DoNotOptimize below, so the
                            // evaluations cannot be dropped as unused.
                            straightFlushes += TexasHoldemEngine::evaluate5(five).category() == 8 ? 1 : 0;
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(straightFlushes);
    }
}

BENCHMARK(BM_TexasHoldemEvaluateBest7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexasHoldemAllFiveCardHands)->Unit(benchmark::kMillisecond);

}  // namespace
