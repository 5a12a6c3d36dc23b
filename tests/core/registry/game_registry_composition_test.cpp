/*
 * Tests how composeGameModules merges sources into one catalog. Built-ins are put into
 * builtInGameOrder, whatever order they arrive in. Phase-list modules join only when the family
 * allowlist holds their id, and they keep list order. Then ids disabled by the remote snapshot are
 * removed, and remote games built by a factory are appended. fullSources feeds built-ins in
 * reverse, plus phase lists that carry off-allowlist extras. The tests check the 69 + 181 = 250
 * count, order, the dropping of repeated or unbuildable remote ids, failures on repeated local
 * ids, and that the id lists match their .inc data files.
 */
#include "core/registry/game_registry_composition.h"

#include "fake_game_module_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <map>
#include <stdexcept>

namespace tolvaren {
namespace {

using testing::fakeModule;
using testing::idsOf;

// Every id becomes a puzzle-category fake, in the given order.
std::vector<GameModulePtr> modulesFor(const QStringList& ids) {
    std::vector<GameModulePtr> modules;
    for (const auto& id : ids) {
        modules.push_back(fakeModule(id));
    }
    return modules;
}

// The version is fixed at 3. Remote specs carry only an id, so kFactory decides from the id alone.
RemoteCatalogSnapshot snapshotWith(QStringList disabled, const QStringList& remoteIds) {
    RemoteCatalogSnapshot snapshot;
    snapshot.version = 3;
    snapshot.disabledIds = std::move(disabled);
    for (const auto& id : remoteIds) {
        RemoteGameSpec spec;
        spec.id = id;
        snapshot.games.append(spec);
    }
    return snapshot;
}

// Builds a module for every remote id except those of an unknown family and
// those whose settings it cannot use.
const RemoteGameModuleFactory kFactory = [](const RemoteGameSpec& spec) -> GameModulePtr {
    // A throwing factory must cost only this one game: the "factory fails" case still gets
    // remote_b.
    if (spec.id.startsWith("broken_")) throw std::invalid_argument("unusable settings");
    // Remote-built modules are party games, unlike the puzzle fakes of modulesFor. This lets a
    // test tell a factory module from a built-in with the same id.
    return spec.id.startsWith("unknown_") ? nullptr : fakeModule(spec.id, GameCategory::party);
};

// Every built-in game and every family variant in the shipped order, with two
// phase lists holding variants that the allowlist keeps out.
GameModuleSources fullSources() {
    GameModuleSources sources;
    QStringList reversed = builtInGameOrder();
    // Reversing the input proves the composition imposes builtInGameOrder rather than keeping the
    // order it was given.
    std::reverse(reversed.begin(), reversed.end());
    sources.builtIns = modulesFor(reversed);
    const QStringList& allow = familyAllowlist();
    // The first 90 allowlisted ids, plus idiom_chain (also a built-in id) and go_baduk. If the
    // allowlist let idiom_chain through, the registry would meet a repeated id.
    sources.phaseLists.push_back(modulesFor(allow.mid(0, 90) + QStringList{"idiom_chain", "go_baduk"}));
    // allow.mid(90) holds the other 91 ids, so the two lists together carry all 181 allowlisted
    // variants in allowlist order.
    sources.phaseLists.push_back(modulesFor(QStringList{"not_offered"} + allow.mid(90)));
    return sources;
}

// The allowlisted variant ids of the phase lists, in list order.
QStringList offeredVariantIds(const GameModuleSources& sources) {
    // Applies the same allowlist filter as the composition, which yields the expected variant
    // order for a given set of sources.
    QStringList ids;
    for (const auto& phase : sources.phaseLists) {
        for (const auto& module : phase) {
            if (familyAllowlist().contains(module->metadata().id)) {
                ids.append(module->metadata().id);
            }
        }
    }
    return ids;
}

TEST(GameRegistryComposition, IdListsHoldTheShippedCountsAndMatchTheirDataFiles) {
    EXPECT_EQ(builtInGameOrder().size(), 69);
    EXPECT_EQ(familyAllowlist().size(), 181);
    // A set as large as its list proves the list has no repeated id.
    EXPECT_EQ(QSet<QString>(builtInGameOrder().cbegin(), builtInGameOrder().cend()).size(), 69);
    EXPECT_EQ(QSet<QString>(familyAllowlist().cbegin(), familyAllowlist().cend()).size(), 181);
    EXPECT_EQ(builtInGameOrder().first(), "block_puzzle");
    EXPECT_EQ(builtInGameOrder().mid(56, 3), QStringList({"idiom_chain", "idiom_guess", "poetry_fill_in"}));
    EXPECT_EQ(builtInGameOrder().last(), "hex_minesweeper");
    EXPECT_EQ(familyAllowlist().first(), "hexa_block_puzzle");
    EXPECT_EQ(familyAllowlist().last(), "hot_potato_pass");

    for (const auto& [file, list] : {std::pair{"builtin_game_order.inc", &builtInGameOrder()},
                                     std::pair{"family_allowlist.inc", &familyAllowlist()}}) {
        // Each id list is compared with the data file of the same name under src/core/registry, so
        // the list and the file cannot drift apart.
        QFile data(testing::sourcePath(QStringLiteral("src/core/registry/") + file));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly)) << file;
        const QString text = QString::fromUtf8(data.readAll());
        QStringList ids;
        // MultilineOption makes ^ and $ anchor each line. Only lines that consist solely of a
        // quoted lowercase id and a comma count as entries.
        const QRegularExpression quoted(QStringLiteral("^\"([a-z0-9_]+)\",$"),
                                        QRegularExpression::MultilineOption);
        for (auto it = quoted.globalMatch(text); it.hasNext();) {
            ids.append(it.next().captured(1));
        }
        EXPECT_EQ(ids, *list) << file;
    }
}

TEST(GameRegistryComposition, EmptySnapshotGivesBuiltInsInOrderThenAllowlistedVariantsInPhaseOrder) {
    const GameRegistry registry(composeGameModules(fullSources(), RemoteCatalogSnapshot{}, kFactory));
    // go_baduk, not_offered and the phase-list copy of idiom_chain are all left out, leaving 69
    // built-ins plus 181 variants.
    EXPECT_EQ(registry.count(), 250);
    const QStringList ids = idsOf(registry.all());
    EXPECT_EQ(ids.mid(0, 69), builtInGameOrder());
    // Because fullSources splits the allowlist in order across its two lists, the variants come
    // out in allowlist order.
    EXPECT_EQ(ids.mid(69), familyAllowlist());
}

TEST(GameRegistryComposition, DisabledIdsAndRemoteGames) {
    struct Case {
        const char* name;
        QStringList disabled;
        QStringList remote;
        int count;
        QStringList absent;
        QStringList tail;  // the last ids of the catalog
    };
    const std::vector<Case> cases = {
        {"disabled built-in", {"sudoku"}, {}, 249, {"sudoku"}, {"hot_potato_pass"}},
        {"disabled variant", {"coin_sort"}, {}, 249, {"coin_sort"}, {"hot_potato_pass"}},
        {"disabled unknown id", {"no_such_game"}, {}, 250, {}, {"hot_potato_pass"}},
        {"remote games appended in order", {}, {"remote_a", "remote_b"}, 252, {}, {"remote_a", "remote_b"}},
        {"remote id already present", {}, {"chess", "coin_sort", "remote_a"}, 251, {}, {"hot_potato_pass", "remote_a"}},
        {"repeated remote id", {}, {"remote_a", "remote_a"}, 251, {}, {"hot_potato_pass", "remote_a"}},
        {"disabled remote id", {"remote_a"}, {"remote_a", "remote_b"}, 251, {"remote_a"},
         {"hot_potato_pass", "remote_b"}},
        {"unknown family", {}, {"unknown_x", "remote_b"}, 251, {"unknown_x"}, {"hot_potato_pass", "remote_b"}},
        {"factory fails", {}, {"broken_x", "remote_b"}, 251, {"broken_x"}, {"hot_potato_pass", "remote_b"}},
        {"disabled built-in not replaced by remote", {"chess"}, {"chess"}, 249, {"chess"}, {"hot_potato_pass"}},
    };
    // From the 250 base games: a disabled known id leaves 249 and an unknown one is ignored.
    // Remote ids already present, repeated, disabled, unknown to the factory, or failing in it add
    // nothing. So the two remote_a/remote_b cases each add only one game (251), and two fresh ids
    // make 252.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRegistry registry(composeGameModules(fullSources(), snapshotWith(c.disabled, c.remote), kFactory));
        EXPECT_EQ(registry.count(), c.count);
        for (const auto& id : c.absent) {
            EXPECT_EQ(registry.byId(id), nullptr) << id.toStdString();
        }
        // Compares only the last tail.size() ids, i.e. what was appended after the variants.
        EXPECT_EQ(idsOf(registry.all()).mid(registry.count() - c.tail.size()), c.tail);
    }
}

TEST(GameRegistryComposition, RemoteGamePresentAsBuiltInKeepsTheBuiltInModule) {
    const auto sources = fullSources();
    const GameRegistry registry(composeGameModules(sources, snapshotWith({}, {"chess"}), kFactory));
    // The built-in chess keeps its place. A factory-built replacement would have the party
    // category.
    EXPECT_NE(registry.byId("chess")->metadata().category, GameCategory::party);
}

TEST(GameRegistryComposition, WithoutAFactoryNoRemoteGameJoins) {
    // An empty factory means the remote remote_a is skipped, leaving the 250 local modules.
    const auto modules = composeGameModules(fullSources(), snapshotWith({}, {"remote_a"}), {});
    EXPECT_EQ(modules.size(), 250u);
}

TEST(GameRegistryComposition, RepeatedBuiltInOrVariantIdFailsTheRegistry) {
    GameModuleSources sources = fullSources();
    // coin_sort is already in the first phase list. Repeats are dropped only for remote ids, so
    // this second copy reaches GameRegistry, which throws.
    sources.phaseLists.push_back(modulesFor({"coin_sort"}));
    EXPECT_THROW(GameRegistry(composeGameModules(sources, RemoteCatalogSnapshot{}, kFactory)),
                 DuplicateGameModuleError);
}

TEST(GameRegistryComposition, BuiltInIdOutsideTheRegistrationOrderIsRejected) {
    GameModuleSources sources;
    sources.builtIns = modulesFor({"sudoku", "not_a_built_in"});
    // composeGameModules itself throws for a built-in id missing from builtInGameOrder, before any
    // registry is built.
    EXPECT_THROW(composeGameModules(sources, RemoteCatalogSnapshot{}, kFactory), std::logic_error);
}

TEST(GameRegistryComposition, ShippedRegistryBuildsAndHoldsOnlyTheShippedModules) {
    const GameRegistry registry = buildGameRegistry(RemoteCatalogSnapshot{});
    const auto sources = shippedGameModules();
    std::size_t variants = 0;
    for (const auto& phase : sources.phaseLists) {
        for (const auto& module : phase) {
            variants += familyAllowlist().contains(module->metadata().id) ? 1 : 0;
        }
    }
    // The shipped registry must hold exactly the built-ins plus the allowlisted phase-list
    // variants.
    EXPECT_EQ(static_cast<std::size_t>(registry.count()), sources.builtIns.size() + variants);
    // The shipped games keep the registration order: the built-ins in
    // builtInGameOrder(), then the allowlisted variants in phase-list order
    // (the allowlist's own order is not the registration order).
    const QStringList ids = idsOf(registry.all());
    const QStringList builtIns = ids.mid(0, static_cast<qsizetype>(sources.builtIns.size()));
    qsizetype at = 0;
    // Searching each id from just past the previous match requires the built-ins to appear in the
    // same relative order as builtInGameOrder. For order a, b, c and ids c, a: c is found at 2, so
    // a is then searched from 3 and is not found.
    for (const QString& id : builtIns) {
        const qsizetype found = builtInGameOrder().indexOf(id, at);
        ASSERT_GE(found, 0) << id.toStdString() << " out of the registration order";
        at = found + 1;
    }
    EXPECT_EQ(ids.mid(builtIns.size()), offeredVariantIds(sources));
}

// The whole catalog: every built-in game, then every allowlisted variant of
// the phase lists B to F in list order.
TEST(GameRegistryComposition, ShippedCatalogHoldsTheTwoHundredFiftyGamesInRegistrationOrder) {
    const GameRegistry registry = buildGameRegistry(RemoteCatalogSnapshot{});
    EXPECT_EQ(registry.count(), 250);
    const QStringList ids = idsOf(registry.all());
    EXPECT_EQ(ids.mid(0, 69), builtInGameOrder());
    const QStringList variants = ids.mid(69);
    EXPECT_EQ(variants, offeredVariantIds(shippedGameModules()));
    // Set equality together with a size of 181 means each allowlisted id appears exactly once.
    EXPECT_EQ(QSet<QString>(variants.cbegin(), variants.cend()),
              QSet<QString>(familyAllowlist().cbegin(), familyAllowlist().cend()));
    EXPECT_EQ(variants.size(), 181);
}

TEST(GameRegistryComposition, ShippedCatalogOffersTheHundredEightyOneVariantsByCategory) {
    const auto sources = shippedGameModules();
    std::map<GameCategory, int> offered;
    int total = 0;
    for (const auto& phase : sources.phaseLists) {
        for (const auto& module : phase) {
            if (familyAllowlist().contains(module->metadata().id)) {
                ++offered[module->metadata().category];
                ++total;
            }
        }
    }
    EXPECT_EQ(total, 181);
    const std::pair<GameCategory, int> expected[] = {
        {GameCategory::casual, 27}, {GameCategory::puzzle, 27}, {GameCategory::arcade, 22},
        {GameCategory::sports, 18}, {GameCategory::board, 12},  {GameCategory::card, 12},
        {GameCategory::word, 18},   {GameCategory::brain, 16},  {GameCategory::action, 15},
        {GameCategory::party, 14}};
    for (const auto& [category, count] : expected) {
        // std::map::operator[] yields 0 for a category that never appeared, so a missing category
        // fails with count 0. The ten expected counts sum to 181.
        EXPECT_EQ(offered[category], count) << static_cast<int>(category);
    }
}

}  // namespace
}  // namespace tolvaren
