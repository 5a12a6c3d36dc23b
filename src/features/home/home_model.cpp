/*
 * Builds what the home screen shows from the game registry, the statistics rows, an optional daily
 * challenge service and a date. build indexes the statistics by game id and collects the
 * daily-eligible ids. It asks the service for that date's challenge, lists the recently played
 * games in the rows' order, and then calls featuredGames. featuredGames ranks played games by
 * their statistics and shuffles the unplayed ones with a seed taken from the date, so their order
 * holds for the whole day.
 */
#include "features/home/home_model.h"

#include "core/daily/daily_challenge_service.h"
#include "core/random/seeded_random.h"
#include "core/registry/game_registry.h"

#include <algorithm>

namespace tolvaren {

std::optional<std::int64_t> HomeModel::bestScoreOf(const QString& gameId) const {
    const auto it = statsById.constFind(gameId);
    if (it == statsById.constEnd()) {
        return std::nullopt;
    }
    return it->bestScore;
}

// Month and day each get their own two-digit slot, so different dates with four-digit years give
// different seeds.
int HomeModel::dateSeed(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

std::vector<GameModulePtr> HomeModel::featuredGames(const std::vector<GameModulePtr>& modules,
                                                    const QHash<QString, GameStat>& statsById,
                                                    const QDate& today) {
    std::vector<GameModulePtr> played;
    std::vector<GameModulePtr> unplayed;
    // A game without a statistics row counts as 0 plays and a best score of 0.
    auto playCount = [&](const GameModulePtr& module) -> std::int64_t {
        const auto it = statsById.constFind(module->metadata().id);
        return it == statsById.constEnd() ? 0 : it->playCount;
    };
    auto bestScore = [&](const GameModulePtr& module) -> std::int64_t {
        const auto it = statsById.constFind(module->metadata().id);
        return it == statsById.constEnd() ? 0 : it->bestScore;
    };
    // The split keeps the modules' registration order within each group.
    for (const GameModulePtr& module : modules) {
        (playCount(module) > 0 ? played : unplayed).push_back(module);
    }
    // stable_sort leaves games tied on both play count and best score in registration order.
    std::stable_sort(played.begin(), played.end(), [&](const GameModulePtr& a, const GameModulePtr& b) {
        const std::int64_t countA = playCount(a);
        const std::int64_t countB = playCount(b);
        if (countA != countB) {
            return countA > countB;
        }
        return bestScore(a) > bestScore(b);
    });
    // The same date always gives the same shuffle, so the unplayed order changes only when the day
    // changes.
    SeededRandom random(static_cast<std::uint64_t>(dateSeed(today)));
    random.shuffle(unplayed);

    std::vector<GameModulePtr> featured = std::move(played);
    featured.insert(featured.end(), unplayed.begin(), unplayed.end());
    // Played games come first, so the cut to kFeaturedCount drops unplayed ones before any played
    // game.
    if (featured.size() > static_cast<std::size_t>(kFeaturedCount)) {
        featured.resize(kFeaturedCount);
    }
    return featured;
}

HomeModel HomeModel::build(const GameRegistry& registry, const std::vector<GameStat>& stats,
                           const DailyChallengeService* dailyService, const QDate& today) {
    HomeModel model;
    for (const GameStat& row : stats) {
        // If two rows share a game id, QHash::insert keeps only the later one.
        model.statsById.insert(QString::fromStdString(row.gameId), row);
    }
    const std::vector<GameModulePtr> modules = registry.all();
    for (const GameModulePtr& module : modules) {
        if (module->metadata().dailyEligible) {
            model.eligibleIds.append(module->metadata().id);
        }
    }
    // With no service or no eligible game, there is no daily challenge.
    if (dailyService && !model.eligibleIds.isEmpty()) {
        try {
            model.daily = dailyService->forDate(today, model.eligibleIds);
            model.dailyModule = registry.byId(model.daily->gameId);
        } catch (...) {
            // Any failure clears the descriptor. byId may still give a null module for a valid
            // descriptor, so callers check both fields.
            model.daily.reset();
        }
    }
    // Rows never played are skipped, and the storage's order is kept, most recent first.
    for (const GameStat& row : stats) {
        if (!row.lastPlayedAt.has_value()) {
            continue;
        }
        // Rows of games that are no longer registered are skipped.
        if (GameModulePtr module = registry.byId(QString::fromStdString(row.gameId))) {
            model.recentlyPlayed.push_back(std::move(module));
        }
    }
    model.featured = featuredGames(modules, model.statsById, today);
    return model;
}

}  // namespace tolvaren
