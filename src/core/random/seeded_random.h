#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tolvaren {

// The one generator of every seeded draw (games, families, daily deals).
// The algorithm is fixed (SplitMix64) so that a seed deals the same game on
// every device and with every standard library.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    // Unseeded: the seed comes from the process-wide system generator.
    SeededRandom();

    std::uint64_t next();
    // 0 when n <= 1, else a value in [0, n).
    std::int64_t nextInt(std::int64_t n);
    // A value in [0, 1) with 53 random bits.
    double nextDouble();
    bool nextBool() { return nextInt(2) == 1; }

    // Fisher-Yates from the last index down.
    template <typename List>
    void shuffle(List& list) {
        const auto size = static_cast<std::int64_t>(list.size());
        for (std::int64_t i = size - 1; i >= 1; --i) {
            const auto j = nextInt(i + 1);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

private:
    std::uint64_t state_;
};

// Euclidean modulo: never negative for a positive divisor.
constexpr std::int64_t emod(std::int64_t value, std::int64_t divisor) {
    const std::int64_t r = value % divisor;
    return r < 0 ? r + (divisor < 0 ? -divisor : divisor) : r;
}

}  // namespace tolvaren
