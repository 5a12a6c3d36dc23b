// The arcade and sports variant list: its order and rule groups, the
// metadata and records of the offered variants against the declared table,
// the catalog texts, and the 40 variants the shipped registry offers after
// phase B's.
#include "games/families/arcade/arcade_families_fixture.h"
#include "phase_variant_checks.h"

#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "games/families/family_variant_table.h"
#include "games/families/phase_b_game_modules.h"
#include "games/families/phase_c_registry.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

namespace tolvaren {
namespace {

// Looks up the entry at a zero-based index of the phase C list and casts it to a family module.
// at() throws std::out_of_range past the end, and the reference dynamic_cast throws std::bad_cast
// if the entry is not a FamilyGameModule, so either problem fails the test with an exception
// instead of a null dereference.
const FamilyGameModule& moduleAt(std::size_t index) {
    return dynamic_cast<const FamilyGameModule&>(*phaseCGameModules().at(index));
}

// The pointer this returns is compared with composed registry entries in the last test, so a match
// there means the composed entry is the same phase C module object, not just one with the same id.
const FamilyGameModule* moduleNamed(const QString& id) { return testing::variantNamed(phaseCGameModules(), id); }

template <class View>
std::unique_ptr<View> viewOf(const QString& id) {
    // The view goes back in a unique_ptr held by the caller, so it lives until that pointer leaves
    // scope.
    return testing::variantView<View>(phaseCGameModules(), id);
}

// Only the declared table rows marked 'C' are taken, and their order is the order the module list
// is checked against.
std::vector<FamilyVariantRow> phaseCRows() { return testing::declaredVariantRows('C'); }

// Rows and modules are walked together by index, so row i must describe module i of the list. The
// expected group of a module comes from its row, not from the module itself.
TEST(PhaseCRegistryTest, HoldsTheEightyVariantsInListOrderWithTheirGroups) {
    const auto& modules = phaseCGameModules();
    ASSERT_EQ(modules.size(), 80u);
    // Two calls giving the same address shows the list is one stored object, not rebuilt on each
    // call.
    EXPECT_EQ(&modules, &phaseCGameModules());
    const auto rows = phaseCRows();
    ASSERT_EQ(rows.size(), 80u);
    std::map<QString, int> groups;
    QSet<QString> ids;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FamilyGameModule& module = moduleAt(i);
        const GameMetadata& metadata = module.metadata();
        SCOPED_TRACE(rows[i].id);
        // Places in the table are 1-based, so row index 0 must carry place 1 and row 79 place 80.
        EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
        EXPECT_EQ(metadata.id, QLatin1String(rows[i].id));
        const QString group = QLatin1String(rows[i].group);
        ++groups[group];
        ids.insert(metadata.id);
        // The expected rule keys are built from the "pc_" prefix and the row's group, so a module
        // filed under the wrong group fails here even when its id is right.
        EXPECT_EQ(module.ruleKeys(), testing::variantRuleKeys(QStringLiteral("pc_"), group));
        testing::expectVariantEntry(module, QStringLiteral("pc_"));
        EXPECT_EQ(metadata.supportedModes, QList<GameMode>{GameMode::singlePlayer});
        // ASSERT rather than EXPECT because indices 0 and 1 of the colours are read below.
        ASSERT_EQ(module.gradientColors().size(), 2u);
        // Category, gradient and icon are compared with the table only for offered rows. Rows that
        // are not offered need only fall in one of the two categories.
        if (rows[i].offered) {
            // Only the text "sports" maps to the sports category; any other table text is expected
            // to be arcade.
            EXPECT_EQ(metadata.category, QLatin1String(rows[i].category) == QLatin1String("sports")
                                             ? GameCategory::sports
                                             : GameCategory::arcade);
            EXPECT_EQ(module.gradientColors()[0].rgba(), rows[i].gradientFrom);
            EXPECT_EQ(module.gradientColors()[1].rgba(), rows[i].gradientTo);
            EXPECT_EQ(module.icon(), QLatin1String(rows[i].icon));
        } else {
            EXPECT_TRUE(metadata.category == GameCategory::arcade || metadata.category == GameCategory::sports);
        }
    }
    // The set drops repeats, so a size of 80 means no id appears twice.
    EXPECT_EQ(ids.size(), 80);
    // The four group counts add up to 7 + 23 + 15 + 35 = 80, so every row falls in one of these
    // groups.
    EXPECT_EQ(groups[QStringLiteral("rally")], 7);
    EXPECT_EQ(groups[QStringLiteral("lane")], 23);
    EXPECT_EQ(groups[QStringLiteral("aim")], 15);
    EXPECT_EQ(groups[QStringLiteral("timing")], 35);
}

// Each module's builder is called with null arguments, and the unique_ptr deletes the view at the
// end of each pass.
TEST(PhaseCRegistryTest, EveryBuilderMakesItsFamilyViewWithARecordInRange) {
    std::map<QString, int> offered;
    for (std::size_t i = 0; i < phaseCGameModules().size(); ++i) {
        const FamilyGameModule& module = moduleAt(i);
        SCOPED_TRACE(module.metadata().id.toStdString());
        std::unique_ptr<QWidget> view(module.buildGame(nullptr, nullptr));
        ASSERT_TRUE(view);
        const std::uint32_t accent = module.gradientColors().front().rgba();
        const std::string icon = module.icon().toStdString();
        // The group is cut out of the first rule key: mid(3) drops the "pc_" prefix and chopped(3)
        // drops the last three characters. For example "pc_rally_r1" becomes "rally_r1" and then
        // "rally".
        const QString group = module.ruleKeys().front().mid(3).chopped(3);
        // The view's concrete type decides which group it must belong to and which config ranges
        // apply. For every type, the accent colour must equal the first gradient colour and the
        // icon must equal the module icon.
        if (auto* rally = dynamic_cast<BallRallyView*>(view.get())) {
            EXPECT_EQ(group, QStringLiteral("rally"));
            EXPECT_EQ(rally->config().targetPoints, 5);
            EXPECT_GE(rally->config().ballSpeed, 225.0);
            EXPECT_LE(rally->config().ballSpeed, 250.0);
            EXPECT_EQ(rally->config().accentColor, accent);
            EXPECT_EQ(rally->config().icon, icon);
        } else if (auto* lane = dynamic_cast<LaneDodgeView*>(view.get())) {
            EXPECT_EQ(group, QStringLiteral("lane"));
            EXPECT_GE(lane->config().lanes, 3);
            EXPECT_LE(lane->config().lanes, 5);
            EXPECT_GE(lane->config().targetScore, 600);
            EXPECT_LE(lane->config().targetScore, 750);
            EXPECT_GE(lane->config().tickMs, 270);
            EXPECT_LE(lane->config().tickMs, 350);
            EXPECT_EQ(lane->config().hazardIcon, "dangerous_rounded");
            EXPECT_EQ(lane->config().bonusIcon, "star_rounded");
            EXPECT_EQ(lane->config().accentColor, accent);
            EXPECT_EQ(lane->config().icon, icon);
        } else if (auto* aim = dynamic_cast<TargetAimView*>(view.get())) {
            EXPECT_EQ(group, QStringLiteral("aim"));
            EXPECT_GE(aim->config().shots, 8);
            EXPECT_LE(aim->config().shots, 10);
            EXPECT_GE(aim->config().targetScore, 700);
            EXPECT_LE(aim->config().targetScore, 850);
            EXPECT_FALSE(aim->config().actionLabel.empty());
            EXPECT_EQ(aim->config().accentColor, accent);
            EXPECT_EQ(aim->config().icon, icon);
        } else if (auto* timing = dynamic_cast<TimingTapView*>(view.get())) {
            EXPECT_EQ(group, QStringLiteral("timing"));
            EXPECT_GE(timing->config().targetScore, 600);
            EXPECT_LE(timing->config().targetScore, 700);
            EXPECT_GE(timing->config().baseSpeed, 0.85);
            EXPECT_LE(timing->config().baseSpeed, 1.2);
            EXPECT_GE(timing->config().zoneWidth, 0.19);
            EXPECT_LE(timing->config().zoneWidth, 0.24);
            EXPECT_FALSE(timing->config().actionLabel.empty());
            EXPECT_EQ(timing->config().accentColor, accent);
            EXPECT_EQ(timing->config().icon, icon);
        } else {
            // A view of any other type fails, so every builder must return one of the four arcade
            // family views.
            ADD_FAILURE() << "not an arcade family view";
        }
    }
}

// Pins exact record values for a few offered variants, on top of the ranges the previous test
// checks.
TEST(PhaseCRegistryTest, SpotChecksOfTheOfferedRecords) {
    const auto foosball = viewOf<BallRallyView>(QStringLiteral("foosball_table"));
    ASSERT_TRUE(foosball);
    EXPECT_EQ(foosball->config().ballSpeed, 235.0);
    EXPECT_EQ(foosball->config().courtColor, 0xFF14532Du);
    EXPECT_EQ(foosball->config().accentColor, 0xFF22C55Eu);
    EXPECT_EQ(moduleNamed(QStringLiteral("foosball_table"))->metadata().category, GameCategory::sports);

    const auto darts = viewOf<TargetAimView>(QStringLiteral("darts_clock"));
    ASSERT_TRUE(darts);
    EXPECT_EQ(darts->config().shots, 10);
    EXPECT_EQ(darts->config().targetScore, 850);
    EXPECT_EQ(darts->config().fieldColor, 0xFF0F172Au);
    EXPECT_EQ(darts->config().actionLabel, "Throw Dart");

    const auto fishing = viewOf<TimingTapView>(QStringLiteral("fishing_reel_timing"));
    ASSERT_TRUE(fishing);
    EXPECT_EQ(fishing->config().baseSpeed, 0.95);
    EXPECT_EQ(fishing->config().zoneWidth, 0.24);
    EXPECT_EQ(fishing->config().targetScore, 650);
    EXPECT_EQ(fishing->config().actionLabel, "REEL IN");

    const auto maze = viewOf<LaneDodgeView>(QStringLiteral("maze_muncher"));
    ASSERT_TRUE(maze);
    EXPECT_EQ(maze->config().lanes, 4);
    EXPECT_EQ(maze->config().targetScore, 600);
    EXPECT_EQ(maze->config().tickMs, 340);
    // Both variants are in the lane group, but only maze_muncher has collectMode set, so the flag
    // varies within a group rather than by group.
    EXPECT_TRUE(maze->config().collectMode);
    EXPECT_EQ(maze->config().icon, "catching_pokemon_rounded");
    const auto crossy = viewOf<LaneDodgeView>(QStringLiteral("crossy_road_dash"));
    ASSERT_TRUE(crossy);
    EXPECT_FALSE(crossy->config().collectMode);
    EXPECT_EQ(crossy->config().lanes, 5);

    // Two calls of one builder give two views with equal records.
    const auto again = viewOf<TimingTapView>(QStringLiteral("fishing_reel_timing"));
    ASSERT_TRUE(again);
    // Different addresses show that each call builds a new view rather than handing back a cached
    // one.
    EXPECT_NE(again.get(), fishing.get());
    EXPECT_EQ(again->config().zoneWidth, fishing->config().zoneWidth);
    EXPECT_EQ(again->config().actionLabel, fishing->config().actionLabel);
}

// Covers the rule keys together with the title and description keys in each of the three locales.
// A resolved text equal to the key itself counts as unresolved, just as an empty one does.
TEST(PhaseCRegistryTest, KeysResolveInEveryTableLanguage) {
    for (const char* locale : {"en", "zh", "zh_Hant"}) {
        const auto texts = lookupAppLocalizations(AppLocale::fromName(QString::fromLatin1(locale)));
        for (const auto& module : phaseCGameModules()) {
            QStringList keys = dynamic_cast<const FamilyGameModule&>(*module).ruleKeys();
            keys << module->metadata().titleKey << module->metadata().descriptionKey;
            for (const QString& key : keys) {
                const QString text = AppLocalizationsLookup::resolveKey(*texts, key);
                EXPECT_FALSE(text.isEmpty() || text == key) << locale << ' ' << key.toStdString();
            }
        }
    }
}

TEST(PhaseCRegistryTest, TheShippedRegistryOffersFortyOfThemAfterPhaseB) {
    GameModuleSources sources = shippedGameModules();
    // ASSERT because indices 0 and 1 are read next. Those two phase lists are identified by their
    // first modules as phase B and phase C.
    ASSERT_GE(sources.phaseLists.size(), 2u);
    EXPECT_EQ(sources.phaseLists[0].front(), phaseBGameModules().front());
    EXPECT_EQ(sources.phaseLists[1].front(), phaseCGameModules().front());
    // The registry is composed with an empty remote catalog snapshot and an empty last argument.
    const auto composed = composeGameModules(sources, RemoteCatalogSnapshot{}, {});
    std::vector<QString> offered;
    // firstC starts at composed.size() as a "none found" value, and lastB starts at 0. They end up
    // as the lowest index holding a phase C module and the highest index holding a phase B module.
    std::size_t firstC = composed.size();
    std::size_t lastB = 0;
    for (std::size_t i = 0; i < composed.size(); ++i) {
        const QString& id = composed[i]->metadata().id;
        // Pointer identity, not only a matching id, marks an entry as a phase C module.
        if (moduleNamed(id) == composed[i].get()) {
            offered.push_back(id);
            firstC = std::min(firstC, i);
        }
        // Scans every phase B module for each composed entry, so lastB ends at the highest index
        // holding any phase B module.
        for (const auto& b : phaseBGameModules()) {
            if (b == composed[i]) {
                lastB = i;
            }
        }
    }
    // If no phase C module were composed, firstC would stay at the list size and this check would
    // fail unless phase B ended on the last entry.
    EXPECT_EQ(firstC, lastB + 1) << "phase C follows phase B";
    // Removes the phase list whose first module is phase C's first module and composes again. The
    // difference in size is what phase C adds to the catalog, expected to be 40.
    std::erase_if(sources.phaseLists, [](const std::vector<GameModulePtr>& phase) {
        return !phase.empty() && phase.front() == phaseCGameModules().front();
    });
    EXPECT_EQ(composed.size() - composeGameModules(sources, RemoteCatalogSnapshot{}, {}).size(), 40u);
    std::vector<QString> expected;
    for (const FamilyVariantRow& row : phaseCRows()) {
        if (row.offered) {
            expected.push_back(QLatin1String(row.id));
        }
    }
    // The offered ids must come in the same order as the table's offered rows, not merely form the
    // same set.
    EXPECT_EQ(offered, expected);
    ASSERT_EQ(offered.size(), 40u);
    EXPECT_EQ(offered.front(), QStringLiteral("maze_muncher"));
    EXPECT_EQ(offered.back(), QStringLiteral("fishing_reel_timing"));
    // gold_miner_claw is a phase C table row, but it must not appear among the offered ids.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), QStringLiteral("gold_miner_claw")), 0);
    int rally = 0;
    int lane = 0;
    int aim = 0;
    int timing = 0;
    // Offered variants are counted by their first rule key. The counts 7 + 14 + 11 + 8 make 40,
    // and all 7 rally variants are offered, against 23 lane, 15 aim and 35 timing in the full
    // list.
    for (const QString& id : offered) {
        const QString group = moduleNamed(id)->ruleKeys().front();
        rally += group == QLatin1String("pc_rally_r1") ? 1 : 0;
        lane += group == QLatin1String("pc_lane_r1") ? 1 : 0;
        aim += group == QLatin1String("pc_aim_r1") ? 1 : 0;
        timing += group == QLatin1String("pc_timing_r1") ? 1 : 0;
    }
    EXPECT_EQ(rally, 7);
    EXPECT_EQ(lane, 14);
    EXPECT_EQ(aim, 11);
    EXPECT_EQ(timing, 8);
}

}  // namespace
}  // namespace tolvaren
