/*
 * Tests GameRegistry. all and byCategory keep registration order, and all hands out a copy. byId
 * is an exact, case-sensitive lookup. A repeated id throws DuplicateGameModuleError carrying the
 * id and a fixed message. The fixture drives search: after trimming, the query is matched without
 * regard to case against the translated title and description, the id and the tags, optionally
 * narrowed to one category. Results keep registration order, and search translates only when it
 * must. Enum name and text forms are checked at the end.
 */
#include "core/registry/game_registry.h"

#include "fake_game_module_fixture.h"

#include <gtest/gtest.h>

#include <QMap>

namespace tolvaren {
namespace {

using testing::fakeModule;
using testing::idsOf;

class GameRegistrySearch : public ::testing::Test {
protected:
    // word_ladder has no entry in texts, so its keys translate to themselves. This is what the
    // "ladder" case exercises.
    GameRegistry registry{{
        fakeModule("sudoku", GameCategory::puzzle, {"numbers", "logic"}),
        fakeModule("chess", GameCategory::board, {"strategy"}),
        fakeModule("fruit_merge", GameCategory::casual, {"Suika", "merge"}),
        fakeModule("checkers", GameCategory::board),
        fakeModule("word_ladder", GameCategory::word),
    }};
    // Display texts of the keys; unknown keys resolve to themselves.
    QMap<QString, QString> texts{
        {"sudoku_title", "Sudoku"},           {"sudoku_desc", "Fill the grid with digits"},
        {"chess_title", "Schach"},            {"chess_desc", "Checkmate the king"},
        {"fruit_merge_title", "Fruit Merge"}, {"fruit_merge_desc", "Drop fruit"},
        {"checkers_title", "Dame"},           {"checkers_desc", "Jump over pieces"},
    };
    // Counts each call of translate so a test can see how many keys a search translated.
    int translateCalls = 0;
    GameRegistry::Translate translate = [this](const QString& key) {
        ++translateCalls;
        return texts.value(key, key);
    };
};

TEST(GameRegistry, KeepsRegistrationOrderAndLooksUpById) {
    const GameRegistry registry({fakeModule("b"), fakeModule("a", GameCategory::board), fakeModule("c")});
    EXPECT_EQ(registry.count(), 3);
    EXPECT_EQ(idsOf(registry.all()), QStringList({"b", "a", "c"}));
    ASSERT_NE(registry.byId("a"), nullptr);
    EXPECT_EQ(registry.byId("a")->metadata().category, GameCategory::board);
    EXPECT_EQ(registry.byId("missing"), nullptr);
    // Lookup is case-sensitive: "A" does not find "a".
    EXPECT_EQ(registry.byId("A"), nullptr);
}

TEST(GameRegistry, AllIsACopyTheCallerCannotChangeTheRegistryThrough) {
    const GameRegistry registry({fakeModule("a"), fakeModule("b")});
    // Clearing and refilling the returned vector must leave the registry's own list untouched.
    auto list = registry.all();
    list.clear();
    list.push_back(fakeModule("x"));
    EXPECT_EQ(idsOf(registry.all()), QStringList({"a", "b"}));
}

TEST(GameRegistry, RepeatedIdFailsWithItsMessage) {
    try {
        GameRegistry registry({fakeModule("chess"), fakeModule("go"), fakeModule("chess")});
        FAIL() << "no error";
    } catch (const DuplicateGameModuleError& error) {
        // The message quotes the first repeated id, which error.id() also returns.
        EXPECT_STREQ(error.what(), "Duplicate GameModule registration for id \"chess\".");
        EXPECT_EQ(error.id(), "chess");
    }
}

TEST(GameRegistry, ByCategoryKeepsRegistrationOrder) {
    const GameRegistry registry({fakeModule("a", GameCategory::board), fakeModule("b", GameCategory::card),
                                 fakeModule("c", GameCategory::board)});
    EXPECT_EQ(idsOf(registry.byCategory(GameCategory::board)), QStringList({"a", "c"}));
    EXPECT_TRUE(registry.byCategory(GameCategory::party).empty());
}

TEST_F(GameRegistrySearch, MatchesTitleDescriptionIdOrTagInRegistrationOrder) {
    struct Case {
        QString query;
        std::optional<GameCategory> category;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"   ", std::nullopt, {"sudoku", "chess", "fruit_merge", "checkers", "word_ladder"}},
        {"", GameCategory::board, {"chess", "checkers"}},
        {"  CHESS ", std::nullopt, {"chess"}},          // id, though the title is "Schach"
        {"suika", std::nullopt, {"fruit_merge"}},        // tag only, lower-cased
        {"dame", std::nullopt, {"checkers"}},            // translated title
        {"check", std::nullopt, {"chess", "checkers"}},  // chess's description before checkers' id
        {"grid", std::nullopt, {"sudoku"}},              // translated description
        {"ladder", std::nullopt, {"word_ladder"}},       // untranslated key falls back to itself
        {"merge", GameCategory::board, {}},
        {"schach", GameCategory::board, {"chess"}},
        {"sudoku puzzle", std::nullopt, {}},             // no word splitting
    };
    for (const auto& c : cases) {
        // Results keep registration order, not match kind. For "check", chess matches through
        // "Checkmate the king" before checkers matches by id. A blank query with no category
        // returns everything. Category text itself is not searched, and the query is not split
        // into words.
        EXPECT_EQ(idsOf(registry.search(c.query, c.category, translate)), c.expected) << c.query.toStdString();
    }
}

TEST_F(GameRegistrySearch, TranslatesBothKeysOfEveryModuleThatReachesTheTextTest) {
    registry.search("zzz", GameCategory::board, translate);
    // The board filter leaves chess and checkers, with two keys each, so 4 calls. A blank query
    // matches without translating anything.
    EXPECT_EQ(translateCalls, 4);
    translateCalls = 0;
    registry.search(" ", std::nullopt, translate);
    EXPECT_EQ(translateCalls, 0);
}

TEST(GameEnums, StoredAndTextForms) {
    // enumName gives the bare value name. enumText prefixes it with the enum's type name and a
    // dot.
    EXPECT_EQ(enumName(GameCategory::board), "board");
    EXPECT_EQ(enumText(GameCategory::board), "GameCategory.board");
    EXPECT_EQ(enumText(GameCategory::party), "GameCategory.party");
    EXPECT_EQ(enumName(GameEngineTier::physicsLoop), "physicsLoop");
    EXPECT_EQ(enumText(GameMode::localMultiplayer), "GameMode.localMultiplayer");
    EXPECT_EQ(enumName(GameDifficulty::expert), "expert");
    EXPECT_EQ(enumText(GameDifficulty::easy), "GameDifficulty.easy");
    EXPECT_EQ(enumName(GameSessionStatus::draw), "draw");
    EXPECT_EQ(enumText(GameSessionStatus::won), "GameSessionStatus.won");
}

}  // namespace
}  // namespace tolvaren
