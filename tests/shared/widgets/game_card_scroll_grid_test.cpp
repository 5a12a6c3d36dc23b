#include "shared/widgets/game_card_scroll_grid.h"

#include "features/common/card_actions.h"
#include "shared/widgets/game_card.h"
#include "support/fake_catalog.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::iconModule;

std::vector<GameModulePtr> modules(int count) {
    std::vector<GameModulePtr> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(iconModule(QStringLiteral("game_%1").arg(i, 3, 10, QLatin1Char('0'))));
    }
    return list;
}

std::vector<GameCardEntry> entriesOf(const std::vector<GameModulePtr>& list) {
    std::vector<GameCardEntry> entries;
    for (const GameModulePtr& module : list) {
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
    EXPECT_EQ(GameCardGrid::columnsForWidth(viewportWidth - 32), 5);
    EXPECT_EQ(grid.widget()->height(), grid.contentHeightFor(viewportWidth, 250));
    // A few rows (and one beyond the edge), not 250 cards.
    const std::size_t placed = grid.placedCards().size();
    EXPECT_GT(placed, 5u);
    EXPECT_LT(placed, 40u);
    EXPECT_EQ(placed % 5, 0u);
    EXPECT_EQ(grid.placedCards()[0]->geometry(), grid.cellRect(0));
    const QRect second = grid.cellRect(1);
    EXPECT_EQ(second.left() - grid.cellRect(0).right() - 1, 14);
    EXPECT_NEAR(second.width() / static_cast<double>(second.height()), 0.86, 0.01);

    // Scrolling to the end places the last cards.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    ASSERT_FALSE(grid.placedCards().empty());
    EXPECT_EQ(grid.placedCards().back()->module()->metadata().id, QStringLiteral("game_249"));
    EXPECT_TRUE(grid.placedCards().back()->isVisible());
    EXPECT_FALSE(grid.cardAt(0)->isVisible());
}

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
    EXPECT_EQ(grid.keptCardCount(), 1);
    grid.setEntries({});
    EXPECT_TRUE(grid.placedCards().empty());
    EXPECT_EQ(grid.widget()->height(), 0);
}

}  // namespace
}  // namespace tolvaren
