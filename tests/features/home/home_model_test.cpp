/*
 * Checks how HomeModel::build turns a GameRegistry, a list of GameStat rows, an optional
 * DailyChallengeService and a day into the home screen's lists. Featured games put the played ones
 * first and fill the rest from a shuffle seeded by the date. Recently played games keep the
 * storage order. The daily challenge is drawn from the eligible ids in registration order. The
 * tests build modules from the fake catalog and compare them by id.
 */
#include "features/home/home_model.h"

#include "core/daily/daily_challenge_service.h"
#include "core/random/seeded_random.h"
#include "core/registry/game_registry.h"
#include "support/fake_catalog.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::iconModule;

// Maps modules to their metadata ids in the same order, so a whole ordering can be compared as one
// QStringList.
QStringList idsOf(const std::vector<GameModulePtr>& modules) {
    QStringList ids;
    for (const GameModulePtr& module : modules) {
        ids.append(module->metadata().id);
    }
    return ids;
}

// Builds one statistics row; leaving playedAtSeconds empty leaves lastPlayedAt unset, which the
// recently played test uses for a game with no played time.
GameStat stat(const char* id, std::int64_t plays, std::int64_t best, std::optional<int> playedAtSeconds) {
    GameStat row;
    row.gameId = id;
    row.playCount = plays;
    row.bestScore = best;
    if (playedAtSeconds) {
        row.lastPlayedAt = StoredTime(std::chrono::seconds(*playedAtSeconds));
    }
    return row;
}

// Ids are zero-padded to two digits, g00 to g19 for a count of 20, so they match the literal ids
// the tests write.
std::vector<GameModulePtr> numberedModules(int count) {
    std::vector<GameModulePtr> modules;
    for (int i = 0; i < count; ++i) {
        modules.push_back(iconModule(QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    return modules;
}

TEST(HomeModelTest, PlayedGamesComeFirstByPlaysThenBestAndTheRestInTheDaysShuffle) {
    const std::vector<GameModulePtr> modules = numberedModules(20);
    const GameRegistry registry(modules);
    const QDate day(2026, 1, 15);
    EXPECT_EQ(HomeModel::dateSeed(day), 20260115);
    // g11 and g03 tie on five plays, and g11 goes first on best score (40 over 10); g07 follows
    // with two plays despite its best of 900. g12 with zero plays counts as unplayed, and
    // withdrawn is not in the registry, so it is dropped.
    const std::vector<GameStat> stats{stat("g03", 5, 10, 100), stat("g07", 2, 900, 300), stat("g11", 5, 40, 200),
                                      stat("g12", 0, 0, std::nullopt), stat("withdrawn", 99, 1, 50)};

    const HomeModel model = HomeModel::build(registry, stats, nullptr, day);
    // Sixteen of the twenty: the three played games plus thirteen taken from the shuffle of the
    // seventeen unplayed ones.
    ASSERT_EQ(model.featured.size(), 16u);
    const QStringList featured = idsOf(model.featured);
    EXPECT_EQ(featured.mid(0, 3), (QStringList{"g11", "g03", "g07"}));

    // The unplayed games (a play count of 0 counts as unplayed) in the
    // shuffle seeded with the date.
    std::vector<GameModulePtr> unplayed;
    for (const GameModulePtr& module : modules) {
        const QString id = module->metadata().id;
        if (id != "g03" && id != "g07" && id != "g11") {
            unplayed.push_back(module);
        }
    }
    // Rebuilds the expected tail with the same seed dateSeed returned above, shuffling the
    // unplayed modules from registration order.
    SeededRandom random(20260115);
    random.shuffle(unplayed);
    EXPECT_EQ(featured.mid(3), idsOf(unplayed).mid(0, 13));

    // Same day, same statistics: same order; another day: another shuffle.
    EXPECT_EQ(idsOf(HomeModel::build(registry, stats, nullptr, day).featured), featured);
    EXPECT_NE(idsOf(HomeModel::build(registry, stats, nullptr, day.addDays(1)).featured), featured);
}

TEST(HomeModelTest, RecentlyPlayedKeepsTheStorageOrderWithoutLimitAndSkipsUnknownGames) {
    const std::vector<GameModulePtr> modules = numberedModules(30);
    const GameRegistry registry(modules);
    std::vector<GameStat> stats;
    stats.push_back(stat("withdrawn", 3, 3, 999));
    // Rows are stored as g29 down to g00 after one unknown id, and g04 has no played time.
    for (int i = 29; i >= 0; --i) {
        stats.push_back(stat(qPrintable(QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0'))), 1, 1,
                             i == 4 ? std::nullopt : std::optional<int>(i)));
    }
    const HomeModel model = HomeModel::build(registry, stats, nullptr, QDate(2026, 3, 1));
    // Thirty known rows minus g04 leaves 29, and all of them are kept.
    ASSERT_EQ(model.recentlyPlayed.size(), 29u);
    EXPECT_EQ(model.recentlyPlayed.front()->metadata().id, QStringLiteral("g29"));
    EXPECT_FALSE(idsOf(model.recentlyPlayed).contains("g04"));
    // bestScoreOf answers from the statistics rows; an id with no row gives nullopt.
    EXPECT_EQ(model.bestScoreOf("g05"), std::optional<std::int64_t>(1));
    EXPECT_EQ(model.bestScoreOf("nothing"), std::nullopt);
}

TEST(HomeModelTest, TheDailyChallengeComesFromTheEligibleIdsInRegistrationOrder) {
    // Four modules are flagged eligible and interleaved with two plain ones, so a position among
    // the eligible ids differs from a position in modules.
    const std::vector<GameModulePtr> modules{
        iconModule("plain_a"),        iconModule("e_one", GameCategory::puzzle, true),
        iconModule("e_two", GameCategory::board, true), iconModule("plain_b"),
        iconModule("e_three", GameCategory::card, true), iconModule("e_four", GameCategory::word, true)};
    const GameRegistry registry(modules);
    const DailyChallengeService service;
    const QDate day(2026, 1, 1);

    // "tolvaren:2026-01-01:selector" hashes to 1308601713: index 1 of 4.
    const HomeModel model = HomeModel::build(registry, {}, &service, day);
    EXPECT_EQ(model.eligibleIds, (QStringList{"e_one", "e_two", "e_three", "e_four"}));
    ASSERT_TRUE(model.daily.has_value());
    EXPECT_EQ(model.daily->dateKey, QStringLiteral("2026-01-01"));
    EXPECT_EQ(model.daily->gameId, QStringLiteral("e_two"));
    EXPECT_EQ(model.daily->seed, DailyChallengeService::computeSeed(u"2026-01-01", u"e_two"));
    // e_two sits at index 2 of modules, though it is index 1 among the eligible ids.
    EXPECT_EQ(model.dailyModule, modules[2]);
    EXPECT_EQ(HomeModel::build(registry, {}, &service, day).daily, model.daily);

    // A registry with no eligible module yields no challenge and a null module; an empty registry
    // yields no featured games at all.
    const GameRegistry noneEligible({iconModule("plain_a"), iconModule("plain_b")});
    const HomeModel without = HomeModel::build(noneEligible, {}, &service, day);
    EXPECT_FALSE(without.daily.has_value());
    EXPECT_EQ(without.dailyModule, nullptr);
    EXPECT_TRUE(HomeModel::build(GameRegistry(), {}, &service, day).featured.empty());
}

}  // namespace
}  // namespace tolvaren
