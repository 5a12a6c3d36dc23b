/*
 * Turns each phase B entry into a game module whose view builder creates the view of the entry's
 * family. A std::visit over the entry's configuration variant picks the makeView overload matching
 * the record's type. Entries that share a builder reuse the one registered under the owner's id,
 * so an owner must come earlier in the list. The module list is built once and then cached.
 */
#include "games/families/phase_b_game_modules.h"

#include "games/families/casual/cluster_pop_game.h"
#include "games/families/casual/drop_merge_game.h"
#include "games/families/casual/launch_brick_game.h"
#include "games/families/casual/triple_tile_game.h"
#include "games/families/casual/tube_sort_game.h"
#include "games/families/family_game_module.h"
#include "games/families/phase_b_entries.h"
#include "games/families/phase_variants.h"
#include "games/families/puzzle/lights_toggle_game.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/families/puzzle/maze_path_game.h"

#include <QHash>

#include <stdexcept>
#include <string>

namespace tolvaren {
namespace {

// One overload per alternative of the configuration variant, so the visit below must have a
// matching overload for each alternative to compile.
QWidget* makeView(const ClusterPopConfig& c, QWidget* parent, GameSessionController* controller) {
    return new ClusterPopView(controller, c, parent);
}
QWidget* makeView(const TripleTileConfig& c, QWidget* parent, GameSessionController* controller) {
    return new TripleTileView(controller, c, parent);
}
QWidget* makeView(const TubeSortConfig& c, QWidget* parent, GameSessionController* controller) {
    return new TubeSortView(controller, c, parent);
}
QWidget* makeView(const DropMergeConfig& c, QWidget* parent, GameSessionController* controller) {
    return new DropMergeView(controller, c, parent);
}
QWidget* makeView(const LaunchBrickConfig& c, QWidget* parent, GameSessionController* controller) {
    return new LaunchBrickView(controller, c, parent);
}
QWidget* makeView(const MazePathConfig& c, QWidget* parent, GameSessionController* controller) {
    return new MazePathView(controller, c, parent);
}
QWidget* makeView(const LightsToggleConfig& c, QWidget* parent, GameSessionController* controller) {
    return new LightsToggleView(controller, c, parent);
}
QWidget* makeView(const LogicGridConfig& c, QWidget* parent, GameSessionController* controller) {
    return new LogicGridView(controller, c, parent);
}

bool isCasualGroup(const QString& group) {
    // These five groups count as casual; every other group, including unknown ones, becomes
    // puzzle.
    return group == u"cluster" || group == u"triple" || group == u"tube" || group == u"merge" ||
           group == u"launch";
}

}  // namespace

std::vector<GameModulePtr> buildPhaseBGameModules() {
    const std::span<const PhaseBEntry> entries = phaseBEntries();
    QHash<QString, FamilyGameModule::ViewBuilder> builders;
    std::vector<GameModulePtr> modules;
    modules.reserve(entries.size());
    for (const PhaseBEntry& entry : entries) {
        FamilyGameModule::ViewBuilder builder;
        if (entry.sharesBuilderOf != nullptr) {
            // QHash::value gives an empty builder when the owner has not been registered yet,
            // which the check below turns into an error.
            builder = builders.value(QString::fromLatin1(entry.sharesBuilderOf));
        } else if (entry.config) {
            // The lambda keeps a pointer into the static entry table rather than a copy of the
            // record.
            const PhaseBConfig* config = &*entry.config;  // the entry table lives for the program
            builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
                return std::visit([&](const auto& record) { return makeView(record, parent, controller); }, *config);
            };
        }
        // An entry with neither a config nor a known earlier owner stops the whole build with its
        // id in the message.
        if (!builder) {
            throw std::logic_error(std::string("Phase B entry without a builder: ") + entry.id);
        }
        // Registering every entry, sharers included, lets a later entry name a sharer as its owner
        // and get the same builder.
        builders.insert(QString::fromLatin1(entry.id), builder);
        const PhaseVariant variant{QString::fromLatin1(entry.id), QString::fromLatin1(entry.group), entry.gradientFrom,
                                   entry.gradientTo, QString::fromLatin1(entry.icon)};
        const GameCategory category = isCasualGroup(variant.group) ? GameCategory::casual : GameCategory::puzzle;
        modules.push_back(
            phaseVariantModule(QStringLiteral("pb_"), variant, category, {GameMode::singlePlayer}, std::move(builder)));
    }
    return modules;
}

const std::vector<GameModulePtr>& phaseBGameModules() {
    // If the build throws, the static stays uninitialised and the next call tries the build again.
    static const std::vector<GameModulePtr> modules = buildPhaseBGameModules();
    return modules;
}

}  // namespace tolvaren
