// The declared family variants and the phase B list: the table's counts
// against the published lists, the phase B modules with their metadata,
// icons and configurations, their catalog texts in every table language and
// their place in the shipped registry.
#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "games/common/game_view_harness.h"
#include "games/families/casual/drop_merge_engine.h"
#include "games/families/family_game_module.h"
#include "games/families/family_variant_table.h"
#include "games/families/phase_b_entries.h"
#include "games/families/phase_b_game_modules.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/l10n_tables.h"
#include "shared/rendering/icon_font.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstring>
#include <map>
#include <string>

namespace tolvaren {
namespace {

namespace tables = l10n_tables;

QString idOf(const FamilyVariantRow& row) {
    return QString::fromLatin1(row.id);
}

QString keyPrefix(const FamilyVariantRow& row) {
    // Chained arg calls fill %1 with the lower-cased phase and then %2 with the id, so phase B and
    // id "kenken" give "pb_kenken".
    return QStringLiteral("p%1_%2").arg(QChar(row.phase).toLower()).arg(idOf(row));
}

const FamilyGameModule& phaseBModule(const char* id) {
    // Linear search in list order. The dynamic_cast to a reference throws std::bad_cast if the
    // module is of another class.
    for (const auto& module : phaseBGameModules()) {
        if (module->metadata().id == QLatin1String(id)) {
            return dynamic_cast<const FamilyGameModule&>(*module);
        }
    }
    // An unknown id throws, so the calling test stops with an error instead of reading a missing
    // module.
    throw std::out_of_range(id);
}

template <class Config>
Config configOf(const char* id) {
    const std::optional<PhaseBConfig> config = phaseBConfig(id);
    // The failure is recorded and a default Config is returned, so a wrong alternative fails the
    // value checks that follow instead of throwing bad_variant_access.
    EXPECT_TRUE(config && std::holds_alternative<Config>(*config)) << id;
    return config && std::holds_alternative<Config>(*config) ? std::get<Config>(*config) : Config{};
}

// ---------------------------------------------------------------- the table

TEST(FamilyVariantTable, CountsAgreeWithThePhaseLists) {
    std::map<char, int> declared;
    std::map<char, int> offered;
    std::map<char, int> lastPlace;
    for (const FamilyVariantRow& row : familyVariantTable()) {
        ++declared[row.phase];
        offered[row.phase] += row.offered ? 1 : 0;
        // place must run 1, 2, 3, and so on within each phase, in table order, with counting done
        // per phase even if phases interleave.
        EXPECT_EQ(row.place, ++lastPlace[row.phase]) << row.id;
    }
    // These sum to the 450 variants; the offered counts below sum to 181.
    EXPECT_EQ(declared, (std::map<char, int>{{'B', 81}, {'C', 80}, {'D', 89}, {'E', 100}, {'F', 100}}));
    EXPECT_EQ(offered, (std::map<char, int>{{'B', 54}, {'C', 40}, {'D', 24}, {'E', 34}, {'F', 29}}));
}

TEST(FamilyVariantTable, GroupCountsAgreeWithThePhaseLists) {
    std::map<std::string, std::pair<int, int>> perGroup;  // declared, offered
    for (const FamilyVariantRow& row : familyVariantTable()) {
        // Keys such as "B:cluster" join the one-character phase and the group.
        auto& counts = perGroup[std::string(1, row.phase) + ':' + row.group];
        ++counts.first;
        counts.second += row.offered ? 1 : 0;
    }
    // Offered counts within a phase add up to the phase totals above; for phase B, 7 + 3 + 8 + 6 +
    // 3 + 5 + 3 + 8 + 11 = 54.
    const std::map<std::string, std::pair<int, int>> expected{
        {"B:cluster", {8, 7}},  {"B:triple", {8, 3}},  {"B:tube", {10, 8}},    {"B:merge", {6, 6}},
        {"B:launch", {9, 3}},   {"B:maze", {10, 5}},   {"B:lights", {8, 3}},   {"B:latin", {9, 8}},
        {"B:binary", {13, 11}}, {"C:rally", {7, 7}},   {"C:lane", {23, 14}},   {"C:aim", {15, 11}},
        {"C:timing", {35, 8}},  {"D:connect", {15, 5}}, {"D:capture", {16, 2}}, {"D:dice", {11, 5}},
        {"D:bj", {18, 1}},      {"D:match", {29, 11}}, {"E:word", {16, 6}},    {"E:quiz", {56, 20}},
        {"E:schulte", {13, 3}}, {"E:odd", {15, 5}},    {"F:wave", {29, 9}},    {"F:td", {21, 6}},
        {"F:duel", {39, 10}},   {"F:wheel", {11, 4}},
    };
    EXPECT_EQ(perGroup, expected);
}

TEST(FamilyVariantTable, IdsAreUniqueAndOnlyNonOfferedOnesMeetBuiltIns) {
    const QSet<QString> builtIns(builtInGameOrder().cbegin(), builtInGameOrder().cend());
    QSet<QString> ids;
    QStringList shared;
    QStringList offered;
    for (const FamilyVariantRow& row : familyVariantTable()) {
        // Ids must be unique across all phases, not only within one phase.
        EXPECT_FALSE(ids.contains(idOf(row))) << row.id;
        ids.insert(idOf(row));
        if (builtIns.contains(idOf(row))) {
            shared.append(idOf(row));
            // An id shared with a built-in game is never offered, so the registry never holds two
            // modules under one id.
            EXPECT_FALSE(row.offered) << row.id;
        }
        if (row.offered) {
            offered.append(idOf(row));
            EXPECT_TRUE(std::strlen(row.category) > 0 && std::strlen(row.icon) > 0) << row.id;
            // Later tests compare gradientFrom with QColor::rgba(), which is 0xAARRGGBB, so the
            // top byte is alpha and must be fully opaque.
            EXPECT_EQ(row.gradientFrom >> 24, 0xFFu) << row.id;
        }
    }
    EXPECT_EQ(shared.size(), 19);
    EXPECT_TRUE(shared.contains(QStringLiteral("hex_minesweeper")));
    EXPECT_TRUE(shared.contains(QStringLiteral("chimp_memory_test")));
    const QSet<QString> offeredSet(offered.cbegin(), offered.cend());
    EXPECT_EQ(offeredSet, QSet<QString>(familyAllowlist().cbegin(), familyAllowlist().cend()));
    // The set comparison alone would hide a repeated id in the allowlist; the offered ids are
    // already unique, so equal sizes rule out duplicates.
    EXPECT_EQ(offered.size(), familyAllowlist().size());
}

TEST(FamilyVariantTable, EveryIconIsInTheIconFont) {
    for (const FamilyVariantRow& row : familyVariantTable()) {
        // Only offered rows have their table icon checked, while every phase B entry's icon is
        // checked whatever its offered state.
        if (row.offered) {
            EXPECT_TRUE(IconFont::has(QString::fromLatin1(row.icon))) << row.icon;
        }
    }
    for (const PhaseBEntry& entry : phaseBEntries()) {
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(entry.icon))) << entry.icon;
    }
    // Icons named in play settings are checked separately from the entry icons.
    for (const char* playIcon : {"square_rounded", "border_all_rounded", "commit_rounded", "water_rounded",
                                 "light_mode_rounded", "festival_rounded", "circle_rounded", "block_rounded",
                                 "radio_button_checked_rounded", "crop_din_rounded", "lightbulb_rounded",
                                 "stars_rounded", "navigation_rounded", "flag_rounded"}) {
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(playIcon))) << playIcon;
    }
}

// ---------------------------------------------------------------- the texts

TEST(FamilyVariantTexts, TitlesAreDistinctAndSharedIdsDescribeThemselves) {
    QSet<QString> builtInDescriptions;
    for (const tables::CatalogEntry& entry : tables::kCatalogEntries) {
        const QString key = tables::view(entry.key).toString();
        // Collects the first text of each built-in catalog key ending in "Desc", to check that no
        // shared-id variant reuses a built-in description.
        if (entry.table == tables::CatalogTable::builtIn && key.endsWith(u"Desc")) {
            builtInDescriptions.insert(tables::text(entry.texts[0]));
        }
    }
    const auto english = lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en")));
    const QSet<QString> builtIns(builtInGameOrder().cbegin(), builtInGameOrder().cend());
    QSet<QString> titles;
    for (const FamilyVariantRow& row : familyVariantTable()) {
        // Every one of the 450 rows needs its own title, even those not offered.
        const QString title = AppLocalizationsLookup::resolveKey(*english, keyPrefix(row) + QStringLiteral("_t"));
        EXPECT_FALSE(titles.contains(title)) << title.toStdString();
        titles.insert(title);
        if (builtIns.contains(idOf(row))) {
            const QString description =
                AppLocalizationsLookup::resolveKey(*english, keyPrefix(row) + QStringLiteral("_d"));
            EXPECT_FALSE(builtInDescriptions.contains(description)) << row.id;
        }
    }
    EXPECT_EQ(titles.size(), 450);
}

TEST(FamilyVariantTexts, PhaseBKeysResolveInEveryTableLanguage) {
    for (const char* locale : {"en", "zh", "zh_Hant"}) {
        const auto texts = lookupAppLocalizations(AppLocale::fromName(QString::fromLatin1(locale)));
        for (const auto& module : phaseBGameModules()) {
            QStringList keys = module->ruleKeys();
            keys << module->metadata().titleKey << module->metadata().descriptionKey;
            for (const QString& key : keys) {
                const QString text = AppLocalizationsLookup::resolveKey(*texts, key);
                // Missing keys are detected by the lookup returning either empty text or the key
                // itself.
                EXPECT_FALSE(text.isEmpty() || text == key) << locale << ' ' << key.toStdString();
            }
        }
    }
}

// ------------------------------------------------------------ phase B modules

TEST(PhaseBModules, ListFollowsTheTableWithItsMetadata) {
    const auto& modules = phaseBGameModules();
    ASSERT_EQ(modules.size(), 81u);
    // The same address on a second call shows the list is built once and kept.
    EXPECT_EQ(&modules, &phaseBGameModules());
    std::size_t index = 0;
    for (const FamilyVariantRow& row : familyVariantTable()) {
        if (row.phase != 'B') continue;
        // Modules follow the phase B rows in table order, so a reordered table or list fails here
        // at the first mismatched index.
        const auto& module = dynamic_cast<const FamilyGameModule&>(*modules[index++]);
        const GameMetadata& metadata = module.metadata();
        const QString group = QString::fromLatin1(row.group);
        EXPECT_EQ(metadata.id, idOf(row));
        EXPECT_EQ(metadata.titleKey, QStringLiteral("pb_") + idOf(row) + QStringLiteral("_t"));
        EXPECT_EQ(metadata.descriptionKey, QStringLiteral("pb_") + idOf(row) + QStringLiteral("_d"));
        // Rule keys belong to the group, not the variant, so variants in one group share the same
        // three rule texts.
        EXPECT_EQ(module.ruleKeys(), (QStringList{QStringLiteral("pb_%1_r1").arg(group),
                                                  QStringLiteral("pb_%1_r2").arg(group),
                                                  QStringLiteral("pb_%1_r3").arg(group)}));
        // The first five groups are casual; every other phase B group is counted as puzzle.
        const bool casual = QStringList{"cluster", "triple", "tube", "merge", "launch"}.contains(group);
        EXPECT_EQ(metadata.category, casual ? GameCategory::casual : GameCategory::puzzle) << row.id;
        EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
        EXPECT_EQ(metadata.supportedModes, QList<GameMode>{GameMode::singlePlayer});
        EXPECT_EQ(metadata.supportedDifficulties.size(), 4);
        EXPECT_TRUE(metadata.dailyEligible && metadata.resumable);
        EXPECT_FALSE(metadata.isFeatured);
        EXPECT_TRUE(metadata.tags.isEmpty());
        EXPECT_FALSE(module.badgeText().has_value());
        ASSERT_EQ(module.gradientColors().size(), 2u);
        // Category, colours and icon are compared with the table only for offered rows.
        if (row.offered) {
            EXPECT_EQ(QLatin1String(row.category), QLatin1String(casual ? "casual" : "puzzle")) << row.id;
            EXPECT_EQ(module.gradientColors()[0].rgba(), row.gradientFrom) << row.id;
            EXPECT_EQ(module.gradientColors()[1].rgba(), row.gradientTo) << row.id;
            EXPECT_EQ(module.icon(), QString::fromLatin1(row.icon)) << row.id;
        }
    }
}

// Every configuration carries its family's constants: the shared lists, the
// first gradient colour as accent and the entry's icon where the family draws one.
TEST(PhaseBModules, ConfigurationsCarryTheFamilyConstants) {
    for (const PhaseBEntry& entry : phaseBEntries()) {
        const std::optional<PhaseBConfig> config = phaseBConfig(entry.id);
        ASSERT_TRUE(config.has_value()) << entry.id;
        const std::string icon = entry.icon;
        const std::string group = entry.group;
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                // Each branch checks the held config type against the entry's group, so an entry
                // built with the wrong family fails here.
                if constexpr (std::is_same_v<C, ClusterPopConfig>) {
                    EXPECT_EQ(group, "cluster");
                    EXPECT_EQ(c.minCluster, 2);
                    EXPECT_EQ(c.palette, phaseBPalette());
                    EXPECT_EQ(c.symbols, phaseBSymbols());
                } else if constexpr (std::is_same_v<C, TripleTileConfig>) {
                    EXPECT_EQ(group, "triple");
                    EXPECT_EQ(c.palette, phaseBPalette());
                    EXPECT_EQ(c.symbols, phaseBSymbols());
                } else if constexpr (std::is_same_v<C, TubeSortConfig>) {
                    EXPECT_EQ(group, "tube");
                    EXPECT_EQ(c.palette, phaseBPalette());
                    EXPECT_EQ(c.icon, icon);
                } else if constexpr (std::is_same_v<C, DropMergeConfig>) {
                    EXPECT_EQ(group, "merge");
                    EXPECT_EQ(c.palette, phaseBPalette());
                    EXPECT_EQ(c.labels, phaseBTierLabels());
                } else if constexpr (std::is_same_v<C, LaunchBrickConfig>) {
                    EXPECT_EQ(group, "launch");
                    EXPECT_EQ(c.accentColor, entry.gradientFrom);
                    EXPECT_EQ(c.icon, icon);
                    EXPECT_FALSE(c.actionLabel.empty());
                } else if constexpr (std::is_same_v<C, MazePathConfig>) {
                    EXPECT_EQ(group, "maze");
                    EXPECT_EQ(c.accentColor, entry.gradientFrom);
                    EXPECT_EQ(c.icon, icon);
                    EXPECT_EQ(c.goalIcon, "flag_rounded");
                } else if constexpr (std::is_same_v<C, LightsToggleConfig>) {
                    EXPECT_EQ(group, "lights");
                    EXPECT_EQ(c.accentColor, entry.gradientFrom);
                } else {
                    EXPECT_EQ(c.mode, group == "latin" ? LogicGridMode::latinNumbers : LogicGridMode::binaryClues);
                    EXPECT_EQ(c.accentColor, entry.gradientFrom);
                    // Only latin configs must draw the entry icon; binary ones may draw another,
                    // as the nonogram spot check shows.
                    if (group == "latin") {
                        EXPECT_EQ(c.icon, icon);
                    }
                }
            },
            *config);
    }
}

TEST(PhaseBModules, SpotChecks) {
    const auto hexa = configOf<ClusterPopConfig>("hexa_block_puzzle");
    EXPECT_EQ(hexa.rows, 8);
    EXPECT_EQ(hexa.cols, 7);
    EXPECT_EQ(hexa.colorCount, 4);
    EXPECT_EQ(hexa.minCluster, 2);
    EXPECT_EQ(hexa.targetScore, 1200);
    EXPECT_TRUE(hexa.hexOffset);
    EXPECT_EQ(hexa.palette, (std::vector<std::uint32_t>{0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B, 0xFF8B5CF6,
                                                        0xFFEC4899, 0xFF06B6D4, 0xFFF97316}));
    EXPECT_EQ(hexa.symbols.size(), 9u);
    EXPECT_EQ(hexa.symbols.front(), "star_rounded");
    EXPECT_EQ(hexa.symbols.back(), "public_rounded");

    const auto nonogram = configOf<LogicGridConfig>("nonogram_picross");
    EXPECT_EQ(nonogram.icon, "square_rounded");
    // The module icon comes from the table and differs from the icon the config draws on its
    // board.
    EXPECT_EQ(phaseBModule("nonogram_picross").icon(), u"apps_rounded");
    EXPECT_EQ(nonogram.mode, LogicGridMode::binaryClues);

    const auto lights = configOf<LightsToggleConfig>("lights_out");
    EXPECT_EQ(lights.icon, "lightbulb_rounded");
    EXPECT_EQ(lights.scrambleMoves, 6);
    EXPECT_EQ(lights.mode, ToggleBoardMode::lightsOut);
    EXPECT_EQ(phaseBModule("lights_out").icon(), u"tungsten_rounded");

    // The two merge variants differ in shootFromBottom, which is one of the values that tells them
    // apart.
    EXPECT_TRUE(configOf<DropMergeConfig>("shoot_merge_2048").shootFromBottom);
    EXPECT_FALSE(configOf<DropMergeConfig>("drop_number_merge").shootFromBottom);
    EXPECT_EQ(configOf<DropMergeConfig>("drop_number_merge").targetTier, 8);
    EXPECT_EQ(configOf<MazePathConfig>("fog_of_war_maze").fogRadius, 3);
    EXPECT_EQ(configOf<LaunchBrickConfig>("bubble_spinner").actionLabel, "Spin Shot");
    EXPECT_TRUE(configOf<TubeSortConfig>("card_stack_sort").isSquareSlot);
    // Exact equality on a double, which holds because the config value is compared with the same
    // literal.
    EXPECT_EQ(configOf<LogicGridConfig>("kenken").clueRatio, 0.44);
    EXPECT_TRUE(configOf<LogicGridConfig>("x_sudoku").showDiagonalHighlight);
}

TEST(PhaseBModules, SharedBuildersPlayTheirOwnersSettings) {
    const std::map<std::string, std::string> shared{
        {"planet_merge", "cake_slice_merge"},   {"gem_merge", "cake_slice_merge"},
        {"animal_onet_connect", "fruit_onet_connect"}, {"pet_blast", "chain_number_pop"},
        {"color_by_number", "origami_fold"},    {"sushi_conveyor_match", "pixel_color_fill"}};
    std::map<std::string, std::string> found;
    for (const PhaseBEntry& entry : phaseBEntries()) {
        // Only entries with a non-null sharesBuilderOf are collected, mapped from their id to the
        // owner id.
        if (entry.sharesBuilderOf != nullptr) found[entry.id] = entry.sharesBuilderOf;
    }
    EXPECT_EQ(found, shared);

    // One seed deals the same board in both games; their ids keep their
    // statistics apart.
    const auto planet = configOf<DropMergeConfig>("planet_merge");
    const auto cake = configOf<DropMergeConfig>("cake_slice_merge");
    // The same seed and the same drop sequence must give identical results, grids and next tiers.
    DropMergeEngine a(planet, 4242);
    DropMergeEngine b(cake, 4242);
    for (int col : {0, 2, 4, 1, 3, 2}) {
        EXPECT_EQ(a.dropInColumn(col), b.dropInColumn(col));
    }
    EXPECT_EQ(a.grid(), b.grid());
    EXPECT_EQ(a.nextTier(), b.nextTier());
    // Ids and icons must differ even though the boards match.
    EXPECT_NE(phaseBModule("planet_merge").metadata().id, phaseBModule("cake_slice_merge").metadata().id);
    EXPECT_NE(phaseBModule("planet_merge").icon(), phaseBModule("cake_slice_merge").icon());
}

class PhaseBViews : public testing::GameViewHarness {};

TEST_F(PhaseBViews, EachBuildGameGivesANewView) {
    for (const char* id : {"hexa_block_puzzle", "tile_triple_match", "coin_sort", "planet_merge", "ballz_brick_blast",
                           "classic_maze", "lights_out", "kenken", "nonogram_picross", "marble_zuma"}) {
        const FamilyGameModule& module = phaseBModule(id);
        start(module.metadata().id);
        // A null parent leaves each widget owned only by its unique_ptr. start() runs before
        // buildGame so that session holds a session for this game.
        std::unique_ptr<QWidget> first(module.buildGame(nullptr, session.get()));
        std::unique_ptr<QWidget> second(module.buildGame(nullptr, session.get()));
        ASSERT_TRUE(first && second) << id;
        // Two calls must give two distinct widgets of the same class, never a shared cached one.
        EXPECT_NE(first.get(), second.get());
        EXPECT_STREQ(first->metaObject()->className(), second->metaObject()->className());
    }
}

// ---------------------------------------------------------------- registry

TEST(PhaseBRegistry, ShippedRegistryHoldsTheBuiltInsThenPhaseB) {
    const GameRegistry registry = buildGameRegistry(RemoteCatalogSnapshot{}, {});
    const auto modules = registry.all();
    const auto builtIns = shippedGameModules().builtIns.size();
    QStringList expected;
    for (const FamilyVariantRow& row : familyVariantTable()) {
        if (row.phase == 'B' && row.offered) expected.append(idOf(row));
    }
    // The 54 offered phase B rows, matching the offered count above.
    ASSERT_EQ(expected.size(), 54);
    // Phase B comes first after the built-ins; later phases follow it.
    ASSERT_GE(modules.size(), builtIns + 54);
    QStringList variants;
    // The offered phase B modules must sit right after the built-ins, in table order.
    for (std::size_t i = builtIns; i < builtIns + 54; ++i) variants.append(modules[i]->metadata().id);
    EXPECT_EQ(variants, expected);
    for (std::size_t i = 0; i < builtIns; ++i) {
        EXPECT_TRUE(builtInGameOrder().contains(modules[i]->metadata().id));
    }
    // hex_minesweeper is also a phase B id, but that variant is not offered, so byId returns the
    // built-in module with its own title key.
    EXPECT_EQ(registry.byId(QStringLiteral("hex_minesweeper"))->metadata().titleKey, u"gameHexMinesTitle");
}

}  // namespace
}  // namespace tolvaren
