/*
 * Tests the daily challenge service: seeds made from a date key and a discriminator string,
 * zero-padded date keys, and the descriptor that forDate builds from a date and an ordered list of
 * game ids. The tests pin the seed for the "selector" discriminator and show that it picks the
 * game by index modulo the list length. The descriptor's own seed comes from hashing the chosen id
 * instead. An empty list raises DailyChallengeError.
 */
#include "core/daily/daily_challenge_error.h"
#include "core/daily/daily_challenge_service.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaren {
namespace {

// One seed expectation: the date key and discriminator passed to computeSeed, and the seed it must
// return.
struct SeedCase {
    const char* dateKey;
    QString discriminator;
    int expected;
};

TEST(DailyChallengeServiceTest, SeedsMatchKnownValues) {
    // "z81152" followed by U+255B drives the 31-bit hash to exactly 0 on its last unit.
    const SeedCase cases[] = {
        {"2026-01-01", QStringLiteral("selector"), 1308601713},
        {"2026-01-01", QStringLiteral("sudoku"), 316335849},
        {"2026-01-01", QStringLiteral("z81152") + QChar(0x255B), 1},
    };
    // The third case pins the seed at 1 for an input whose hash is 0, which matches the floor of 1
    // that other tests check with EXPECT_GE.
    for (const auto& c : cases) {
        EXPECT_EQ(DailyChallengeService::computeSeed(QString::fromLatin1(c.dateKey), c.discriminator),
                  c.expected)
            << c.dateKey << " " << c.discriminator.toStdString();
    }
}

TEST(DailyChallengeServiceTest, SeedHashesUtf16UnitsNotBytes) {
    // U+00E9 is one UTF-16 unit but two UTF-8 bytes; a byte-wise hash would differ.
    const int unitWise = DailyChallengeService::computeSeed(u"2026-01-01", u"\u00e9");
    // fromLatin1 turns each of the two bytes into its own UTF-16 unit, so this discriminator has
    // the two units a byte-wise hash of the UTF-8 form would see.
    const int asLatin = DailyChallengeService::computeSeed(u"2026-01-01", QString::fromLatin1("\xc3\xa9"));
    EXPECT_NE(unitWise, asLatin);
    EXPECT_GE(unitWise, 1);
}

// Years below 1000 are padded to four digits and months and days to two, as the 999 and 42 cases
// show.
TEST(DailyChallengeServiceTest, DateKeysArePadded) {
    const struct {
        QDate date;
        const char* key;
    } cases[] = {
        {QDate(2026, 1, 5), "2026-01-05"},
        {QDate(2026, 12, 31), "2026-12-31"},
        {QDate(999, 3, 7), "0999-03-07"},
        {QDate(42, 11, 1), "0042-11-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyChallengeService::formatDateKey(c.date), QString::fromLatin1(c.key));
    }
}

TEST(DailyChallengeServiceTest, SelectorIndexFollowsListLength) {
    const DailyChallengeService service;
    const QDate newYear(2026, 1, 1);
    // The index comes from the "selector" seed for that date (1308601713, from the first test),
    // taken modulo the list size.
    const auto ofFour = service.forDate(newYear, {"a", "b", "c", "d"});
    EXPECT_EQ(ofFour.gameId, "b");  // 1308601713 % 4 == 1
    EXPECT_EQ(ofFour.dateKey, "2026-01-01");
    // The descriptor's seed is hashed from the chosen id, not from "selector", so it changes with
    // the pick.
    EXPECT_EQ(ofFour.seed, DailyChallengeService::computeSeed(u"2026-01-01", u"b"));

    const auto ofThree = service.forDate(newYear, {"a", "b", "c"});
    EXPECT_EQ(ofThree.gameId, "a");  // 1308601713 % 3 == 0

    const auto sudoku = service.forDate(newYear, {"sudoku"});
    // With one game the index is 0, and the seed equals the sudoku value pinned in
    // SeedsMatchKnownValues.
    EXPECT_EQ(sudoku, (DailyChallengeDescriptor{"2026-01-01", "sudoku", 316335849}));
}

TEST(DailyChallengeServiceTest, SingleGameKeepsIdButSeedChangesDaily) {
    const DailyChallengeService service;
    std::set<int> seeds;
    for (int day = 1; day <= 10; ++day) {
        const auto d = service.forDate(QDate(2026, 2, day), {"sudoku"});
        EXPECT_EQ(d.gameId, "sudoku");
        EXPECT_GE(d.seed, 1);
        seeds.insert(d.seed);
    }
    // Ten distinct seeds over ten days show that the date key alone moves the seed while the id
    // stays fixed.
    EXPECT_EQ(seeds.size(), 10u);
}

TEST(DailyChallengeServiceTest, SameInputsGiveEqualDescriptorsAndOrderMatters) {
    const DailyChallengeService service;
    const QDate newYear(2026, 1, 1);
    const QStringList ids{"a", "b", "c", "d"};
    EXPECT_EQ(service.forDate(newYear, ids), service.forDate(newYear, ids));
    // Reversing the list keeps index 1 (1308601713 % 4), but that slot now holds "c", so the pick
    // follows list order, not the ids.
    EXPECT_EQ(service.forDate(newYear, {"d", "c", "b", "a"}).gameId, "c");
}

TEST(DailyChallengeServiceTest, EmptyListThrowsWithMessage) {
    const DailyChallengeService service;
    try {
        service.forDate(QDate(2026, 1, 1), {});
        // Reached only if forDate returns instead of throwing for an empty list.
        FAIL() << "expected DailyChallengeError";
    } catch (const DailyChallengeError& error) {
        EXPECT_STREQ(error.what(), "No eligible games available for daily challenge.");
    }
}

}  // namespace
}  // namespace tolvaren
