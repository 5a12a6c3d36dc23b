/*
 * Checks AppRoute::parse against a table of locations. The table covers tab paths with their
 * branch index and root flag, game paths under both the g and play prefixes, daily query
 * parameters, percent-decoding, and paths that must be rejected. It then checks that gameLocation
 * builds a location that parse reads back unchanged.
 */
#include "core/router/app_route.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// One expected parse result: branch is -1 and branchRoot is false for anything that is not a tab,
// and gameId is empty for every kind other than game.
struct RouteCase {
    const char* location;
    AppRoute::Kind kind;
    int branch;
    bool branchRoot;
    const char* gameId;
    std::optional<QString> dailyDate;
    std::optional<int> dailySeed;
};

TEST(AppRouteTest, ParsesLocations) {
    using Kind = AppRoute::Kind;
    const std::optional<QString> noDate;
    // A seed that is not a number, or does not fit in an int like the eleven-digit one, parses to
    // no seed while the date is kept. An empty id or an extra segment under the g prefix gives
    // notFound, as does a path that only begins like a tab name.
    const RouteCase cases[] = {
        {"/home", Kind::tab, 0, true, "", noDate, std::nullopt},
        {"/catalog", Kind::tab, 1, true, "", noDate, std::nullopt},
        {"/settings", Kind::tab, 4, true, "", noDate, std::nullopt},
        {"/favorites/more", Kind::tab, 2, false, "", noDate, std::nullopt},
        {"/g/sudoku", Kind::game, -1, false, "sudoku", noDate, std::nullopt},
        {"/play/sudoku", Kind::game, -1, false, "sudoku", noDate, std::nullopt},
        {"/g/sudoku?dailyDate=2025-01-31&dailySeed=123", Kind::game, -1, false, "sudoku", QString("2025-01-31"), 123},
        {"/g/sudoku?dailyDate=2025-01-31&dailySeed=abc", Kind::game, -1, false, "sudoku", QString("2025-01-31"),
         std::nullopt},
        {"/play/chess?dailySeed=-7", Kind::game, -1, false, "chess", noDate, -7},
        {"/g/x?dailySeed=99999999999", Kind::game, -1, false, "x", noDate, std::nullopt},
        {"/g/remote%20game%2Fone", Kind::game, -1, false, "remote game/one", noDate, std::nullopt},
        {"/g/does_not_exist", Kind::game, -1, false, "does_not_exist", noDate, std::nullopt},
        {"/", Kind::notFound, -1, false, "", noDate, std::nullopt},
        {"/nowhere", Kind::notFound, -1, false, "", noDate, std::nullopt},
        {"/g/", Kind::notFound, -1, false, "", noDate, std::nullopt},
        {"/g/a/b", Kind::notFound, -1, false, "", noDate, std::nullopt},
        {"/homepage", Kind::notFound, -1, false, "", noDate, std::nullopt},
    };
    for (const RouteCase& c : cases) {
        const AppRoute route = AppRoute::parse(QString::fromUtf8(c.location));
        // SCOPED_TRACE labels every failure below with the location being parsed.
        SCOPED_TRACE(c.location);
        EXPECT_EQ(route.kind, c.kind);
        EXPECT_EQ(route.branch, c.branch);
        EXPECT_EQ(route.branchRoot, c.branchRoot);
        EXPECT_EQ(route.gameId, QString::fromUtf8(c.gameId));
        EXPECT_EQ(route.dailyDate, c.dailyDate);
        EXPECT_EQ(route.dailySeed, c.dailySeed);
    }
}

TEST(AppRouteTest, GameLocationsKeepAnyIdInOneSegment) {
    // The id holds a slash, a space, and query and fragment characters, so gameLocation must
    // escape them for the id to stay one path segment and for the daily query to survive.
    const QString id = QStringLiteral("remote/odd id?&#");
    const QString location = AppRoute::gameLocation(id, QStringLiteral("2026-03-01"), 42);
    // Only the two slashes of the game prefix may remain once the id's own slash is escaped.
    EXPECT_EQ(location.count(u'/'), 2);
    const AppRoute route = AppRoute::parse(location);
    EXPECT_EQ(route.kind, AppRoute::Kind::game);
    EXPECT_EQ(route.gameId, id);
    EXPECT_EQ(route.dailyDate, QStringLiteral("2026-03-01"));
    EXPECT_EQ(route.dailySeed, 42);
    // Without daily parameters the location carries no query string.
    EXPECT_EQ(AppRoute::gameLocation(QStringLiteral("sudoku")), QStringLiteral("/g/sudoku"));
}

}  // namespace
}  // namespace tolvaren
