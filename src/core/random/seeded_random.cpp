/*
 * Implements SeededRandom's SplitMix64 steps: next() advances the state by a fixed increment and
 * mixes it, and nextInt and nextDouble both use only its top 53 bits.
 */
#include "core/random/seeded_random.h"

#include <QRandomGenerator>

namespace tolvaren {

// An unseeded generator takes its starting state once from the system generator, so its sequence
// cannot be replayed from a known seed.
SeededRandom::SeededRandom() : state_(QRandomGenerator::global()->generate64()) {}

std::uint64_t SeededRandom::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::int64_t SeededRandom::nextInt(std::int64_t n) {
    if (n <= 1) {
        return 0;
    }
    return static_cast<std::int64_t>((next() >> 11) % static_cast<std::uint64_t>(n));
}

double SeededRandom::nextDouble() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace tolvaren
