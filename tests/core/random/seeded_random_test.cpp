/*
 * Pins the output of SeededRandom for fixed seeds as golden values, so any change to how the
 * generator steps or maps its raw output fails here. It also checks the edge rules of nextInt, the
 * swap order of shuffle, the ranges of nextDouble and nextBool, and that emod gives a remainder
 * that is never negative.
 */
#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvaren {
namespace {

// Each seed gets its own generator, so the three golden checks do not depend on each other or on
// the order they run in.
TEST(SeededRandomTest, GoldenValues) {
    SeededRandom zero(0);
    EXPECT_EQ(zero.next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(zero.next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(zero.next(), 0x06c45d188009454fULL);

    SeededRandom day(20261216);
    std::vector<std::int64_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(day.nextInt(10));
    EXPECT_EQ(draws, (std::vector<std::int64_t>{3, 7, 3, 6, 2}));

    SeededRandom answer(42);
    EXPECT_DOUBLE_EQ(answer.nextDouble(), 0.74156487877182331);
}

TEST(SeededRandomTest, NextIntOfOneOrLessIsZeroAndDrawsNothing) {
    SeededRandom a(7);
    SeededRandom b(7);
    EXPECT_EQ(a.nextInt(1), 0);
    EXPECT_EQ(a.nextInt(0), 0);
    EXPECT_EQ(a.nextInt(-5), 0);
    // Both generators start from seed 7, so equal next draws prove that the three nextInt calls
    // with bounds 1, 0 and -5 took nothing from a's state.
    EXPECT_EQ(a.next(), b.next());
}

TEST(SeededRandomTest, ShuffleFollowsTheFixedOrderOfSwaps) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    SeededRandom rng(99);
    rng.shuffle(list);

    // The same swaps done by hand with a second generator of the same seed.
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    SeededRandom replay(99);
    // Going from i = 7 down to 1 and drawing nextInt(i + 1) picks a partner in [0, i] for each
    // slot, taken from the back. shuffle must use exactly this sequence of draws.
    for (int i = 7; i >= 1; --i) {
        std::swap(expected[i], expected[replay.nextInt(i + 1)]);
    }
    EXPECT_EQ(list, expected);
    // The sorted copy shows the shuffle only moved elements: none was lost or repeated.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(SeededRandomTest, DoublesStayInUnitIntervalAndBoolsTakeBothValues) {
    SeededRandom rng(123);
    int trues = 0;
    for (int i = 0; i < 1000; ++i) {
        const double d = rng.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // The bools are drawn between the doubles from the same generator. The 400 to 600 bounds
        // only catch a stuck or heavily biased bit, not fine statistics.
        trues += rng.nextBool() ? 1 : 0;
    }
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

TEST(SeededRandomTest, EuclideanModuloIsNeverNegative) {
    struct Case { std::int64_t value, divisor, expected; };
    // Unlike C++ %, which gives -3 for -7 % 4, Euclidean modulo gives 1, because -7 = 4 * (-2) +
    // 1.
    for (const Case& c : {Case{7, 3, 1}, Case{-1, 3, 2}, Case{-3, 3, 0}, Case{-7, 4, 1}, Case{0, 5, 0}}) {
        EXPECT_EQ(emod(c.value, c.divisor), c.expected) << c.value << " mod " << c.divisor;
    }
}

}  // namespace
}  // namespace tolvaren
