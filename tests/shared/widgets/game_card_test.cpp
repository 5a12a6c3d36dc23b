/*
 * Tests GameCard and GameCardGrid: the favourite heart, the routes a tap pushes, how each part of
 * a card calls its action, texts from keys, category tints, pixel layout in both directions, and
 * the grid's column and height rules. Cards built with gameCardActions over FakeCatalogContainer
 * use its router and storage. Other cards get hand-built GameCardActions that record calls. The
 * pixel test renders with the app fonts and scans for coloured columns.
 */
#include "shared/widgets/game_card.h"

#include "core/router/app_router.h"
#include "core/share/share_payload.h"
#include "features/common/card_actions.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/game_card_grid.h"
#include "shared/widgets/round_icon_button.h"
#include "support/fake_catalog.h"
#include "support/test_support.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::iconModule;
using testing::waitUntil;

// Reads the stored set of favourite ids; false while the provider has no data yet.
bool storedFavorite(ProviderContainer& container, const QString& id) {
    const auto value = container.read(favoriteIdsProvider);
    return value.hasData() && value.requireData().contains(id);
}

TEST(GameCardTest, EachHeartTapTogglesTheStoredFavoriteOnceAndTheHeartFollowsTheStream) {
    const GameModulePtr module = iconModule(QStringLiteral("alpha"));
    FakeCatalogContainer container({module});
    GameCard card(gameCardActions(*container), module, std::nullopt);
    card.resize(200, 230);
    card.show();
    // Waits for the first set of favourites, so the card's heart reflects storage rather than its
    // initial state.
    ASSERT_TRUE(waitUntil([&] { return container->read(favoriteIdsProvider).hasData(); }));
    EXPECT_FALSE(card.showsFavorite());
    EXPECT_EQ(card.heartButton()->iconName(), QStringLiteral("favorite_outlined"));

    QTest::mouseClick(card.heartButton(), Qt::LeftButton);
    // The card changes nothing itself; the stream brings the new set.
    EXPECT_FALSE(card.showsFavorite());
    ASSERT_TRUE(waitUntil([&] { return card.showsFavorite(); }));
    EXPECT_TRUE(storedFavorite(*container, "alpha"));
    EXPECT_EQ(card.heartButton()->iconName(), QStringLiteral("favorite_rounded"));

    // Three quick taps: three toggles, so the game ends up not a favourite.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(card.heartButton(), Qt::LeftButton);
    }
    // Storage is checked first, then the card, which learns of the change only later through the
    // stream.
    ASSERT_TRUE(waitUntil([&] { return !storedFavorite(*container, "alpha"); }));
    ASSERT_TRUE(waitUntil([&] { return !card.showsFavorite(); }));
    // A toggle from outside the card reaches it through the stream too.
    container.storage().toggleFavorite("alpha").wait();
    ASSERT_TRUE(waitUntil([&] { return card.showsFavorite(); }));
}

TEST(GameCardTest, ATapOnTheCardPushesTheGameRouteButTheShareButtonDoesNot) {
    const GameModulePtr plain = iconModule(QStringLiteral("alpha"));
    // An id with a space and a slash, to check that route segments are percent-encoded.
    const GameModulePtr spaced = iconModule(QStringLiteral("odd id/1"));
    FakeCatalogContainer container({plain, spaced});
    std::shared_ptr<AppRouter> router = container->read(appRouterProvider);

    GameCard card(gameCardActions(*container), plain, 12);
    card.resize(200, 230);
    card.show();
    // A click on the card body away from the header buttons.
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(60, 180));
    EXPECT_EQ(router->location(), QStringLiteral("/g/alpha"));
    // pop succeeding shows that a route was pushed, and clears it before the next card.
    EXPECT_TRUE(router->pop());

    GameCard other(gameCardActions(*container), spaced, std::nullopt);
    other.resize(200, 230);
    other.show();
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(30, 150));
    // The space becomes %20 and the slash %2F, so the id stays one route segment.
    EXPECT_EQ(router->location(), QStringLiteral("/g/odd%20id%2F1"));
}

TEST(GameCardTest, EachPartOfTheCardCallsItsOwnActionWithTheGame) {
    const GameModulePtr module = iconModule(QStringLiteral("alpha"));
    QStringList calls;
    std::function<void()> favoritesChanged;
    bool favorite = false;
    GameCardActions actions;
    actions.open = [&](const QString& id) { calls << "open " + id; };
    actions.toggleFavorite = [&](const QString& id) { calls << "favorite " + id; };
    actions.watchFavorite = [&](QObject*, const QString& id, std::function<void()> changed) {
        favoritesChanged = std::move(changed);
        return favorite && id == "alpha";
    };
    actions.share = [&](QWidget* host, const SharePayload& payload) {
        // The test expects the share action to receive the game id and a link containing the
        // game's path.
        calls << "share " + payload.gameId.value_or(QString()) + (payload.url.contains("/game/alpha/") ? " link" : "");
        // The host passed to share is the card itself.
        EXPECT_EQ(host->objectName(), "card");
    };
    GameCard card(actions, module, 12);
    card.setObjectName("card");
    card.resize(200, 230);
    card.show();

    QTest::mouseClick(card.heartButton(), Qt::LeftButton);
    QTest::mouseClick(card.shareButton(), Qt::LeftButton);
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(60, 180));
    // One call per click, in click order.
    EXPECT_EQ(calls, (QStringList{"favorite alpha", "share alpha link", "open alpha"}));
    // The heart shows what the screen says, when the screen says it changed.
    EXPECT_FALSE(card.showsFavorite());
    favorite = true;
    ASSERT_TRUE(favoritesChanged);
    // The callback carries no value, so the card can learn the new state only by asking
    // watchFavorite again, which now returns true.
    favoritesChanged();
    EXPECT_TRUE(card.showsFavorite());

    // Actions that throw, or none at all, change nothing and reach no further.
    GameCardActions throwing;
    throwing.open = [](const QString&) { throw std::runtime_error("no router"); };
    throwing.watchFavorite = [](QObject*, const QString&, std::function<void()>) -> bool {
        throw std::runtime_error("no storage");
    };
    GameCard failing(throwing, module, std::nullopt);
    // `{}` leaves every action empty.
    GameCard bare({}, module, std::nullopt);
    for (GameCard* each : {&failing, &bare}) {
        each->resize(200, 230);
        each->show();
        QTest::mouseClick(each->heartButton(), Qt::LeftButton);
        QTest::mouseClick(each->shareButton(), Qt::LeftButton);
        QTest::mouseClick(each, Qt::LeftButton, Qt::NoModifier, QPoint(60, 180));
        EXPECT_FALSE(each->showsFavorite());
    }
}

TEST(GameCardTest, TextsComeFromTheKeysAndUnknownKeysShowThemselves) {
    const GameModulePtr known = iconModule(QStringLiteral("game_2048"), GameCategory::puzzle, false,
                                           QStringLiteral("game2048Title"), QStringLiteral("game2048Desc"));
    const GameModulePtr unknown = iconModule(QStringLiteral("mystery"));
    FakeCatalogContainer container({known, unknown});
    GameCard knownCard(gameCardActions(*container), known, std::nullopt);
    GameCard unknownCard(gameCardActions(*container), unknown, std::nullopt);
    // A known title key resolves to its text.
    EXPECT_EQ(knownCard.title(), QStringLiteral("2048"));
    // Unknown ids fall back to the id with a _title or _desc suffix.
    EXPECT_EQ(unknownCard.title(), QStringLiteral("mystery_title"));
    EXPECT_EQ(unknownCard.description(), QStringLiteral("mystery_desc"));
}

TEST(GameCardTest, DarkTintsAreTheLightTintsBlendedTowardsNavy) {
    EXPECT_EQ(GameCard::categoryTint(GameCategory::party, false), QColor(0xF5, 0xD0, 0xFE));
    const QColor dark = GameCard::categoryTint(GameCategory::party, true);
    // Dark tints are the light tint moved 72 % of the way towards navy.
    const QColor expected = ColorShading::lerp(QColor(0xF5, 0xD0, 0xFE), QColor(0x0F, 0x17, 0x2A), 0.72);
    EXPECT_EQ(dark, expected);
    EXPECT_EQ(GameCard::categoryEmoji(GameCategory::board), QStringLiteral("\u265F\uFE0F"));
}

// The leftmost and rightmost columns, within rows [top, bottom) and inside the
// card's border, of the pixels that pass `ink`; {-1, -1} when there are none.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom, const std::function<bool(QColor)>& ink) {
    // Skips the border, rounded up plus one pixel, so the border's own antialiased pixels are not
    // counted.
    const int border = static_cast<int>(std::ceil(GameCard::kBorderWidth)) + 1;
    int left = -1;
    int right = -1;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
        for (int x = border; x < image.width() - border; ++x) {
            if (ink(image.pixelColor(x, y))) {
                // The first hit sets left; later hits can only move it further left.
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

bool near(const QColor& a, const QColor& b) {
    // Colours count as equal when the red, green and blue differences sum to less than 12, which
    // lets antialiased pixels pass.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
}

TEST(GameCardTest, TheBodyStartsAtTheLeftOrInRightToLeftAtTheRightWhileTheHeaderKeepsItsCorners) {
    // Registered fonts make the text widths, and so the scanned columns, the same on every run.
    ASSERT_TRUE(AppFonts::ensureRegistered());
    const GameModulePtr module = iconModule(QStringLiteral("alpha"), GameCategory::puzzle);
    const QColor tint = GameCard::categoryTint(GameCategory::puzzle, false);
    const QColor orange(0xF9, 0x73, 0x16);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool rtl = direction == Qt::RightToLeft;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        // A best score is given so the bottom row shows it next to the category pill.
        GameCard card({}, module, 1200);
        card.setLayoutDirection(direction);
        card.resize(175, 205);
        card.show();
        // Scaling back to the card size makes one image pixel match one widget pixel on screens
        // with a device pixel ratio above 1.
        const QImage image = card.grab().toImage().scaled(card.size());
        // The body's text column, 10 px in from the inner edges.
        const double start = GameCard::kBorderWidth + 10;
        const double end = card.width() - GameCard::kBorderWidth - 10;
        // The body starts below the lift room, the border and the header, plus 9 px.
        const int bodyTop = static_cast<int>(GameCard::kLiftRoom + GameCard::kBorderWidth + GameCard::kHeaderHeight) + 9;

        // The title, navy on white, in its first line of the body.
        const auto [titleLeft, titleRight] =
            inkColumns(image, bodyTop + 2, bodyTop + 16, [](QColor c) { return qGray(c.rgb()) < 110; });
        ASSERT_GE(titleLeft, 0);
        if (rtl) {
            // Right to left, the title ends within 3 px of the column's end and leaves more than
            // 30 px at its start; left to right it is the mirror image.
            EXPECT_GE(titleRight, end - 3);
            EXPECT_GT(titleLeft, start + 30);
        } else {
            EXPECT_LE(titleLeft, start + 3);
            EXPECT_LT(titleRight, end - 30);
        }

        // The bottom row: the category pill from the start, then the best score.
        const int rowTop = card.height() - 50;
        const auto [pillLeft, pillRight] = inkColumns(image, rowTop, card.height(), [&](QColor c) { return near(c, tint); });
        const auto [scoreLeft, scoreRight] =
            inkColumns(image, rowTop, card.height(), [&](QColor c) { return near(c, orange); });
        ASSERT_GE(pillLeft, 0);
        ASSERT_GE(scoreLeft, 0);
        if (rtl) {
            EXPECT_GE(pillRight, end - 4);
            EXPECT_LT(scoreRight, pillLeft);
        } else {
            EXPECT_LE(pillLeft, start + 4);
            EXPECT_GT(scoreLeft, pillRight);
        }

        // The heart and the share button stay at the right of the header.
        EXPECT_GT(card.heartButton()->geometry().left(), card.width() / 2);
        EXPECT_GT(card.shareButton()->geometry().left(), card.width() / 2);
    }
}

TEST(GameCardGridTest, ColumnsFollowTheWidthAndCellsKeepTheirRatio) {
    struct Case {
        int width;
        int columns;
    };
    for (const Case c : {Case{1280, 5}, Case{1050, 5}, Case{1049, 4}, Case{820, 4}, Case{819, 3}, Case{560, 3},
                         Case{559, 2}, Case{300, 2}}) {
        // Breakpoints: 1050 and up give 5 columns, 820 to 1049 give 4, 560 to 819 give 3, and
        // narrower widths give 2.
        EXPECT_EQ(GameCardGrid::columnsForWidth(c.width), c.columns) << c.width;
    }
    // 358 px, 2 columns: cells of 172 × 200, two rows and one gap.
    EXPECT_EQ(GameCardGrid::heightFor(358, 3), 414);
    EXPECT_EQ(GameCardGrid::heightFor(358, 0), 0);

    const std::vector<GameModulePtr> modules{iconModule("a"), iconModule("b"), iconModule("c")};
    FakeCatalogContainer container(modules);
    GameCardGrid grid(gameCardActions(*container));
    grid.setEntries({{modules[0], std::nullopt}, {modules[1], 5}, {modules[2], std::nullopt}});
    const std::vector<GameCard*> first = grid.cards();
    grid.setEntries({{modules[0], std::nullopt}, {modules[1], 5}, {modules[2], std::nullopt}});
    // Cards are compared as pointers, so the equal list must reuse the very same GameCard objects.
    EXPECT_EQ(grid.cards(), first);  // an equal list keeps its cards
    grid.resize(358, grid.heightForWidth(358));
    grid.show();
    // The second cell starts at 172 + 14 = 186, and the third opens a new row at 200 + 14 = 214.
    EXPECT_EQ(grid.cards()[1]->geometry(), QRect(186, 0, 172, 200));
    EXPECT_EQ(grid.cards()[2]->geometry().top(), 214);
}

}  // namespace
}  // namespace tolvaren
