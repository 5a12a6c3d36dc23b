/*
 * Turns a location string into an AppRoute and builds game locations back. `parse` splits off the
 * query at the first '?', tries the router's tab locations first, then the two game path forms,
 * and otherwise leaves the route as notFound. `gameLocation` writes the form that `parse` reads
 * back as a game route.
 */
#include "core/router/app_route.h"

#include "core/router/app_router.h"

#include <QUrl>
#include <QUrlQuery>

namespace tolvaren {

namespace {

// Presence and value are checked separately, so an item given with no value yields an empty string
// rather than nullopt: `dailyDate=` still counts as given.
std::optional<QString> queryValue(const QUrlQuery& query, const QString& name) {
    if (!query.hasQueryItem(name)) {
        return std::nullopt;
    }
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

}  // namespace

AppRoute AppRoute::parse(const QString& location) {
    AppRoute route;
    route.location = location;
    const qsizetype queryStart = location.indexOf(u'?');
    const QString path = queryStart < 0 ? location : location.left(queryStart);
    const QUrlQuery query(queryStart < 0 ? QString() : location.mid(queryStart + 1));

    const QStringList& tabs = AppRouter::tabLocations();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        // A tab matches its own path or any path under it. "/home/x" matches "/home", but "/homes"
        // does not, since only "/home" followed by a slash counts as a prefix.
        if (path == tabs.at(i) || path.startsWith(tabs.at(i) + u'/')) {
            route.kind = Kind::tab;
            route.branch = static_cast<int>(i);
            route.branchRoot = path == tabs.at(i);
            return route;
        }
    }

    // "/g/<id>" or "/play/<id>": exactly one non-empty segment after the prefix.
    const QStringList segments = path.split(u'/');
    if (segments.size() == 3 && segments.at(0).isEmpty() &&
        (segments.at(1) == u"g" || segments.at(1) == u"play") && !segments.at(2).isEmpty()) {
        route.kind = Kind::game;
        route.gameId = QUrl::fromPercentEncoding(segments.at(2).toUtf8());
        route.dailyDate = queryValue(query, QStringLiteral("dailyDate"));
        if (const std::optional<QString> seed = queryValue(query, QStringLiteral("dailySeed"))) {
            bool ok = false;
            // Blanks around the seed are allowed: "dailySeed=%207" decodes to " 7" and yields 7. A
            // value like "7a" leaves dailySeed empty, but the route stays a game route.
            const int value = seed->trimmed().toInt(&ok);
            if (ok) {
                route.dailySeed = value;
            }
        }
    }
    return route;
}

QString AppRoute::gameLocation(const QString& gameId, const std::optional<QString>& dailyDate,
                               const std::optional<int>& dailySeed) {
    QString location = QStringLiteral("/g/") + QString::fromLatin1(QUrl::toPercentEncoding(gameId));
    if (dailyDate && dailySeed) {
        location += QStringLiteral("?dailyDate=") + QString::fromLatin1(QUrl::toPercentEncoding(*dailyDate)) +
                    QStringLiteral("&dailySeed=") + QString::number(*dailySeed);
    }
    return location;
}

}  // namespace tolvaren
