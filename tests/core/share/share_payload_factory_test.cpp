/*
 * Checks that the share payload factory turns each shareable screen (game card, live game, result,
 * home page, catalog, favorites and achievements) into a payload with the expected content type,
 * title, subtitle, URL, tags, items and accent colors. Each test calls one static factory method
 * with the English locale and compares the fields one by one. Expected URLs are built by home()
 * from the configured web address plus the locale segment, and game or category paths are appended
 * to that. EXPECT_FALSE on an optional field means the factory leaves that field empty for the
 * given inputs.
 */
#include "app/build_config.h"
#include "core/share/share_copy.h"
#include "core/share/share_payload_factory.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Every test uses this locale, so every expected URL carries the "/en/" segment that home()
// appends.
const ShareLocale kEnglish{"en", ""};
const QColor kIndigo = QColor::fromRgba(0xFF6366F1);
const QColor kPink = QColor::fromRgba(0xFFEC4899);
// The expected locale root: kWebAddress from the build config followed by "/en/"; game and
// category URLs below extend it.
QString home() { return QString::fromUtf8(kWebAddress) + "/en/"; }

TEST(SharePayloadFactoryTest, GameCard) {
    // With score 420 the card keeps the score, links to game/<id>/ under the root, and gets the
    // two accent colors declared above.
    const auto played = SharePayloadFactory::gameCard(kEnglish, "sudoku", "Sudoku", "Fill the grid", 420);
    EXPECT_EQ(played.contentType, ShareContentType::game);
    EXPECT_EQ(played.title, "Sudoku");
    EXPECT_EQ(played.subtitle, "Fill the grid");
    EXPECT_EQ(played.url, home() + "game/sudoku/");
    EXPECT_EQ(played.gameId, "sudoku");
    EXPECT_EQ(played.accentColors, (QList<QColor>{kIndigo, kPink}));
    EXPECT_EQ(played.score, 420);
    // For these inputs the tags are three fixed English strings that do not come from the title or
    // subtitle arguments.
    EXPECT_EQ(played.tags, (QStringList{"30 Levels", "3D", "Free"}));
    EXPECT_FALSE(played.level);
    EXPECT_FALSE(played.newBest);

    // A nullopt score passes through as an empty score rather than zero.
    EXPECT_FALSE(SharePayloadFactory::gameCard(kEnglish, "sudoku", "S", "D", std::nullopt).score);
}

TEST(SharePayloadFactoryTest, LiveGameFlagsNewBest) {
    // Expected newBest: true when the score is above zero and at least the best. So 50 against 50
    // counts as a tie win, while 0 against 0 and 49 against 50 do not.
    const struct {
        int score;
        int best;
        bool newBest;
    } cases[] = {{0, 0, false}, {1, 0, true}, {50, 50, true}, {49, 50, false}, {80, 50, true}};
    for (const auto& c : cases) {
        // Level 7 and the PNG bytes are passed through unchanged as level and heroImagePng.
        const auto p = SharePayloadFactory::liveGame(kEnglish, "game_2048", "2048", "Merge", c.score, 7,
                                                     c.best, QByteArray("png"));
        EXPECT_EQ(p.newBest, c.newBest) << c.score << " vs " << c.best;
        EXPECT_EQ(p.contentType, ShareContentType::liveBattle);
        EXPECT_EQ(p.score, c.score);
        EXPECT_EQ(p.level, 7);
        EXPECT_EQ(p.heroImagePng, QByteArray("png"));
        // Live payloads carry neither an outcome nor stars.
        EXPECT_FALSE(p.won);
        EXPECT_FALSE(p.stars);
    }
}

TEST(SharePayloadFactoryTest, ResultCarriesOutcomeAndStarsOfAWin) {
    // A won result with score 900 against a best of 100 keeps won and its 2 stars, and is flagged
    // newBest because 900 is above 100.
    const auto win = SharePayloadFactory::result(kEnglish, "sudoku", "Sudoku", "D", 900, 3, 100,
                                                 std::nullopt, true, 2);
    EXPECT_EQ(win.contentType, ShareContentType::result);
    EXPECT_EQ(win.won, true);
    EXPECT_EQ(win.stars, 2);
    EXPECT_TRUE(win.newBest);
    // A loss scoring 10 against a best of 100 is not a new best, and its 0 stars leave the stars
    // field empty.
    const auto loss = SharePayloadFactory::result(kEnglish, "sudoku", "Sudoku", "D", 10, 3, 100,
                                                  std::nullopt, false, 0);
    EXPECT_EQ(loss.won, false);
    EXPECT_FALSE(loss.stars);
    EXPECT_FALSE(loss.newBest);
}

TEST(SharePayloadFactoryTest, PageAndCatalog) {
    // The page payload takes the game count (250) only for its first tag; its subtitle is the
    // tagline from ShareCopy for the same locale.
    const auto page = SharePayloadFactory::page(kEnglish, 250);
    EXPECT_EQ(page.contentType, ShareContentType::page);
    EXPECT_EQ(page.title, "Tolvaren");
    EXPECT_EQ(page.subtitle, ShareCopy::of(kEnglish).tagline);
    EXPECT_EQ(page.url, home());
    EXPECT_FALSE(page.gameId);
    EXPECT_EQ(page.tags, (QStringList{"250 3D Games", "30 Levels", "Zero Ads"}));

    QStringList titles;
    for (int i = 1; i <= 12; ++i) {
        titles << QString("Game %1").arg(i);
    }
    // Without a category, the title counts the total (250), items keep only the first 8 of the 12
    // titles, and the first tag counts the 12 titles passed in.
    const auto all = SharePayloadFactory::catalog(kEnglish, "Games", 250, std::nullopt, titles);
    EXPECT_EQ(all.title, "Games (250)");
    EXPECT_EQ(all.url, home());
    EXPECT_EQ(all.accentColors, (QList<QColor>{kIndigo, QColor::fromRgba(0xFF06B6D4)}));
    EXPECT_EQ(all.items, titles.mid(0, 8));
    EXPECT_EQ(all.tags.front(), "12 3D Games");

    // With a category, the title gets that category's emoji and counts the 5 titles passed in, not
    // 250, and the URL gets category/<id>/.
    const auto puzzles = SharePayloadFactory::catalog(kEnglish, "Games", 250,
                                                      ShareCategory{"puzzle", "Puzzle"}, titles.mid(0, 5));
    EXPECT_EQ(puzzles.title, QStringLiteral("\U0001F9E9 Puzzle (5)"));
    EXPECT_EQ(puzzles.url, home() + "category/puzzle/");
    EXPECT_EQ(puzzles.items.size(), 5);
    EXPECT_EQ(SharePayloadFactory::categoryEmoji("arcade"), QStringLiteral("\U0001F579\uFE0F"));
}

TEST(SharePayloadFactoryTest, FavoritesWithAndWithoutEntries) {
    // An empty list gives a count of 0, uses the empty-text argument as the subtitle, and links to
    // the locale root.
    const auto none = SharePayloadFactory::favorites(kEnglish, "Favorites", "No favorites", {});
    EXPECT_EQ(none.contentType, ShareContentType::favorites);
    EXPECT_EQ(none.title, QStringLiteral("\u2764\uFE0F Favorites (0)"));
    EXPECT_EQ(none.subtitle, "No favorites");
    EXPECT_TRUE(none.items.isEmpty());
    EXPECT_EQ(none.url, home());

    const QStringList six{"A", "B", "C", "D", "E", "F"};
    const auto some = SharePayloadFactory::favorites(kEnglish, "Favorites", "No favorites", six);
    // With six names, the subtitle joins only the first four with middle dots, while items keep
    // all six.
    EXPECT_EQ(some.subtitle, QStringLiteral("A \u00B7 B \u00B7 C \u00B7 D"));
    // The second tag is fixed text that does not depend on the six entries or on any count
    // argument.
    EXPECT_EQ(some.tags, (QStringList{QStringLiteral("\u2764\uFE0F 6"), "500 3D Games"}));
    EXPECT_EQ(some.items, six);
    EXPECT_EQ(some.accentColors, (QList<QColor>{kPink, QColor::fromRgba(0xFF8B5CF6)}));
}

TEST(SharePayloadFactoryTest, Achievements) {
    // Nine board entries, G0 to G8, with scores from 100 down to 92.
    QList<std::pair<QString, int>> board;
    for (int i = 0; i < 9; ++i) {
        board.append({QString("G%1").arg(i), 100 - i});
    }
    // Here 3 is the unlocked count, 42 the games figure and 100 the score. The subtitle shows "3 /
    // 8" although 8 is not an argument, and items are capped at 6 of the 9 entries, each formatted
    // as "name · score".
    const auto p = SharePayloadFactory::achievements(kEnglish, "Achievements", 3, 42, 100, board);
    EXPECT_EQ(p.contentType, ShareContentType::achievements);
    EXPECT_EQ(p.title, QStringLiteral("\U0001F3C6 Achievements"));
    EXPECT_EQ(p.subtitle, QStringLiteral("3 / 8 \u00B7 42"));
    EXPECT_EQ(p.score, 100);
    EXPECT_EQ(p.tags, (QStringList{QStringLiteral("\U0001F3C6 3/8"), QStringLiteral("\U0001F3AE 42")}));
    EXPECT_EQ(p.items.size(), 6);
    EXPECT_EQ(p.items.front(), QStringLiteral("G0 \u00B7 100"));
    EXPECT_EQ(p.accentColors, (QList<QColor>{QColor::fromRgba(0xFFF59E0B), QColor::fromRgba(0xFFEF4444)}));

    // A score of 0 and a nullopt score both leave the payload's score empty.
    EXPECT_FALSE(SharePayloadFactory::achievements(kEnglish, "A", 0, 0, 0, {}).score);
    EXPECT_FALSE(SharePayloadFactory::achievements(kEnglish, "A", 0, 0, std::nullopt, {}).score);
}

}  // namespace
}  // namespace tolvaren
