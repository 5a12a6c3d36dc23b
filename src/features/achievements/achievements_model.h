#pragma once

#include "core/share/share_locale.h"
#include "core/share/share_payload.h"
#include "core/storage/database_rows.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tolvaren {

class AppLocalizations;
class GameRegistry;

// What the achievements screen shows, computed from the stored rows alone.
class AchievementsModel {
public:
    // One achievement as its card shows it.
    struct AwardRow {
        QString id;
        QString title;
        QString description;
        std::int64_t progress = 0;
        std::int64_t target = 0;
        bool unlocked = false;
        double fraction = 0.0;  // progress / target, within 0 … 1
        QString badge;          // "Unlocked" or "<progress>/<target>"
        bool operator==(const AwardRow&) const = default;
    };

    // One leaderboard entry as its card shows it.
    struct LeaderboardRow {
        QString gameId;
        QString rank;    // 🥇 🥈 🥉, then "#4", "#5", …
        QString name;    // the game's title, or its id when it is not registered
        QString counts;  // "<plays> • <wins>"
        QString best;    // "🏆 <best score>"
        std::int64_t bestScore = 0;
        bool podium = false;  // one of the first three
        bool operator==(const LeaderboardRow&) const = default;
    };

    // The eight achievements in definition order. The target comes from the
    // definition; an achievement counts as unlocked only with an unlock time.
    // A later row with the same achievement id replaces an earlier one.
    static std::vector<AwardRow> awardRows(const std::vector<Achievement>& rows, const AppLocalizations& texts);

    // The statistics rows by best score, highest first; equal scores keep
    // their order from the stream (most recently played first).
    static std::vector<GameStat> sortedLeaderboard(std::vector<GameStat> stats);

    // Cards of the sorted leaderboard. `registry` may be null (no game registered).
    static std::vector<LeaderboardRow> leaderboardRows(const std::vector<GameStat>& sorted,
                                                       const GameRegistry* registry, const AppLocalizations& texts);

    // The display name of a game: its resolved title, else its id.
    static QString gameName(const QString& gameId, const GameRegistry* registry, const AppLocalizations& texts);

    // The achievements poster, as of the given rows.
    static SharePayload sharePayload(const ShareLocale& locale, const std::vector<Achievement>& rows,
                                     const std::vector<GameStat>& stats, const GameRegistry* registry,
                                     const AppLocalizations& texts);

    static QString rankMark(int index);
    static constexpr int kShareItems = 6;
};

}  // namespace tolvaren
