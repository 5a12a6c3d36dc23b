#pragma once

#include "core/share/share_locale.h"
#include "core/share/share_payload.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tolvaren {

// A catalog category as the catalog screen shows it.
struct ShareCategory {
    QString name;   // the category's code name, e.g. "puzzle"; also the link part
    QString label;  // its display label in the active language
};

// The payloads that the application's screens share, so that every poster of
// one kind looks alike. Display texts (game titles, interface texts) come in
// already resolved for the active language.
class SharePayloadFactory {
public:
    // A game card: the game with its best score (none when never played).
    static SharePayload gameCard(const ShareLocale& locale, const QString& gameId, const QString& title,
                                 const QString& description, std::optional<int> bestScore);

    // The game frame while playing: the session's score and level and a
    // snapshot of the stage.
    static SharePayload liveGame(const ShareLocale& locale, const QString& gameId, const QString& title,
                                 const QString& description, int score, int level, int bestScore,
                                 std::optional<QByteArray> heroImagePng);

    // The game frame after the end; stars are shown only for a win.
    static SharePayload result(const ShareLocale& locale, const QString& gameId, const QString& title,
                               const QString& description, int score, int level, int bestScore,
                               std::optional<QByteArray> heroImagePng, bool won, int earnedStars);

    // The home and settings screens: the application itself.
    static SharePayload page(const ShareLocale& locale, int registeredGames);

    // The catalog, filtered by a category or not.
    static SharePayload catalog(const ShareLocale& locale, const QString& allGamesLabel,
                                int registeredGames, const std::optional<ShareCategory>& category,
                                const QStringList& listedTitles);

    static SharePayload favorites(const ShareLocale& locale, const QString& favoritesLabel,
                                  const QString& favoritesEmptyText, const QStringList& favoriteTitles);

    // leaderboard: game title and best score, best first.
    static SharePayload achievements(const ShareLocale& locale, const QString& achievementsTitle,
                                     int unlockedCount, int totalPlays, std::optional<int> highestBest,
                                     const QList<std::pair<QString, int>>& leaderboard);

    // Emoji before a category label in the catalog title; empty for an unknown name.
    static QString categoryEmoji(const QString& categoryName);

    static constexpr int kAchievementCount = 8;
};

}  // namespace tolvaren
