/*
 * Builds ready-to-render SharePayload values for each kind of share: a game card, a live game, a
 * match result, the home page, a catalog, favourites and achievements. Each factory method sets
 * the content type, title and subtitle, a locale link from SharePayload::seoUrlForLocale, an
 * accent colour pair, and tags or list items. The live and result posters share gameSession, which
 * in turn starts from gamePayload. Page and catalog subtitles come from the localized tagline in
 * ShareCopy.
 */
#include "core/share/share_payload_factory.h"

#include "core/share/share_copy.h"

namespace tolvaren {

namespace {

const QColor kIndigo = QColor::fromRgba(0xFF6366F1);
const QColor kPink = QColor::fromRgba(0xFFEC4899);
const QColor kCyan = QColor::fromRgba(0xFF06B6D4);
const QColor kViolet = QColor::fromRgba(0xFF8B5CF6);
const QColor kAmber = QColor::fromRgba(0xFFF59E0B);
const QColor kRed = QColor::fromRgba(0xFFEF4444);

const QString kHeart = QStringLiteral("\u2764\uFE0F ");
const QString kTrophy = QStringLiteral("\U0001F3C6 ");
const QString kGamepad = QStringLiteral("\U0001F3AE ");
const QString kDot = QStringLiteral(" \u00B7 ");

// Caps on list lengths: poster items, favourite titles joined into the subtitle, and leaderboard
// rows.
constexpr int kMaxItems = 8;
constexpr int kFavoritesInSubtitle = 4;
constexpr int kLeaderboardItems = 6;

// One count tag followed by two fixed tags; 42 games gives "42 3D Games", "30 Levels", "Zero Ads".
QStringList pageTags(int gameCount) {
    return {QString::number(gameCount) + QStringLiteral(" 3D Games"), QStringLiteral("30 Levels"),
            QStringLiteral("Zero Ads")};
}

// A poster of one game: its title and description and its game link.
SharePayload gamePayload(ShareContentType type, const ShareLocale& locale, const QString& gameId,
                         const QString& title, const QString& description) {
    SharePayload payload;
    payload.contentType = type;
    payload.title = title;
    payload.subtitle = description;
    // The game link is the locale's slug path plus the percent-encoded game id.
    payload.url = SharePayload::seoUrlForLocale(locale, gameId);
    payload.gameId = gameId;
    payload.accentColors = {kIndigo, kPink};
    return payload;
}

SharePayload gameSession(const ShareLocale& locale, const QString& gameId, const QString& title,
                         const QString& description, int score, int level, int bestScore,
                         std::optional<QByteArray> heroImagePng) {
    // Live posters use the liveBattle type; result() later replaces it.
    SharePayload payload = gamePayload(ShareContentType::liveBattle, locale, gameId, title, description);
    payload.score = score;
    payload.level = level;
    // A best needs a positive score that reaches the stored best, ties included. Score 120 against
    // best 120 counts, score 0 never does, and score 90 against best 120 does not.
    payload.newBest = score >= 1 && score >= bestScore;
    payload.heroImagePng = std::move(heroImagePng);
    return payload;
}

}  // namespace

SharePayload SharePayloadFactory::gameCard(const ShareLocale& locale, const QString& gameId,
                                           const QString& title, const QString& description,
                                           std::optional<int> bestScore) {
    SharePayload payload = gamePayload(ShareContentType::game, locale, gameId, title, description);
    // The stored best is passed through unchanged, so no best leaves the score unset.
    payload.score = bestScore;
    payload.tags = {QStringLiteral("30 Levels"), QStringLiteral("3D"), QStringLiteral("Free")};
    return payload;
}

SharePayload SharePayloadFactory::liveGame(const ShareLocale& locale, const QString& gameId,
                                           const QString& title, const QString& description, int score,
                                           int level, int bestScore, std::optional<QByteArray> heroImagePng) {
    return gameSession(locale, gameId, title, description, score, level, bestScore, std::move(heroImagePng));
}

SharePayload SharePayloadFactory::result(const ShareLocale& locale, const QString& gameId,
                                         const QString& title, const QString& description, int score,
                                         int level, int bestScore, std::optional<QByteArray> heroImagePng,
                                         bool won, int earnedStars) {
    SharePayload payload =
        gameSession(locale, gameId, title, description, score, level, bestScore, std::move(heroImagePng));
    // A result keeps the live poster's score, level, new-best flag and image, and changes only the
    // type.
    payload.contentType = ShareContentType::result;
    payload.won = won;
    // Stars are recorded only for a win; a loss leaves stars unset, while won still says false.
    if (won) {
        payload.stars = earnedStars;
    }
    return payload;
}

SharePayload SharePayloadFactory::page(const ShareLocale& locale, int registeredGames) {
    SharePayload payload;
    payload.contentType = ShareContentType::page;
    payload.title = QStringLiteral("Tolvaren");
    // The subtitle is the tagline of the locale's slug row, falling back to English.
    payload.subtitle = ShareCopy::of(locale).tagline;
    payload.url = SharePayload::seoUrlForLocale(locale);
    payload.accentColors = {kIndigo, kPink};
    payload.tags = pageTags(registeredGames);
    return payload;
}

SharePayload SharePayloadFactory::catalog(const ShareLocale& locale, const QString& allGamesLabel,
                                          int registeredGames, const std::optional<ShareCategory>& category,
                                          const QStringList& listedTitles) {
    const auto listed = static_cast<int>(listedTitles.size());
    SharePayload payload;
    payload.contentType = ShareContentType::page;
    // With a category, the title counts the listed titles and links to the category page. Without
    // one, it counts all registered games and links home. Three puzzle titles give the category
    // emoji, a space, the label and "(3)".
    if (category) {
        payload.title = categoryEmoji(category->name) + u' ' + category->label + QStringLiteral(" (") +
                        QString::number(listed) + u')';
        payload.url = SharePayload::seoUrlForLocale(locale, {}, category->name);
    } else {
        payload.title = allGamesLabel + QStringLiteral(" (") + QString::number(registeredGames) + u')';
        payload.url = SharePayload::seoUrlForLocale(locale);
    }
    payload.subtitle = ShareCopy::of(locale).tagline;
    payload.accentColors = {kIndigo, kCyan};
    // The count tag always follows the listed titles, even when the title shows the registered
    // count.
    payload.tags = pageTags(listed);
    // The first eight titles; a shorter list is kept whole.
    payload.items = listedTitles.mid(0, kMaxItems);
    return payload;
}

SharePayload SharePayloadFactory::favorites(const ShareLocale& locale, const QString& favoritesLabel,
                                            const QString& favoritesEmptyText,
                                            const QStringList& favoriteTitles) {
    const QString count = QString::number(favoriteTitles.size());
    SharePayload payload;
    payload.contentType = ShareContentType::favorites;
    payload.title = kHeart + favoritesLabel + QStringLiteral(" (") + count + u')';
    // An empty list shows the given empty text. Otherwise the subtitle shows up to four titles
    // joined with the dot separator, while the count in the title covers all of them.
    payload.subtitle = favoriteTitles.isEmpty() ? favoritesEmptyText
                                                : favoriteTitles.mid(0, kFavoritesInSubtitle).join(kDot);
    payload.url = SharePayload::seoUrlForLocale(locale);
    payload.accentColors = {kPink, kViolet};
    payload.tags = {kHeart + count, QStringLiteral("500 3D Games")};
    payload.items = favoriteTitles.mid(0, kMaxItems);
    return payload;
}

SharePayload SharePayloadFactory::achievements(const ShareLocale& locale, const QString& achievementsTitle,
                                               int unlockedCount, int totalPlays,
                                               std::optional<int> highestBest,
                                               const QList<std::pair<QString, int>>& leaderboard) {
    const QString unlocked = QString::number(unlockedCount);
    // The total is a fixed achievement count, not a value from the caller.
    const QString total = QString::number(kAchievementCount);
    SharePayload payload;
    payload.contentType = ShareContentType::achievements;
    payload.title = kTrophy + achievementsTitle;
    payload.subtitle = unlocked + QStringLiteral(" / ") + total + kDot + QString::number(totalPlays);
    payload.url = SharePayload::seoUrlForLocale(locale);
    payload.accentColors = {kAmber, kRed};
    // A missing or non-positive highest best leaves the score unset, so no score is shown.
    if (highestBest && *highestBest >= 1) {
        payload.score = highestBest;
    }
    payload.tags = {kTrophy + unlocked + u'/' + total, kGamepad + QString::number(totalPlays)};
    // Up to six leaderboard rows, each "title · best"; ("Snake", 300) becomes "Snake · 300".
    for (const auto& [title, best] : leaderboard.mid(0, kLeaderboardItems)) {
        payload.items.append(title + kDot + QString::number(best));
    }
    return payload;
}

QString SharePayloadFactory::categoryEmoji(const QString& categoryName) {
    static const QHash<QString, QString> emoji{
        {QStringLiteral("casual"), QStringLiteral("\U0001F36C")},
        {QStringLiteral("puzzle"), QStringLiteral("\U0001F9E9")},
        {QStringLiteral("arcade"), QStringLiteral("\U0001F579\uFE0F")},
        {QStringLiteral("board"), QStringLiteral("\u265F\uFE0F")},
        {QStringLiteral("card"), QStringLiteral("\U0001F0CF")},
        {QStringLiteral("sports"), QStringLiteral("\u26BD")},
        {QStringLiteral("word"), QStringLiteral("\U0001F4DA")},
        {QStringLiteral("brain"), QStringLiteral("\U0001F9E0")},
        {QStringLiteral("action"), QStringLiteral("\U0001F680")},
        {QStringLiteral("party"), QStringLiteral("\U0001F389")},
    };
    // An unknown category gives an empty string, so a catalog title then begins with the space
    // before the label.
    return emoji.value(categoryName);
}

}  // namespace tolvaren
