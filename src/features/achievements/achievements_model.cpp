/*
 * Turns stored achievement rows and game statistics into the rows the achievements screen shows,
 * and into the achievements share payload. awardRows walks the fixed achievement definitions and
 * looks up each one among the stored rows. The leaderboard path sorts statistics by best score,
 * then labels them with rank marks and game names. sharePayload reuses that sort and gameName for
 * the poster. Every member is static and keeps no state.
 */
#include "features/achievements/achievements_model.h"

#include "core/achievements/achievement_definitions.h"
#include "core/registry/game_registry.h"
#include "core/share/share_payload_factory.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace tolvaren {
namespace {

// A string_view need not end in a null, so the length is passed explicitly.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, and -3,000,000,000 becomes
// -2,147,483,648.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace

std::vector<AchievementsModel::AwardRow> AchievementsModel::awardRows(const std::vector<Achievement>& rows,
                                                                      const AppLocalizations& texts) {
    // The stored pointers point into rows and are used only within this call. QHash::insert
    // replaces an existing key, so a later row with a repeated id wins.
    QHash<QString, const Achievement*> byId;
    for (const Achievement& row : rows) {
        byId.insert(QString::fromStdString(row.achievementId), &row);
    }
    std::vector<AwardRow> result;
    result.reserve(achievementDefinitions.size());
    // The output follows the definitions. Stored rows whose id matches no definition are ignored,
    // and a definition with no stored row shows progress 0 and stays locked.
    for (const AchievementDefinition& definition : achievementDefinitions) {
        AwardRow award;
        award.id = fromView(definition.id);
        award.title = AppLocalizationsLookup::resolveKey(texts, fromView(definition.titleKey));
        award.description = AppLocalizationsLookup::resolveKey(texts, fromView(definition.descriptionKey));
        award.target = definition.target;
        const Achievement* stored = byId.value(award.id, nullptr);
        award.progress = stored != nullptr ? stored->progress : 0;
        award.unlocked = stored != nullptr && stored->unlockedAt.has_value();
        // Example: progress 7 with target 5 gives 1.4, clamped to 1.0. A target of 0 skips the
        // division and gives 0.
        award.fraction = award.target > 0
                             ? std::clamp(static_cast<double>(award.progress) / static_cast<double>(award.target), 0.0, 1.0)
                             : 0.0;
        // The badge uses the raw progress, so a locked card with that example reads "7/5".
        award.badge = award.unlocked ? texts.achievementsUnlocked()
                                     : QString::number(award.progress) + u'/' + QString::number(award.target);
        result.push_back(std::move(award));
    }
    return result;
}

std::vector<GameStat> AchievementsModel::sortedLeaderboard(std::vector<GameStat> stats) {
    // The stable sort keeps the incoming order among equal best scores.
    std::stable_sort(stats.begin(), stats.end(),
                     [](const GameStat& a, const GameStat& b) { return a.bestScore > b.bestScore; });
    return stats;
}

QString AchievementsModel::rankMark(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("\U0001F947");
    case 1:
        return QStringLiteral("\U0001F948");
    case 2:
        return QStringLiteral("\U0001F949");
    default:
        return u'#' + QString::number(index + 1);
    }
}

QString AchievementsModel::gameName(const QString& gameId, const GameRegistry* registry,
                                    const AppLocalizations& texts) {
    // A null registry and an id the registry does not know both fall back to the raw id.
    const GameModulePtr module = registry != nullptr ? registry->byId(gameId) : nullptr;
    return module ? AppLocalizationsLookup::resolveKey(texts, module->metadata().titleKey) : gameId;
}

std::vector<AchievementsModel::LeaderboardRow> AchievementsModel::leaderboardRows(const std::vector<GameStat>& sorted,
                                                                                  const GameRegistry* registry,
                                                                                  const AppLocalizations& texts) {
    std::vector<LeaderboardRow> result;
    result.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const GameStat& stat = sorted[i];
        LeaderboardRow row;
        row.gameId = QString::fromStdString(stat.gameId);
        row.rank = rankMark(static_cast<int>(i));
        row.name = gameName(row.gameId, registry, texts);
        row.counts = QString::number(stat.playCount) + QStringLiteral(" \u2022 ") + QString::number(stat.winCount);
        row.best = QStringLiteral("\U0001F3C6 ") + QString::number(stat.bestScore);
        row.bestScore = stat.bestScore;
        // Matches rankMark, which gives special marks only to indices 0 to 2.
        row.podium = i < 3;
        result.push_back(std::move(row));
    }
    return result;
}

SharePayload AchievementsModel::sharePayload(const ShareLocale& locale, const std::vector<Achievement>& rows,
                                             const std::vector<GameStat>& stats, const GameRegistry* registry,
                                             const AppLocalizations& texts) {
    // Counts every stored row with an unlock time, including rows with a repeated id or an id that
    // matches no definition; awardRows does not count these.
    const auto unlocked = std::count_if(rows.begin(), rows.end(),
                                        [](const Achievement& row) { return row.unlockedAt.has_value(); });
    // Summed in 64 bits and clamped once at the end, so a total past the int range is reported as
    // the int maximum.
    std::int64_t totalPlays = 0;
    for (const GameStat& stat : stats) {
        totalPlays += stat.playCount;
    }
    const std::vector<GameStat> sorted = sortedLeaderboard(stats);
    std::optional<int> best;
    // No best score is given when there are no statistics or when the highest best score is 0.
    if (!sorted.empty() && sorted.front().bestScore != 0) {
        best = clampToInt(sorted.front().bestScore);
    }
    QList<std::pair<QString, int>> leaderboard;
    // Only the first kShareItems (6) games of the sorted list go on the poster.
    for (std::size_t i = 0; i < sorted.size() && i < static_cast<std::size_t>(kShareItems); ++i) {
        leaderboard.append({gameName(QString::fromStdString(sorted[i].gameId), registry, texts),
                            clampToInt(sorted[i].bestScore)});
    }
    return SharePayloadFactory::achievements(locale, texts.achievementsTitle(), static_cast<int>(unlocked),
                                             clampToInt(totalPlays), best, leaderboard);
}

}  // namespace tolvaren
