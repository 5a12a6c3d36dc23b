#pragma once

#include <QString>

#include <optional>

namespace tolvaren {

// What a location names: one of the five tabs (or a page under a tab), a game
// page, or nothing the route table knows.
struct AppRoute {
    enum class Kind { tab, game, notFound };

    Kind kind = Kind::notFound;
    // The location as given (path and query).
    QString location;
    // Tab routes: the branch index (0 to 4); -1 otherwise.
    int branch = -1;
    // Tab routes: true for the tab's own location, false for a page under it.
    bool branchRoot = false;
    // Game routes ("/g/<id>" and "/play/<id>"): the decoded id and the daily
    // challenge parameters. A `dailySeed` that is not an integer is absent.
    QString gameId;
    std::optional<QString> dailyDate;
    std::optional<int> dailySeed;

    static AppRoute parse(const QString& location);

    // "/g/<id>" with the id percent-encoded as one path segment, plus the
    // daily query when both values are given.
    static QString gameLocation(const QString& gameId, const std::optional<QString>& dailyDate = std::nullopt,
                                const std::optional<int>& dailySeed = std::nullopt);
};

}  // namespace tolvaren
