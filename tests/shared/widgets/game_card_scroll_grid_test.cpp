/*
 * Tests GameCardScrollGrid, a scrolling grid of game cards that places cards only for the rows in
 * view, and compares its layout with GameCardGrid. Helpers build numbered icon modules and entries
 * without best scores, and FakeCatalogContainer provides what gameCardActions needs. The first
 * tests check which cards are placed, that each game's card is kept, and that a card is replaced
 * when its best score changes. GridUnderTest puts both grids behind the same lambdas, so one
 * right-to-left test covers both.
 */
#include "shared/widgets/game_card_scroll_grid.h"

#include "features/common/card_actions.h"
#include "shared/widgets/game_card.h"
#include "support/fake_catalog.h"

#include <QScrollBar>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::iconModule;

std::vector<GameModulePtr> modules(int count) {
    std::vector<GameModulePtr> list;
    for (int i = 0; i < count; ++i) {
        // Ids are zero-padded to three digits, from game_000 to game_249 for 250 modules.
        list.push_back(iconModule(QStringLiteral("game_%1").arg(i, 3, 10, QLatin1Char('0'))));
    }
    return list;
}

std::vector<GameCardEntry> entriesOf(const std::vector<GameModulePtr>& list) {
    std::vector<GameCardEntry> entries;
    for (const GameModulePtr& module : list) {
        // No best score for any entry.
        entries.push_back({module, std::nullopt});
    }
    return entries;
}

TEST(GameCardScrollGridTest, PlacesCardsOnlyForTheRowsInViewInTheSharedColumns) {
    const std::vector<GameModulePtr> list = modules(250);
    FakeCatalogContainer container(list);
    GameCardScrollGrid grid(gameCardActions(*container));
    grid.resize(1280, 700);
    grid.show();
    grid.setEntries(entriesOf(list));
    const int viewportWidth = grid.viewport()->width();
    // At 1280 px the viewport less 32 px gives 5 columns.
    EXPECT_EQ(GameCardGrid::columnsForWidth(viewportWidth - 32), 5);
    // The content is as tall as all 250 entries need, even though only a few cards exist.
    EXPECT_EQ(grid.widget()->height(), grid.contentHeightFor(viewportWidth, 250));
    // A few rows (and one beyond the edge), not 250 cards.
    const std::size_t placed = grid.placedCards().size();
    EXPECT_GT(placed, 5u);
    EXPECT_LT(placed, 40u);
    // Cards are placed in whole rows of 5.
    EXPECT_EQ(placed % 5, 0u);
    EXPECT_EQ(grid.placedCards()[0]->geometry(), grid.cellRect(0));
    const QRect second = grid.cellRect(1);
    // QRect::right is inclusive, so the -1 makes this the 14 px gap between adjacent cells.
    EXPECT_EQ(second.left() - grid.cellRect(0).right() - 1, 14);
    // Cells keep a width-to-height ratio of about 0.86, for example 172 × 200.
    EXPECT_NEAR(second.width() / static_cast<double>(second.height()), 0.86, 0.01);

    // Scrolling to the end places the last cards.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    ASSERT_FALSE(grid.placedCards().empty());
    EXPECT_EQ(grid.placedCards().back()->module()->metadata().id, QStringLiteral("game_249"));
    EXPECT_TRUE(grid.placedCards().back()->isVisible());
    // After scrolling away, the first game's card still exists but is hidden.
    EXPECT_FALSE(grid.cardAt(0)->isVisible());
}

// Narrowing the list to two games and widening it again must reuse the same GameCard; a changed
// best score must create a new one.
TEST(GameCardScrollGridTest, KeepsCardsPerGameAndReplacesThemWhenTheBestScoreChanges) {
    const std::vector<GameModulePtr> list = modules(12);
    FakeCatalogContainer container(list);
    GameCardScrollGrid grid(gameCardActions(*container));
    grid.resize(390, 844);
    grid.show();
    grid.setEntries(entriesOf(list));
    GameCard* fifth = grid.cardAt(4);
    // Narrowing to two games and widening again moves the same card.
    grid.setEntries({{list[4], std::nullopt}, {list[7], std::nullopt}});
    EXPECT_EQ(grid.placedCards().size(), 2u);
    EXPECT_EQ(grid.placedCards()[0], fifth);
    EXPECT_EQ(fifth->geometry(), grid.cellRect(0));
    grid.setEntries(entriesOf(list));
    EXPECT_EQ(grid.cardAt(4), fifth);

    std::vector<GameCardEntry> scored = entriesOf(list);
    scored[4].bestScore = 99;
    grid.setEntries(scored);
    GameCard* replaced = grid.cardAt(4);
    EXPECT_NE(replaced, fifth);
    EXPECT_EQ(replaced->bestScore(), std::optional<std::int64_t>(99));

    // A new registry without the other games drops their kept cards.
    grid.keepCardsOf({list[4]});
    // Only the game passed to keepCardsOf keeps its card.
    EXPECT_EQ(grid.keptCardCount(), 1);
    grid.setEntries({});
    EXPECT_TRUE(grid.placedCards().empty());
    // With no entries, nothing is placed and the content height drops to 0.
    EXPECT_EQ(grid.widget()->height(), 0);
}

// Both grids of game cards, seen the same way: the widget, the width the
// cards are laid out in, the room at its sides and the box of each card.
struct GridUnderTest {
    const char* name;
    // Builds the grid and fills it with the given modules.
    std::function<std::unique_ptr<QWidget>(const GameCardActions&, const std::vector<GameModulePtr>&)> make;
    // The width the cards are laid out in: the grid itself, or the scroll grid's viewport.
    std::function<int(QWidget&)> width;
    // Room at the sides of the cards; the plain grid has none.
    std::function<QMargins(QWidget&)> padding;
    std::function<QRect(QWidget&, std::size_t)> card;
};

std::vector<GridUnderTest> gridsUnderTest() {
    return {
        {"GameCardGrid",
         [](const GameCardActions& actions, const std::vector<GameModulePtr>& list) {
             auto grid = std::make_unique<GameCardGrid>(actions);
             grid->setEntries(entriesOf(list));
             return std::unique_ptr<QWidget>(std::move(grid));
         },
         [](QWidget& grid) { return grid.width(); }, [](QWidget&) { return QMargins(); },
         [](QWidget& grid, std::size_t index) {
             return static_cast<GameCardGrid&>(grid).cards().at(index)->geometry();
         }},
        {"GameCardScrollGrid",
         [](const GameCardActions& actions, const std::vector<GameModulePtr>& list) {
             auto grid = std::make_unique<GameCardScrollGrid>(actions);
             grid->setEntries(entriesOf(list));
             return std::unique_ptr<QWidget>(std::move(grid));
         },
         [](QWidget& grid) { return static_cast<GameCardScrollGrid&>(grid).viewport()->width(); },
         [](QWidget& grid) { return static_cast<GameCardScrollGrid&>(grid).padding(); },
         [](QWidget& grid, std::size_t index) {
             auto& scroll = static_cast<GameCardScrollGrid&>(grid);
             // Also checks the card against cellRect, so every place check below tests cellRect
             // too.
             EXPECT_EQ(scroll.cardAt(index)->geometry(), scroll.cellRect(index));
             return scroll.cardAt(index)->geometry();
         }},
    };
}

TEST(GameCardGridDirectionTest, RightToLeftTheFirstGameStandsAtTheRightAndTheOrderRunsLeftwards) {
    const std::vector<GameModulePtr> list = modules(6);
    FakeCatalogContainer container(list);
    for (const GridUnderTest& under : gridsUnderTest()) {
        SCOPED_TRACE(under.name);
        std::unique_ptr<QWidget> grid = under.make(gameCardActions(*container), list);
        grid->resize(390, 900);
        grid->show();
        // At 390 px both grids lay out two columns.
        const int width = under.width(*grid);
        const QMargins padding = under.padding(*grid);
        // Two columns at this width.
        const auto expectLeftToRight = [&] {
            const QRect first = under.card(*grid, 0);
            const QRect second = under.card(*grid, 1);
            const QRect third = under.card(*grid, 2);
            EXPECT_EQ(first.left(), padding.left());
            EXPECT_EQ(second.left() - first.right() - 1, 14);
            EXPECT_EQ(third.left(), padding.left());
            EXPECT_GT(third.top(), first.bottom());
        };
        expectLeftToRight();

        grid->setLayoutDirection(Qt::RightToLeft);
        const QRect first = under.card(*grid, 0);
        const QRect second = under.card(*grid, 1);
        const QRect third = under.card(*grid, 2);
        // left plus width is one past the inclusive right edge, so the first card ends flush
        // against the right padding.
        EXPECT_EQ(first.left() + first.width(), width - padding.right());
        EXPECT_EQ(first.left() - second.right() - 1, 14);
        EXPECT_EQ(second.left(), padding.left());
        EXPECT_EQ(third.left() + third.width(), width - padding.right());
        EXPECT_GT(third.top(), first.bottom());
        EXPECT_EQ(first.size(), second.size());

        // The language can change while the grid is shown.
        grid->setLayoutDirection(Qt::LeftToRight);
        // Switching back must restore the left-to-right places.
        expectLeftToRight();
    }
}

}  // namespace
}  // namespace tolvaren
