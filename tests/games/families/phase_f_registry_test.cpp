// The action and party variant list: its order, categories, modes, rule
// groups and records, the prompt tables, and the 29 variants the shipped
// registry offers.
#include "phase_variant_checks.h"

#include "core/registry/game_registry_composition.h"
#include "games/families/action/tower_defense_game.h"
#include "games/families/action/wave_shooter_game.h"
#include "games/families/family_game_module.h"
#include "games/families/party/party_duel_game.h"
#include "games/families/party/party_prompts.h"
#include "games/families/phase_f_registry.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

namespace tolvaren {
namespace {

// Place is the 1-based list position, so it is shifted to a 0-based index. at() throws for a place
// outside the list, and the reference dynamic_cast throws std::bad_cast for a module that is not a
// FamilyGameModule, so a bad place fails the test instead of yielding null.
const FamilyGameModule& moduleAt(int place) {
    return dynamic_cast<const FamilyGameModule&>(*phaseFGameModules().at(static_cast<std::size_t>(place - 1)));
}

// Searches only the phase F list; null when no module there carries `id`.
const FamilyGameModule* moduleNamed(const QString& id) { return testing::variantNamed(phaseFGameModules(), id); }

template <class View>
std::unique_ptr<View> viewOf(const QString& id) {
    return testing::variantView<View>(phaseFGameModules(), id);
}

// Recovers the group from the first rule key by dropping the 3-character "pf_" prefix and the
// 3-character "_r1" suffix. For example, "pf_wave_r1" has size 10, and mid(3, 4) gives "wave".
// This needs a non-empty ruleKeys() whose first key has at least 6 characters.
QString groupOf(const FamilyGameModule& module) {
    const QString first = module.ruleKeys().front();
    return first.mid(3, first.size() - 6);  // "pf_" group "_r1"
}

TEST(PhaseFRegistryTest, HoldsTheHundredVariantsInListOrder) {
    const auto& modules = phaseFGameModules();
    ASSERT_EQ(modules.size(), 100u);
    // The same address on a second call shows the list is held once rather than rebuilt on each
    // call.
    EXPECT_EQ(&modules, &phaseFGameModules());
    const struct {
        int place;
        const char* id;
        const char* group;
    } spots[] = {{1, "space_invaders", "wave"},      {6, "lane_tower_defense", "td"},
                 {10, "submarine_depth_charge", "td"}, {50, "bullet_boss_trial", "wave"},
                 {51, "p2_tank_duel", "duel"},         {64, "hot_potato_pass", "wheel"},
                 {88, "party_spin_wheel", "wheel"},    {96, "p2_tower_balance", "duel"},
                 {100, "p4_territory_tap", "duel"}};
    // Pins chosen places, including both ends of each half (50/51), to their ids and to their
    // group's three rule keys.
    for (const auto& spot : spots) {
        const FamilyGameModule& module = moduleAt(spot.place);
        EXPECT_EQ(module.metadata().id, QLatin1String(spot.id)) << spot.place;
        const QString group = QLatin1String(spot.group);
        EXPECT_EQ(module.ruleKeys(), testing::variantRuleKeys(QStringLiteral("pf_"), group));
    }
    QSet<QString> ids;
    std::map<QString, int> groups;
    // Built-in ids, so that no variant reuses the id of a built-in game.
    const QSet<QString> builtIns(builtInGameOrder().cbegin(), builtInGameOrder().cend());
    for (int place = 1; place <= 100; ++place) {
        const FamilyGameModule& module = moduleAt(place);
        const GameMetadata& metadata = module.metadata();
        SCOPED_TRACE(metadata.id.toStdString());
        ids.insert(metadata.id);
        EXPECT_FALSE(builtIns.contains(metadata.id));
        const QString group = groupOf(module);
        ++groups[group];
        // Places 1 to 50 are action and 51 to 100 are party, and the wave and td groups occur in
        // the action half and only there.
        EXPECT_EQ(metadata.category, place <= 50 ? GameCategory::action : GameCategory::party);
        EXPECT_EQ(group == QLatin1String("wave") || group == QLatin1String("td"), place <= 50);
        // Modes follow the group, and QList equality also checks order. Wheel offers local
        // multiplayer then single player, duel offers only local multiplayer, and the action
        // groups offer only single player.
        if (group == QLatin1String("wheel")) {
            EXPECT_EQ(metadata.supportedModes, (QList<GameMode>{GameMode::localMultiplayer, GameMode::singlePlayer}));
        } else if (group == QLatin1String("duel")) {
            EXPECT_EQ(metadata.supportedModes, QList<GameMode>{GameMode::localMultiplayer});
        } else {
            EXPECT_EQ(metadata.supportedModes, QList<GameMode>{GameMode::singlePlayer});
        }
        testing::expectVariantEntry(module, QStringLiteral("pf_"));
    }
    // 100 distinct ids means no duplicate id. The four group counts add up to 29 + 21 + 39 + 11 =
    // 100, so every module falls in one of these groups.
    EXPECT_EQ(ids.size(), 100);
    EXPECT_EQ(groups[QStringLiteral("wave")], 29);
    EXPECT_EQ(groups[QStringLiteral("td")], 21);
    EXPECT_EQ(groups[QStringLiteral("duel")], 39);
    EXPECT_EQ(groups[QStringLiteral("wheel")], 11);
}

TEST(PhaseFRegistryTest, ThePromptTablesHoldTheirPrompts) {
    ASSERT_EQ(partyPrompts().size(), 10);
    // Only the first and last entries are pinned; the sizes guard the rest.
    EXPECT_EQ(partyPrompts().front(), QStringLiteral("Name 3 capital cities in 5 seconds!"));
    EXPECT_EQ(partyPrompts().back(), QStringLiteral("Lucky Pass! Pick someone else to take this turn!"));
    ASSERT_EQ(zhWheelPrompts().size(), 8);
    EXPECT_EQ(zhWheelPrompts().front(), QStringLiteral("分享一个最近让你最开心的小瞬间！"));
    EXPECT_EQ(zhWheelPrompts().back(), QStringLiteral("说出今天吃过的最美味的东西！"));
}

TEST(PhaseFRegistryTest, BuildersMakeTheFamilyViewsWithTheVariantRecords) {
    const auto tank = viewOf<PartyDuelView>(QStringLiteral("p2_tank_duel"));
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->config().mode, PartyMode::splitDuel2P);
    EXPECT_EQ(tank->config().targetPoints, 25);
    // Colours are 32-bit ARGB with an opaque 0xFF alpha, the same layout QColor::rgba() returns in
    // the per-record test below.
    EXPECT_EQ(tank->config().p1Color, 0xFF2563EBu);
    EXPECT_EQ(tank->config().p2Color, 0xFFEF4444u);
    EXPECT_EQ(tank->config().icon, "shield_rounded");

    const auto wheel = viewOf<PartyDuelView>(QStringLiteral("party_spin_wheel"));
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->config().mode, PartyMode::partyWheel);
    EXPECT_EQ(wheel->config().targetPoints, 10);
    // The wheel carries the English party prompts, not zhWheelPrompts().
    EXPECT_EQ(wheel->config().prompts, partyPrompts());
    EXPECT_EQ(wheel->config().p1Color, 0xFFEC4899u);
    EXPECT_EQ(wheel->config().icon, "toys_rounded");

    const auto invaders = viewOf<WaveShooterView>(QStringLiteral("space_invaders"));
    ASSERT_TRUE(invaders);
    EXPECT_EQ(invaders->config().lanes, 5);
    EXPECT_EQ(invaders->config().targetScore, 800);
    EXPECT_EQ(invaders->config().tickMs, 320);
    EXPECT_EQ(invaders->config().accentColor, 0xFF6366F1u);
    EXPECT_EQ(invaders->config().icon, "rocket_launch_rounded");
    EXPECT_EQ(invaders->config().enemyIcon, "dangerous_rounded");

    const auto lane = viewOf<TowerDefenseView>(QStringLiteral("lane_tower_defense"));
    ASSERT_TRUE(lane);
    EXPECT_EQ(lane->config().lanes, 5);
    EXPECT_EQ(lane->config().targetScore, 800);
    EXPECT_EQ(lane->config().accentColor, 0xFF0EA5E9u);
    EXPECT_EQ(lane->config().icon, "castle_rounded");
    EXPECT_EQ(lane->config().enemyIcon, "bug_report_rounded");

    // Two calls of one builder give two views with equal records.
    const auto again = viewOf<TowerDefenseView>(QStringLiteral("lane_tower_defense"));
    ASSERT_TRUE(again);
    // The builder makes a new object on each call rather than handing out a shared one.
    EXPECT_NE(again.get(), lane.get());
    EXPECT_EQ(again->config().accentColor, lane->config().accentColor);
    EXPECT_EQ(again->config().targetScore, lane->config().targetScore);
}

TEST(PhaseFRegistryTest, EveryRecordFollowsItsGroupRules) {
    for (int place = 1; place <= 100; ++place) {
        const FamilyGameModule& module = moduleAt(place);
        SCOPED_TRACE(module.metadata().id.toStdString());
        // The view is built with no parent and no session, so this unique_ptr is its only owner
        // and deletes it at the end of each iteration.
        std::unique_ptr<QWidget> view(module.buildGame(nullptr, nullptr));
        ASSERT_TRUE(view);
        // The tile gradient's first colour must reappear as the view's accent or player-one
        // colour, and the last colour as player two's.
        const std::uint32_t from = module.gradientColors().front().rgba();
        const std::uint32_t to = module.gradientColors().back().rgba();
        const std::string icon = module.icon().toStdString();
        const QString group = groupOf(module);
        // The view's runtime type selects which group rules apply. A view of any other type falls
        // through to the failure branch.
        if (auto* wave = dynamic_cast<WaveShooterView*>(view.get())) {
            EXPECT_EQ(group, QLatin1String("wave"));
            const WaveShooterConfig& config = wave->config();
            EXPECT_EQ(config.lanes, 5);
            EXPECT_EQ(config.targetScore, 800);
            EXPECT_EQ(config.tickMs, 320);
            EXPECT_EQ(config.accentColor, from);
            EXPECT_EQ(config.icon, icon);
            EXPECT_EQ(config.enemyIcon, "dangerous_rounded");
        } else if (auto* tower = dynamic_cast<TowerDefenseView*>(view.get())) {
            EXPECT_EQ(group, QLatin1String("td"));
            const TowerDefenseConfig& config = tower->config();
            EXPECT_EQ(config.lanes, 5);
            EXPECT_EQ(config.targetScore, 800);
            EXPECT_EQ(config.accentColor, from);
            EXPECT_EQ(config.icon, icon);
            EXPECT_EQ(config.enemyIcon, "bug_report_rounded");
        } else if (auto* party = dynamic_cast<PartyDuelView*>(view.get())) {
            const PartyDuelConfig& config = party->config();
            const bool wheel = group == QLatin1String("wheel");
            EXPECT_TRUE(wheel || group == QLatin1String("duel"));
            EXPECT_EQ(config.mode, wheel ? PartyMode::partyWheel : PartyMode::splitDuel2P);
            EXPECT_EQ(config.targetPoints, wheel ? 10 : 25);
            EXPECT_EQ(config.p1Color, from);
            EXPECT_EQ(config.p2Color, to);
            EXPECT_EQ(config.icon, icon);
            // Duels also carry the party prompts, not only the wheel.
            EXPECT_EQ(config.prompts, partyPrompts());
        } else {
            // Non-fatal, so the loop goes on checking the remaining places.
            ADD_FAILURE() << "not an action or party family view";
        }
    }
}

TEST(PhaseFRegistryTest, TheShippedRegistryOffersTwentyNineOfThemLast) {
    const GameModuleSources sources = shippedGameModules();
    // The phase F list must be the last phase list, compared by module identity with the first
    // phase F module.
    ASSERT_FALSE(sources.phaseLists.empty());
    EXPECT_EQ(sources.phaseLists.back().front(), phaseFGameModules().front());
    std::vector<QString> offered;
    std::map<QString, int> groups;
    // Composes with an empty remote snapshot. A composed module counts only if it is the very
    // object held in the phase F list, so a module from another source with the same id is not
    // counted.
    for (const auto& module : composeGameModules(sources, RemoteCatalogSnapshot{}, {})) {
        if (const FamilyGameModule* variant = moduleNamed(module->metadata().id); variant == module.get()) {
            offered.push_back(module->metadata().id);
            ++groups[groupOf(*variant)];
        }
    }
    // The 29 offered split as 15 action (9 wave + 6 td) followed by 14 party (10 duel + 4 wheel).
    // Index 14 is therefore the last action variant and index 15 the first party one.
    ASSERT_EQ(offered.size(), 29u);
    EXPECT_EQ(offered.front(), QStringLiteral("space_invaders"));
    EXPECT_EQ(offered[14], QStringLiteral("meteor_blaster"));
    EXPECT_EQ(offered[15], QStringLiteral("p2_tank_duel"));
    EXPECT_EQ(offered.back(), QStringLiteral("party_dice_cup"));
    EXPECT_EQ(groups[QStringLiteral("wave")], 9);
    EXPECT_EQ(groups[QStringLiteral("td")], 6);
    EXPECT_EQ(groups[QStringLiteral("duel")], 10);
    EXPECT_EQ(groups[QStringLiteral("wheel")], 4);
}

}  // namespace
}  // namespace tolvaren
