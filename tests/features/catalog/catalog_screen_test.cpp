/*
 * Tests CatalogScreen against a fake container that holds a fixed six-game registry. The tests
 * cover search, category pills, the dice, the share poster, best scores taken from storage, the
 * active language and right-to-left layout. Each test builds its own FakeCatalogContainer and
 * opens a screen through showCatalog. It then drives the screen with selectCategory,
 * searchEdit()->setText, rollDice or simulated clicks and keys. Results, grid entries, pill labels
 * and sharePayload() are checked right after a search or category change, while storage updates
 * and animations are polled with waitUntil. Two tests use CatalogSearchField on its own to check
 * where the icon and the text sit in each layout direction.
 */
#include "features/catalog/catalog_screen.h"

#include "core/router/app_router.h"
#include "core/share/share_copy.h"
#include "features/catalog/catalog_category_pill.h"
#include "features/catalog/catalog_search_field.h"
#include "features/share/share_poster_sheet.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/app_bar_share_button.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/game_card.h"
#include "shared/widgets/game_card_scroll_grid.h"
#include "support/fake_catalog.h"
#include "support/test_support.h"
#include "support/text_ink.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::FakeCatalogContainer;
using testing::FakeIconModule;
using testing::iconModule;
using testing::waitUntil;

// Prefix of the All pill's label, trailing space included; expected labels are built as kGameDice
// plus the localised text and count.
const QString kGameDice = QStringLiteral("\U0001F3AE ");

// Builds a FakeIconModule from the given metadata. The title and description keys are real
// localisation keys, so searches match the translated text rather than the keys themselves.
GameModulePtr taggedModule(const QString& id, GameCategory category, const QString& titleKey,
                           const QString& descriptionKey, const QStringList& tags) {
    GameMetadata metadata;
    metadata.id = id;
    metadata.titleKey = titleKey;
    metadata.descriptionKey = descriptionKey;
    metadata.category = category;
    metadata.tags = tags;
    return std::make_shared<FakeIconModule>(std::move(metadata));
}

// Six games in four categories, with real text keys.
std::vector<GameModulePtr> catalog() {
    // Registry order is the order every expected result list follows. For example, the board
    // filter yields chess before checkers because chess is registered third and checkers fifth.
    return {
        taggedModule("fruit_merge", GameCategory::casual, "gameFruitMergeTitle", "gameFruitMergeDesc",
                     {"Suika", "merge"}),
        taggedModule("sudoku", GameCategory::puzzle, "gameSudokuTitle", "gameSudokuDesc", {"numbers"}),
        taggedModule("chess", GameCategory::board, "gameChessTitle", "gameChessDesc", {}),
        taggedModule("tile_triple_match", GameCategory::puzzle, "pb_tile_triple_match_t", "pb_tile_triple_match_d",
                     {"tiles"}),
        taggedModule("checkers", GameCategory::board, "gameCheckersTitle", "gameCheckersDesc", {}),
        taggedModule("word_ladder", GameCategory::word, "pe_word_ladder_t", "pe_word_ladder_d", {"letters"}),
    };
}

// Reduces modules to their ids in order, so one comparison checks both which games are listed and
// in what order.
QStringList ids(const std::vector<GameModulePtr>& modules) {
    QStringList list;
    for (const GameModulePtr& module : modules) {
        list.append(module->metadata().id);
    }
    return list;
}

// Labels in the order pills() returns them; the All pill comes first in every expectation below.
QStringList pillLabels(const CatalogScreen& screen) {
    QStringList labels;
    for (const CatalogCategoryPill* pill : screen.pills()) {
        labels.append(pill->label());
    }
    return labels;
}

// The returned unique_ptr owns the widget and destroys it at the end of the test, so the container
// passed in must outlive it. The default 1280x800 is the desktop size.
std::unique_ptr<CatalogScreen> showCatalog(ProviderContainer& container, QSize size = QSize(1280, 800)) {
    auto screen = std::make_unique<CatalogScreen>(container);
    screen->resize(size);
    screen->show();
    return screen;
}

// One search row: the category to select (nullopt means All), the text to type and the ids
// expected, in registry order.
struct SearchCase {
    const char* name;
    QString query;
    std::optional<GameCategory> category;
    QStringList expected;
};

// All rows run on one screen in sequence, and each sets both category and query, so no row depends
// on the one before.
TEST(CatalogScreenTest, SearchesTitlesDescriptionsIdsAndTagsWithinTheChosenCategory) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    const QStringList all{"fruit_merge", "sudoku", "chess", "tile_triple_match", "checkers", "word_ladder"};
    // Traces: "  SUDOKU  " matches because the query is trimmed and case-folded; "9x9 grid"
    // matches sudoku only through its description; "sudoku" under board gives nothing because the
    // category narrows the list before the text matches.
    const SearchCase cases[] = {
        {"empty query lists all", "", std::nullopt, all},
        {"blanks only list all", "   ", std::nullopt, all},
        {"blanks and case around the word", "  SUDOKU  ", std::nullopt, {"sudoku"}},
        {"translated title", "cHeSs", std::nullopt, {"chess"}},
        {"part of an id", "_triple_", std::nullopt, {"tile_triple_match"}},
        {"description only", "9x9 grid", std::nullopt, {"sudoku"}},
        {"tag only, in any case", "SUIKA", std::nullopt, {"fruit_merge"}},
        {"tag only in a later game keeps registry order", "letters", std::nullopt, {"word_ladder"}},
        {"category without a query", "", GameCategory::board, {"chess", "checkers"}},
        {"search within the category", "sudoku", GameCategory::board, {}},
        {"search within another category", "sudoku", GameCategory::puzzle, {"sudoku"}},
        {"no match", "zzz", std::nullopt, {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        screen->selectCategory(c.category);
        screen->searchEdit()->setText(c.query);
        EXPECT_EQ(ids(screen->results()), c.expected);
        // The grid's entry count equals the result count right after setText, so the grid is
        // rebuilt synchronously with the filter.
        EXPECT_EQ(screen->grid()->entries().size(), static_cast<std::size_t>(c.expected.size()));
        EXPECT_EQ(screen->selectedCategory(), c.category);
        // query() keeps the raw text, so "   " stays three blanks even though it lists every game.
        EXPECT_EQ(screen->query(), c.query);
    }
}

// Pill counts come from the whole registry and must not follow the typed filter.
TEST(CatalogScreenTest, EveryKeystrokeRebuildsTheListWhileThePillCountsStay) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    const QStringList pillsBefore = pillLabels(*screen);
    // Counts traced from catalog(): All 6, casual 1, puzzle 2, board 2, word 1, and pills appear
    // in this category order.
    EXPECT_EQ(pillsBefore, (QStringList{kGameDice + "All (6)", QStringLiteral("\U0001F36C Casual (1)"),
                                        QStringLiteral("\U0001F9E9 Puzzle (2)"),
                                        QStringLiteral("\u265F\uFE0F Board (2)"),
                                        QStringLiteral("\U0001F4DA Word & Trivia (1)")}));
    // A category without any registered game has no pill.
    EXPECT_EQ(screen->categoryPill(GameCategory::party), nullptr);
    // The app bar title counts all registered games, whatever is selected.
    EXPECT_EQ(screen->appBar()->title(), QStringLiteral("Games (6)"));

    // Within the board games; the counts stay those of the registry.
    QTest::mouseClick(screen->categoryPill(GameCategory::board), Qt::LeftButton);
    struct Step {
        char key;
        QStringList expected;
    };
    // Trace: "c", "ch" and "che" are in both titles; "ches" is not in "checkers", so only chess is
    // left; "chessx" matches nothing.
    const Step steps[] = {
        {'c', {"chess", "checkers"}},
        {'h', {"chess", "checkers"}},
        {'e', {"chess", "checkers"}},
        {'s', {"chess"}},
        {'s', {"chess"}},
        {'x', {}},
    };
    QString typed;
    for (const Step& step : steps) {
        typed += QLatin1Char(step.key);
        SCOPED_TRACE(typed.toStdString());
        // The key goes to the line edit itself, so this also checks that the edit's text change
        // reaches the screen's filter.
        QTest::keyClick(screen->searchEdit(), step.key);
        // At once: no delay and no minimum length.
        EXPECT_EQ(screen->query(), typed);
        EXPECT_EQ(ids(screen->results()), step.expected);
        EXPECT_EQ(pillLabels(*screen), pillsBefore);
        EXPECT_EQ(screen->appBar()->title(), QStringLiteral("Games (6)"));
    }
    // Removing the 'x' brings the query back to "chess", and the list widens again to chess alone.
    QTest::keyClick(screen->searchEdit(), Qt::Key_Backspace);
    EXPECT_EQ(ids(screen->results()), (QStringList{"chess"}));
}

TEST(CatalogScreenTest, PillsSelectOneCategoryAndTheAllPillClearsIt) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    // With no category selected, the All pill starts out selected.
    EXPECT_TRUE(screen->allCategoriesPill()->isSelected());
    CatalogCategoryPill* puzzle = screen->categoryPill(GameCategory::puzzle);
    ASSERT_NE(puzzle, nullptr);
    QTest::mouseClick(puzzle, Qt::LeftButton);
    EXPECT_EQ(screen->selectedCategory(), GameCategory::puzzle);
    EXPECT_TRUE(puzzle->isSelected());
    EXPECT_FALSE(screen->allCategoriesPill()->isSelected());
    EXPECT_EQ(ids(screen->results()), (QStringList{"sudoku", "tile_triple_match"}));
    // Tapping the chosen pill again keeps it chosen.
    QTest::mouseClick(puzzle, Qt::LeftButton);
    EXPECT_EQ(screen->selectedCategory(), GameCategory::puzzle);
    EXPECT_TRUE(puzzle->isSelected());
    // The pill's selection amount animates over time, so it is polled until it reaches 1.0 after
    // the repeated click.
    ASSERT_TRUE(waitUntil([&] { return puzzle->selectionAmount() >= 1.0; }));
    QTest::mouseClick(screen->allCategoriesPill(), Qt::LeftButton);
    EXPECT_EQ(screen->selectedCategory(), std::nullopt);
    EXPECT_FALSE(puzzle->isSelected());
    // The All pill clears the category, and the empty query then lists all six games.
    EXPECT_EQ(screen->results().size(), 6u);
}

TEST(CatalogScreenTest, NoResultGivesAnEmptyGridAnIdleDiceAndAnEmptyPoster) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    // The router comes from the same container, so navigation started by the dice can be observed
    // on it.
    std::shared_ptr<AppRouter> router = container->read(appRouterProvider);
    const QString before = router->location();
    screen->searchEdit()->setText(QStringLiteral("no such game"));
    EXPECT_TRUE(screen->results().empty());
    EXPECT_TRUE(screen->grid()->placedCards().empty());
    // With an empty list the dice has nothing to open, and the location must not change.
    QTest::mouseClick(screen->diceButton(), Qt::LeftButton);
    EXPECT_EQ(router->location(), before);

    const SharePayload payload = screen->sharePayload();
    EXPECT_EQ(payload.contentType, ShareContentType::page);
    EXPECT_EQ(payload.title, QStringLiteral("Games (6)"));
    EXPECT_TRUE(payload.items.isEmpty());
    // The first tag counts the listed games (0 here); the other two tags are fixed text.
    EXPECT_EQ(payload.tags, (QStringList{"0 3D Games", "30 Levels", "Zero Ads"}));

    // With a category the title counts the listed games.
    screen->selectCategory(GameCategory::word);
    // The query "no such game" is still applied, so the word category title counts 0 listed games
    // instead of its one registered game.
    EXPECT_EQ(screen->sharePayload().title, QStringLiteral("\U0001F4DA Word & Trivia (0)"));
}

// One poster row: the screen state to set and the title, URL suffix and item titles expected from
// sharePayload().
struct PosterCase {
    const char* name;
    QString query;
    std::optional<GameCategory> category;
    QString title;
    QString urlEnd;
    QStringList items;
};

TEST(CatalogScreenTest, ThePosterCountsTheListOnlyWithACategory) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    // English share copy, used to check that the poster subtitle is its tagline.
    const ShareCopy copy = ShareCopy::of(ShareLocale::fromName(u"en"));
    // Without a category the title counts the whole registry, so "che" lists 2 games but the title
    // stays "Games (6)". With board plus "checkers" the title counts the 1 listed game, and the
    // URL gains the category path.
    const PosterCase cases[] = {
        {"all games", "", std::nullopt, "Games (6)", "/en/",
         {"Fruit Merge", "Sudoku", "Chess", "Tile Triple Match", "Checkers", "Word Ladder"}},
        {"a search without a category counts all games", "che", std::nullopt, "Games (6)", "/en/",
         {"Chess", "Checkers"}},
        {"a category counts the listed games", "", GameCategory::board, QStringLiteral("\u265F\uFE0F Board (2)"),
         "/en/category/board/", {"Chess", "Checkers"}},
        {"a category and a search", "checkers", GameCategory::board, QStringLiteral("\u265F\uFE0F Board (1)"),
         "/en/category/board/", {"Checkers"}},
    };
    for (const PosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        screen->selectCategory(c.category);
        screen->searchEdit()->setText(c.query);
        const SharePayload payload = screen->sharePayload();
        EXPECT_EQ(payload.title, c.title);
        EXPECT_EQ(payload.subtitle, copy.tagline);
        EXPECT_TRUE(payload.url.endsWith(c.urlEnd)) << payload.url.toStdString();
        EXPECT_EQ(payload.items, c.items);
        // The first tag counts the listed items, e.g. "2 3D Games" for the "che" row.
        EXPECT_EQ(payload.tags.value(0), QString::number(c.items.size()) + " 3D Games");
        // The catalog page poster always uses these two accent colours, whatever the state.
        EXPECT_EQ(payload.accentColors, (QList<QColor>{QColor(0x63, 0x66, 0xF1), QColor(0x06, 0xB6, 0xD4)}));
        // A page poster carries no game id, score or new-best flag.
        EXPECT_FALSE(payload.gameId.has_value());
        EXPECT_FALSE(payload.score.has_value());
        EXPECT_FALSE(payload.newBest);
    }
}

TEST(CatalogScreenTest, ThePosterListsTheFirstEightTitlesAndTheShareButtonOpensTheSheet) {
    std::vector<GameModulePtr> modules;
    for (int i = 0; i < 12; ++i) {
        // Ids are zero-padded to two digits (game_00 … game_11), so the expected first and last
        // titles follow registration order.
        modules.push_back(iconModule(QStringLiteral("game_%1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    FakeCatalogContainer container(modules);
    auto screen = showCatalog(*container);
    // All twelve modules fall in the puzzle category, as the expected title "Puzzle (12)" shows.
    screen->selectCategory(GameCategory::puzzle);
    const SharePayload payload = screen->sharePayload();
    EXPECT_EQ(payload.title, QStringLiteral("\U0001F9E9 Puzzle (12)"));
    // Items stop at eight titles (game_00 to game_07), while the title and first tag still count
    // all 12.
    EXPECT_EQ(payload.items.size(), 8);
    EXPECT_EQ(payload.items.first(), QStringLiteral("game_00_title"));
    EXPECT_EQ(payload.items.last(), QStringLiteral("game_07_title"));
    EXPECT_EQ(payload.tags.first(), QStringLiteral("12 3D Games"));

    EXPECT_EQ(screen->shareButton()->toolTip(), QStringLiteral("Share Game Poster"));
    QTest::mouseClick(screen->shareButton(), Qt::LeftButton);
    // The share button creates the sheet as a child of the screen, so findChild locates it.
    auto* sheet = screen->findChild<SharePosterSheet*>();
    ASSERT_NE(sheet, nullptr);
    // The share text opens with the poster title followed by a fixed separator.
    EXPECT_TRUE(sheet->shareText().startsWith(payload.title + QStringLiteral(" \u2014 ")));
    sheet->closeSheet();
}

TEST(CatalogScreenTest, TheDiceOpensAGameOfTheCurrentList) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    std::shared_ptr<AppRouter> router = container->read(appRouterProvider);
    screen->selectCategory(GameCategory::board);
    // Each roll must land on one of the two board games. pop() returns the router to where it was,
    // so every roll starts from the same location.
    for (int i = 0; i < 8; ++i) {
        QTest::mouseClick(screen->diceButton(), Qt::LeftButton);
        EXPECT_TRUE(router->location() == "/g/chess" || router->location() == "/g/checkers")
            << router->location().toStdString();
        router->pop();
    }
    // The query survives the category change. Only fruit_merge is tagged "Suika", so the roll has
    // exactly one candidate and a fixed outcome.
    screen->searchEdit()->setText(QStringLiteral("suika"));
    screen->selectCategory(std::nullopt);
    screen->rollDice();
    EXPECT_EQ(router->location(), QStringLiteral("/g/fruit_merge"));
}

TEST(CatalogScreenTest, CardsCarryTheBestScoresOfTheStatistics) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    // Records a chess score of 42 and waits for the write. The screen learns of it asynchronously,
    // hence the poll on the grid entries below.
    container.storage().recordMatchResult({.gameId = "chess", .score = 42, .durationMs = 1000, .result = "won"}).wait();
    ASSERT_TRUE(waitUntil([&] {
        const auto& entries = screen->grid()->entries();
        // Index 2 is chess, the third game in registry order.
        return entries.size() == 6 && entries[2].bestScore == std::optional<std::int64_t>(42);
    }));
    // fruit_merge has no recorded match, so its best score stays empty.
    EXPECT_EQ(screen->grid()->entries()[0].bestScore, std::nullopt);
    GameCard* chess = screen->grid()->cardAt(2);
    ASSERT_NE(chess, nullptr);
    EXPECT_EQ(chess->bestScore(), std::optional<std::int64_t>(42));
}

TEST(CatalogScreenTest, TextsFollowTheActiveLanguage) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container);
    CurrentLocalizations& current = CurrentLocalizations::instance();
    const AppLocale before = current.locale();
    // CurrentLocalizations is a process-wide singleton. The previous locale is saved here and
    // restored below so that later tests see English again.
    current.setLocale(AppLocale{QStringLiteral("de"), QString()});
    const AppLocalizations& de = currentTexts();
    EXPECT_EQ(screen->appBar()->title(), de.navAllGames() + " (6)");
    EXPECT_EQ(screen->searchEdit()->placeholderText(), de.catalogSearchHint());
    // The All pill keeps its prefix and count and swaps only the localised word.
    EXPECT_EQ(screen->allCategoriesPill()->label(), kGameDice + de.catalogAllCategories() + " (6)");
    EXPECT_EQ(screen->shareButton()->toolTip(), ShareCopy::of(ShareLocale::fromName(u"de")).sheetTitle);
    // The search reads the titles of the new language.
    screen->searchEdit()->setText(QStringLiteral("schach"));
    EXPECT_EQ(ids(screen->results()), (QStringList{"chess"}));
    current.setLocale(before);
    EXPECT_EQ(screen->appBar()->title(), QStringLiteral("Games (6)"));
    // Once the language is back to English, "schach" no longer matches, so the results are
    // refiltered on the language change without any new typing.
    EXPECT_TRUE(screen->results().empty());
}

TEST(CatalogScreenTest, AnEmptyRegistryListsNothingAndHasOnlyTheAllPill) {
    FakeCatalogContainer container({});
    // An empty registry at phone size: only the All pill exists, and rollDice must have no effect.
    auto screen = showCatalog(*container, QSize(390, 844));
    EXPECT_EQ(screen->pills().size(), 1u);
    EXPECT_EQ(screen->allCategoriesPill()->label(), kGameDice + "All (0)");
    EXPECT_TRUE(screen->results().empty());
    screen->rollDice();
    EXPECT_EQ(screen->sharePayload().title, QStringLiteral("Games (0)"));
}

TEST(CatalogScreenTest, TheSearchIconStandsAtTheStartSideClearOfTheTextInBothDirections) {
    CatalogSearchField field;
    field.setHint(QStringLiteral("ابحث عن الألعاب…"));
    field.resize(358, CatalogSearchField::kHeight);
    field.show();
    // Switching back to left to right after right to left checks that the field lays itself out
    // again instead of keeping the mirrored geometry.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        field.setLayoutDirection(direction);
        // Lets the field process the layout-direction change before its geometry is read.
        QCoreApplication::processEvents();
        const QRect icon = field.iconRect();
        const QRect edit = field.lineEdit()->geometry();
        EXPECT_FALSE(icon.intersects(edit));
        EXPECT_TRUE(field.rect().contains(icon));
        // The line edit must keep more than half the field's width, so the icon stays small.
        EXPECT_GT(edit.width(), field.width() / 2);
        if (direction == Qt::RightToLeft) {
            EXPECT_GT(icon.left(), edit.right());
            EXPECT_GT(icon.center().x(), field.width() / 2);
        } else {
            EXPECT_LT(icon.right(), edit.left());
            EXPECT_LT(icon.center().x(), field.width() / 2);
        }
    }
}

TEST(CatalogScreenTest, AQueryStartsAtTheIconsSideWhateverItsScript) {
    struct Case {
        const char* query;
        Qt::LayoutDirection direction;
    };
    // Latin letters, digits and a right-to-left script in a right-to-left field, plus one
    // left-to-right case. In each, the first painted letter must start next to the icon.
    const Case cases[] = {
        {"chess", Qt::RightToLeft},
        {"2048", Qt::RightToLeft},
        {"\u0634\u0637\u0631\u0646\u062c", Qt::RightToLeft},
        {"chess", Qt::LeftToRight},
    };
    CatalogSearchField field;
    field.resize(358, CatalogSearchField::kHeight);
    field.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        field.setLayoutDirection(c.direction);
        field.lineEdit()->setText(QString::fromUtf8(c.query));
        QCoreApplication::processEvents();
        // Measures where text is actually painted inside the field, in field coordinates.
        const testing::InkSpan ink = testing::inkSpan(*field.lineEdit(), field);
        ASSERT_FALSE(ink.isEmpty());
        // The icon's 8 px gap and the first letter's side bearing.
        const int gap = testing::gapAfter(field.iconRect(), ink, c.direction == Qt::RightToLeft);
        EXPECT_GE(gap, 0);
        // 14 allows the 8 px gap plus up to 6 px of side bearing on the first letter.
        EXPECT_LE(gap, 14);
    }
}

TEST(CatalogScreenTest, RightToLeftTheFirstGameStandsAtTheRightOfTheGrid) {
    FakeCatalogContainer container(catalog());
    auto screen = showCatalog(*container, QSize(390, 844));
    // The direction changes after the screen is shown, so the grid must place its cards again; the
    // wait covers that relayout.
    screen->setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(waitUntil([&] { return screen->grid()->placedCards().size() == 6; }));
    const GameCardScrollGrid* grid = screen->grid();
    const QRect first = grid->placedCards()[0]->geometry();
    const QRect second = grid->placedCards()[1]->geometry();
    // left plus width is the exclusive right edge, which must meet the viewport width minus the
    // right padding.
    EXPECT_EQ(first.left() + first.width(), grid->viewport()->width() - grid->padding().right());
    EXPECT_LT(second.right(), first.left());
    // The second card sits on the same row, to the left of the first.
    EXPECT_EQ(first.top(), second.top());
}

}  // namespace
}  // namespace tolvaren
