/*
 * Tests FavoritesScreen with a twelve-game fake registry. The tests cover how the empty-state
 * invitation is laid out and where it leads, the order and removal of favourites, favourites with
 * no registered game, the favourites share poster and the active language. Favourites change only
 * through the storage's toggleFavorite. The screen receives them asynchronously through
 * favoriteIdsProvider, so each check after a toggle polls with waitUntil.
 */
#include "features/favorites/favorites_screen.h"

#include "core/router/app_router.h"
#include "features/favorites/favorites_empty_state.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/app_bar_share_button.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/game_card.h"
#include "shared/widgets/game_card_scroll_grid.h"
#include "shared/widgets/round_icon_button.h"
#include "support/fake_catalog.h"
#include "support/test_support.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::iconModule;
using testing::waitUntil;

// Prefix of the app bar title, the poster title and the poster's first tag.
const QString kHeart = QStringLiteral("\u2764\uFE0F ");
// The English empty-state text, which is also the poster subtitle when there are no favourites.
const QString kEmptyText = QStringLiteral("No favorite games yet. Tap the heart on any game to pin it here.");

// game_00 … game_11, titles "game_NN_title".
std::vector<GameModulePtr> catalog() {
    std::vector<GameModulePtr> modules;
    // Categories cycle with i % 10, so the twelve games spread over ten category values.
    for (int i = 0; i < 12; ++i) {
        modules.push_back(iconModule(QStringLiteral("game_%1").arg(i, 2, 10, QLatin1Char('0')),
                                     static_cast<GameCategory>(i % 10)));
    }
    return modules;
}

QString gameId(int index) {
    return QStringLiteral("game_%1").arg(index, 2, 10, QLatin1Char('0'));
}

QStringList ids(const std::vector<GameModulePtr>& modules) {
    QStringList list;
    for (const GameModulePtr& module : modules) {
        list.append(module->metadata().id);
    }
    return list;
}

// Waits for the storage write only; the screen still updates later through the provider.
void toggle(FakeCatalogContainer& container, const QString& id) {
    container.storage().toggleFavorite(id.toStdString()).wait();
}

// Returns an empty set while the favourite set is still loading.
QSet<QString> storedFavorites(FakeCatalogContainer& container) {
    const auto value = container->read(favoriteIdsProvider);
    return value.dataOrNull() ? *value.dataOrNull() : QSet<QString>();
}

std::unique_ptr<FavoritesScreen> showFavorites(ProviderContainer& container) {
    auto screen = std::make_unique<FavoritesScreen>(container);
    screen->resize(1280, 800);
    screen->show();
    return screen;
}

// The invitation is centred, at most 420 wide with 24 px around it, as tall
// as its wrapped text needs, and it never holds the page at the width it was last shown at.
TEST(FavoritesScreenTest, TheInvitationIsCentredAndFollowsThePageDownToAPhone) {
    FakeCatalogContainer container(catalog());
    auto screen = showFavorites(*container);
    // The widths shrink, grow and shrink further, to check that the invitation never keeps a width
    // from an earlier layout.
    for (const int width : {1280, 390, 1280, 360}) {
        SCOPED_TRACE(width);
        screen->resize(width, 800);
        QCoreApplication::processEvents();
        // The empty state sits inside a child widget, so its geometry is mapped into screen
        // coordinates before centring is checked.
        const QRect empty = screen->emptyState()->geometry().translated(
            screen->emptyState()->parentWidget()->mapTo(screen.get(), QPoint()));
        // For example, 1280 gives the 420 maximum, and 360 gives 360 − 2·24 = 312.
        EXPECT_EQ(empty.width(), std::min(FavoritesScreen::kEmptyStateMaxWidth,
                                          width - 2 * FavoritesScreen::kEmptyStateMargin));
        EXPECT_LE(std::abs(empty.center().x() - screen->rect().center().x()), 1);
        // As tall as its text needs at the width it has.
        EXPECT_GE(empty.height(), screen->emptyState()->heightForWidth(empty.width()));
        // The page's minimum width stays at or below 360, so it can shrink to a phone.
        EXPECT_LE(screen->minimumSizeHint().width(), 360);
    }
}

TEST(FavoritesScreenTest, WhileLoadingAndWithoutFavouritesTheInvitationLeadsToTheCatalog) {
    FakeCatalogContainer container(catalog());
    auto screen = showFavorites(*container);
    // The favourite set has not arrived yet.
    EXPECT_TRUE(screen->showsEmptyState());
    EXPECT_TRUE(screen->emptyState()->isVisible());
    EXPECT_EQ(screen->appBar()->title(), kHeart + "Favorites");
    EXPECT_EQ(screen->emptyState()->message(), kEmptyText);
    EXPECT_EQ(screen->emptyState()->browseButton()->label(), QStringLiteral("Games"));
    ASSERT_TRUE(waitUntil([&] { return container->read(favoriteIdsProvider).hasData(); }));
    EXPECT_TRUE(screen->showsEmptyState());

    std::shared_ptr<AppRouter> router = container->read(appRouterProvider);
    QTest::mouseClick(screen->emptyState()->browseButton(), Qt::LeftButton);
    // The browse button navigates to the catalog route.
    EXPECT_EQ(router->location(), QStringLiteral("/catalog"));
}

TEST(FavoritesScreenTest, FavouritesFollowRegistrationOrderAndTheHeartsOfAnyScreen) {
    FakeCatalogContainer container(catalog());
    auto screen = showFavorites(*container);
    // The games are toggled in the order 9, 2, 5 but listed as 2, 5, 9, which is registration
    // order.
    for (const int index : {9, 2, 5}) {
        toggle(container, gameId(index));
    }
    ASSERT_TRUE(waitUntil([&] { return screen->favorites().size() == 3; }));
    EXPECT_EQ(ids(screen->favorites()), (QStringList{"game_02", "game_05", "game_09"}));
    EXPECT_FALSE(screen->showsEmptyState());
    ASSERT_EQ(screen->grid()->placedCards().size(), 3u);
    EXPECT_TRUE(screen->grid()->placedCards()[0]->isVisible());

    // The heart on this screen's card removes it at the next favourite set.
    GameCard* middle = screen->grid()->placedCards()[1];
    // The card's favourite state also arrives asynchronously, so the test waits for it before
    // clicking the heart.
    ASSERT_TRUE(waitUntil([&] { return middle->showsFavorite(); }));
    QTest::mouseClick(middle->heartButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->favorites().size() == 2; }));
    EXPECT_EQ(ids(screen->favorites()), (QStringList{"game_02", "game_09"}));

    // Clearing the last two favourites brings the invitation back.
    toggle(container, gameId(2));
    toggle(container, gameId(9));
    ASSERT_TRUE(waitUntil([&] { return screen->favorites().empty(); }));
    EXPECT_TRUE(screen->showsEmptyState());
}

TEST(FavoritesScreenTest, AnUnregisteredFavouriteIsHiddenUncountedAndStillStored) {
    FakeCatalogContainer container(catalog());
    auto screen = showFavorites(*container);
    // This id matches no registered game.
    toggle(container, QStringLiteral("withdrawn_remote_game"));
    toggle(container, gameId(4));
    // Storage keeps both ids, but the screen lists, counts and shares only the registered one.
    ASSERT_TRUE(waitUntil([&] { return storedFavorites(container).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return screen->favorites().size() == 1; }));
    EXPECT_EQ(ids(screen->favorites()), (QStringList{"game_04"}));
    EXPECT_EQ(screen->grid()->entries().size(), 1u);
    const SharePayload payload = screen->sharePayload();
    EXPECT_EQ(payload.title, kHeart + "Favorites (1)");
    EXPECT_EQ(payload.items, (QStringList{"game_04_title"}));
    // Hiding the unregistered id does not remove it from storage.
    EXPECT_TRUE(storedFavorites(container).contains(QStringLiteral("withdrawn_remote_game")));
}

struct PosterCase {
    const char* name;
    int favourites;
    QString title;
    QString subtitle;
    QString firstTag;
    int items;
};

TEST(FavoritesScreenTest, ThePosterCountsTheFavouritesAndListsTheFirstEight) {
    // Subtitle traces: no favourites gives the empty text; one gives that game's title; ten join
    // the first four titles with a separator, while the item list stops at eight.
    const PosterCase cases[] = {
        {"none", 0, kHeart + "Favorites (0)", kEmptyText, kHeart + "0", 0},
        {"one", 1, kHeart + "Favorites (1)", "game_00_title", kHeart + "1", 1},
        {"ten", 10, kHeart + "Favorites (10)",
         QStringLiteral("game_00_title \u00B7 game_01_title \u00B7 game_02_title \u00B7 game_03_title"), kHeart + "10",
         8},
    };
    for (const PosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh container, so favourites from earlier cases do not carry over.
        FakeCatalogContainer container(catalog());
        auto screen = showFavorites(*container);
        // The games are toggled in descending order, yet items are expected in ascending order, so
        // the poster follows registry order.
        for (int i = c.favourites - 1; i >= 0; --i) {
            toggle(container, gameId(i));
        }
        ASSERT_TRUE(waitUntil([&] {
            return container->read(favoriteIdsProvider).hasData() &&
                   screen->favorites().size() == static_cast<std::size_t>(c.favourites);
        }));
        const SharePayload payload = screen->sharePayload();
        EXPECT_EQ(payload.contentType, ShareContentType::favorites);
        EXPECT_EQ(payload.title, c.title);
        EXPECT_EQ(payload.subtitle, c.subtitle);
        // The first tag counts the favourites; the second tag is fixed text.
        EXPECT_EQ(payload.tags, (QStringList{c.firstTag, "500 3D Games"}));
        ASSERT_EQ(payload.items.size(), c.items);
        for (int i = 0; i < c.items; ++i) {
            EXPECT_EQ(payload.items[i], gameId(i) + "_title");
        }
        EXPECT_TRUE(payload.url.endsWith(QStringLiteral("/en/"))) << payload.url.toStdString();
        // These accent colours differ from the catalog poster's.
        EXPECT_EQ(payload.accentColors, (QList<QColor>{QColor(0xEC, 0x48, 0x99), QColor(0x8B, 0x5C, 0xF6)}));
        EXPECT_FALSE(payload.gameId.has_value());
        EXPECT_FALSE(payload.score.has_value());
        EXPECT_FALSE(payload.stars.has_value());
        EXPECT_FALSE(payload.newBest);
    }
}

TEST(FavoritesScreenTest, TheShareButtonOpensTheSheetAndTextsFollowTheLanguage) {
    FakeCatalogContainer container(catalog());
    auto screen = showFavorites(*container);
    EXPECT_EQ(screen->shareButton()->toolTip(), QStringLiteral("Share Game Poster"));
    QTest::mouseClick(screen->shareButton(), Qt::LeftButton);
    auto* sheet = screen->findChild<SharePosterSheet*>();
    ASSERT_NE(sheet, nullptr);
    // The sheet's file name is fixed for the favourites poster.
    EXPECT_EQ(sheet->shareFileName(), QStringLiteral("tolvaren_favorites_xFacebookWhatsapp.png"));
    sheet->closeSheet();

    CurrentLocalizations& current = CurrentLocalizations::instance();
    const AppLocale before = current.locale();
    // The locale is switched on the shared singleton and restored afterwards, so later tests see
    // English.
    current.setLocale(AppLocale{QStringLiteral("es"), QString()});
    EXPECT_EQ(screen->appBar()->title(), kHeart + currentTexts().navFavorites());
    EXPECT_EQ(screen->emptyState()->message(), currentTexts().favoritesEmpty());
    // Checks that the Spanish text really differs, so the equality check above cannot pass on
    // English text.
    EXPECT_NE(screen->emptyState()->message(), kEmptyText);
    current.setLocale(before);
    EXPECT_EQ(screen->emptyState()->message(), kEmptyText);
}

}  // namespace
}  // namespace tolvaren
