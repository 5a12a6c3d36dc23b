// The board and card variant list: its order, categories, rule groups and
// records against the declared variant table, the shared builders, and the
// 24 variants the shipped registry offers.
#include "phase_variant_checks.h"

#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "games/families/family_game_module.h"
#include "games/families/family_scaling.h"
#include "games/families/family_variant_table.h"
#include "games/families/phase_d_registry.h"
#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

namespace tolvaren {
namespace {

// Returns the phase D module with this id. The last test compares it by pointer with composed
// entries.
const FamilyGameModule* moduleNamed(const QString& id) { return testing::variantNamed(phaseDGameModules(), id); }

// A view of the module (without a session).
template <class View>
std::unique_ptr<View> viewOf(const QString& id) {
    // The view is owned by the returned unique_ptr and lives until the caller drops it.
    return testing::variantView<View>(phaseDGameModules(), id);
}

// Only the declared table rows marked 'D' are taken, in the order the module list is checked
// against.
std::vector<FamilyVariantRow> declaredRows() { return testing::declaredVariantRows('D'); }

// Rows and modules are paired by index, so row i must describe module i. Their group, category and
// mode rules are all derived from the row.
TEST(PhaseDRegistryTest, HoldsTheEightyNineVariantsOfTheDeclaredList) {
    const auto& modules = phaseDGameModules();
    const auto rows = declaredRows();
    ASSERT_EQ(modules.size(), 89u);
    ASSERT_EQ(rows.size(), 89u);
    EXPECT_EQ(&modules, &phaseDGameModules());
    QSet<QString> ids;
    std::map<QString, int> groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The reference dynamic_cast throws std::bad_cast if an entry is not a FamilyGameModule.
        const auto& module = dynamic_cast<const FamilyGameModule&>(*modules[i]);
        const FamilyVariantRow& row = rows[i];
        const GameMetadata& metadata = module.metadata();
        SCOPED_TRACE(row.id);
        EXPECT_EQ(metadata.id, QLatin1String(row.id));
        ids.insert(metadata.id);
        const QString group = QLatin1String(row.group);
        ++groups[group];
        EXPECT_EQ(module.ruleKeys(), testing::variantRuleKeys(QStringLiteral("pd_"), group));
        testing::expectVariantEntry(module, QStringLiteral("pd_"));
        // The category follows the place alone: places 1 to 42 are board games, and from place 43
        // on they are card games.
        EXPECT_EQ(metadata.category, row.place <= 42 ? GameCategory::board : GameCategory::card);
        // Only the connect and capture groups count as strategy games. Those list vsAi then
        // localMultiplayer, in that order; every other group lists singlePlayer only.
        const bool strategy = group == QLatin1String("connect") || group == QLatin1String("capture");
        const QList<GameMode> modes = strategy ? QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}
                                               : QList<GameMode>{GameMode::singlePlayer};
        EXPECT_EQ(metadata.supportedModes, modes);
        ASSERT_EQ(module.gradientColors().size(), 2u);
        if (row.offered) {
            // The enum is turned into "board" or "card" and compared with the table's text, but
            // only for offered rows.
            EXPECT_EQ(metadata.category == GameCategory::board ? "board" : "card", std::string(row.category));
            EXPECT_EQ(module.gradientColors()[0].rgba(), row.gradientFrom);
            EXPECT_EQ(module.gradientColors()[1].rgba(), row.gradientTo);
            EXPECT_EQ(module.icon(), QLatin1String(row.icon));
        }
    }
    EXPECT_EQ(ids.size(), 89);
    // The five groups account for 15 + 16 + 11 + 18 + 29 = 89 rows, so none falls outside them.
    EXPECT_EQ(groups, (std::map<QString, int>{{QStringLiteral("connect"), 15},
                                              {QStringLiteral("capture"), 16},
                                              {QStringLiteral("dice"), 11},
                                              {QStringLiteral("bj"), 18},
                                              {QStringLiteral("match"), 29}}));
}

// Builds every view with null arguments and checks its engine config against the rules of the
// group taken from its first rule key.
TEST(PhaseDRegistryTest, EveryRecordFollowsItsGroupRulesAndRanges) {
    for (const auto& entry : phaseDGameModules()) {
        const auto& module = dynamic_cast<const FamilyGameModule&>(*entry);
        SCOPED_TRACE(module.metadata().id.toStdString());
        std::unique_ptr<QWidget> view(module.buildGame(nullptr, nullptr));
        ASSERT_TRUE(view);
        // Takes the second underscore-separated field of the first rule key. For example
        // "pd_connect_r1" gives "connect" and "pd_bj_r1" gives "bj".
        const QString group = module.ruleKeys().front().section(QLatin1Char('_'), 1, 1);
        const std::uint32_t first = module.gradientColors().front().rgba();
        // Both strategy groups share the first player's colour and the second player's icon, and
        // the first player's icon must equal the module icon.
        if (auto* board = dynamic_cast<StrategyBoardView*>(view.get())) {
            const StrategyBoardConfig& config = board->engine().config();
            EXPECT_EQ(config.p1Color, 0xFFFFD740u);
            EXPECT_EQ(QString::fromStdString(config.p1Icon), module.icon());
            EXPECT_EQ(config.p2Icon, "circle_rounded");
            if (group == QLatin1String("connect")) {
                EXPECT_EQ(config.mode, StrategyBoardMode::connectN);
                EXPECT_EQ(config.p2Color, 0xFF40C4FFu);
                EXPECT_GE(config.size, 4);
                EXPECT_LE(config.size, 8);
                EXPECT_GE(config.connectTarget, 3);
                // The win length is capped by the smaller of 6 and the board size. A size-4 board
                // allows at most 4 in a row, and a size-8 board at most 6.
                EXPECT_LE(config.connectTarget, std::min(6, config.size));
            } else {
                // Any strategy view that is not in the connect group must be in the capture group,
                // with no connect target.
                EXPECT_EQ(group, QStringLiteral("capture"));
                EXPECT_EQ(config.mode, StrategyBoardMode::territoryCapture);
                EXPECT_EQ(config.p2Color, 0xFFFF4081u);
                EXPECT_EQ(config.connectTarget, 0);
                EXPECT_GE(config.size, 5);
                EXPECT_LE(config.size, 7);
            }
        } else if (auto* dice = dynamic_cast<DiceBoardView*>(view.get())) {
            const DiceBoardConfig& config = dice->engine().config();
            EXPECT_EQ(group, QStringLiteral("dice"));
            EXPECT_EQ(config.accentColor, first);
            EXPECT_EQ(QString::fromStdString(config.icon), module.icon());
            EXPECT_GE(config.diceCount, 2);
            EXPECT_LE(config.diceCount, 5);
            EXPECT_GE(config.targetPoints, 80);
            EXPECT_LE(config.targetPoints, 150);
            EXPECT_FALSE(config.actionLabel.empty());
        } else if (auto* table = dynamic_cast<CardTableView*>(view.get())) {
            const CardTableConfig& config = table->engine().config();
            if (group == QLatin1String("bj")) {
                EXPECT_EQ(config.mode, CardTableMode::blackjack21);
                // Blackjack targets may only be 450 or 600. The failure message prints the value
                // found.
                EXPECT_TRUE(config.targetScore == 450 || config.targetScore == 600) << config.targetScore;
            } else {
                EXPECT_EQ(group, QStringLiteral("match"));
                EXPECT_EQ(config.mode, CardTableMode::rankMatchClear);
                EXPECT_TRUE(config.targetScore == 600 || config.targetScore == 650 || config.targetScore == 700);
            }
            // The three sharing an earlier builder keep that one's colours.
            const QString id = module.metadata().id;
            // These three are skipped because their accent comes from another variant's builder.
            // The SharedBuildersPlayTheirOwnersRecords test checks them against that owner
            // instead.
            if (id != QLatin1String("accordion_solitaire") && id != QLatin1String("mahjong_tower") &&
                id != QLatin1String("mahjong_speed_match")) {
                EXPECT_EQ(config.accentColor, first);
            }
        } else {
            // A view of any other type fails, so every phase D builder must return one of the
            // three tabletop views.
            ADD_FAILURE() << "not a board or card family view";
        }
    }
}

TEST(PhaseDRegistryTest, SpotChecks) {
    const auto connect6 = viewOf<StrategyBoardView>(QStringLiteral("connect_6"));
    ASSERT_TRUE(connect6);
    EXPECT_EQ(connect6->engine().config().size, 8);
    EXPECT_EQ(connect6->engine().config().connectTarget, 6);
    EXPECT_EQ(connect6->engine().config().boardColor, 0xFF1E293Bu);
    EXPECT_EQ(connect6->engine().config().p2Color, 0xFF40C4FFu);
    EXPECT_EQ(connect6->engine().config().p2Icon, "circle_rounded");
    EXPECT_EQ(connect6->engine().config().p1Icon, "linear_scale_rounded");
    // A view built with null arguments still reports an engine set to play against the AI.
    EXPECT_TRUE(connect6->engine().vsAi());

    const auto dots = viewOf<StrategyBoardView>(QStringLiteral("dots_and_boxes"));
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->engine().config().mode, StrategyBoardMode::territoryCapture);
    EXPECT_EQ(dots->engine().config().p2Color, 0xFFFF4081u);
    EXPECT_EQ(dots->engine().config().size, 5);

    const auto thieves = viewOf<CardTableView>(QStringLiteral("forty_thieves"));
    ASSERT_TRUE(thieves);
    EXPECT_EQ(thieves->engine().config().targetScore, 650);
    EXPECT_EQ(thieves->engine().config().tableColor, 0xFF2E1065u);
    // Pins the level-2 scaling of forty_thieves' base target of 650 at 683, using the card table's
    // own level factor.
    EXPECT_EQ(family::scaleInt(650, 2, CardTableView::kLevelFactor), 683);

    const auto yahtzee = viewOf<DiceBoardView>(QStringLiteral("yahtzee_dice"));
    ASSERT_TRUE(yahtzee);
    EXPECT_EQ(yahtzee->engine().config().diceCount, 5);
    EXPECT_EQ(yahtzee->engine().config().targetPoints, 150);
    EXPECT_EQ(yahtzee->engine().config().actionLabel, "Roll 5 Dice");
    // The view holds one die per configured die, five for yahtzee_dice.
    EXPECT_EQ(yahtzee->dice().size(), 5u);

    const auto blackjack = viewOf<CardTableView>(QStringLiteral("blackjack_21"));
    ASSERT_TRUE(blackjack);
    EXPECT_EQ(blackjack->engine().config().mode, CardTableMode::blackjack21);
    EXPECT_EQ(blackjack->engine().config().targetScore, 600);
    EXPECT_EQ(blackjack->engine().config().accentColor, 0xFF15803Du);

    const auto pyramid = viewOf<CardTableView>(QStringLiteral("pyramid_solitaire"));
    ASSERT_TRUE(pyramid);
    EXPECT_EQ(pyramid->engine().config().mode, CardTableMode::rankMatchClear);
    EXPECT_EQ(pyramid->engine().config().tableColor, 0xFF451A03u);
}

// Each pair names a variant and the variant whose builder it reuses. Both must give the same mode,
// target and colours, while still being two separate module objects.
TEST(PhaseDRegistryTest, SharedBuildersPlayTheirOwnersRecords) {
    const struct {
        const char* id;
        const char* owner;
    } pairs[] = {{"accordion_solitaire", "old_maid"},
                 {"mahjong_tower", "pyramid_solitaire"},
                 {"mahjong_speed_match", "gin_rummy"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.id);
        const auto view = viewOf<CardTableView>(QLatin1String(pair.id));
        const auto owner = viewOf<CardTableView>(QLatin1String(pair.owner));
        ASSERT_TRUE(view);
        ASSERT_TRUE(owner);
        const CardTableConfig& a = view->engine().config();
        const CardTableConfig& b = owner->engine().config();
        EXPECT_EQ(a.mode, b.mode);
        EXPECT_EQ(a.targetScore, b.targetScore);
        EXPECT_EQ(a.tableColor, b.tableColor);
        EXPECT_EQ(a.accentColor, b.accentColor);
        // Separate module pointers show that sharing a builder does not merge the catalog entries.
        EXPECT_NE(moduleNamed(QLatin1String(pair.id)), moduleNamed(QLatin1String(pair.owner)));
    }
}

// Collects the composed entries that are phase D module objects, by pointer, then measures what
// phase D adds by composing again without its list.
TEST(PhaseDRegistryTest, TheShippedRegistryOffersTwentyFourOfThemInListOrder) {
    GameModuleSources sources = shippedGameModules();
    const auto composed = composeGameModules(sources, RemoteCatalogSnapshot{}, {});
    QStringList offered;
    for (const auto& module : composed) {
        if (moduleNamed(module->metadata().id) == module.get()) {
            offered.append(module->metadata().id);
        }
    }
    // The phase D list is found by its first module and removed, so the second composition leaves
    // out only phase D's entries.
    std::erase_if(sources.phaseLists, [](const std::vector<GameModulePtr>& phase) {
        return !phase.empty() && phase.front() == phaseDGameModules().front();
    });
    const std::size_t without = composeGameModules(sources, RemoteCatalogSnapshot{}, {}).size();
    EXPECT_EQ(composed.size() - without, 24u);
    QStringList expected;
    for (const FamilyVariantRow& row : declaredRows()) {
        if (row.offered) {
            expected.append(QLatin1String(row.id));
        }
    }
    // ASSERT so that a wrong count in the table stops the test before the lists are compared.
    ASSERT_EQ(expected.size(), 24);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(offered.front(), QStringLiteral("connect_6"));
    EXPECT_EQ(offered.back(), QStringLiteral("clock_solitaire"));
    EXPECT_TRUE(offered.contains(QStringLiteral("pyramid_solitaire")));
    // The ids of hand-made games in this list are never offered.
    for (const char* id : {"xiangqi_chess", "go_baduk", "battleship", "dou_dizhu", "color_uno_cards"}) {
        // Each of these ids must be missing from the offered list.
        EXPECT_FALSE(offered.contains(QLatin1String(id))) << id;
    }
}

}  // namespace
}  // namespace tolvaren
