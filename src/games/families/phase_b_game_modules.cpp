#include "games/families/phase_b_game_modules.h"

#include "games/families/casual/cluster_pop_game.h"
#include "games/families/casual/drop_merge_game.h"
#include "games/families/casual/launch_brick_game.h"
#include "games/families/casual/triple_tile_game.h"
#include "games/families/casual/tube_sort_game.h"
#include "games/families/family_game_module.h"
#include "games/families/phase_b_entries.h"
#include "games/families/puzzle/lights_toggle_game.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/families/puzzle/maze_path_game.h"

#include <QHash>

#include <stdexcept>
#include <string>

namespace tolvaren {
namespace {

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
    return group == u"cluster" || group == u"triple" || group == u"tube" || group == u"merge" ||
           group == u"launch";
}

GameMetadata metadataFor(const PhaseBEntry& entry) {
    const QString id = QString::fromLatin1(entry.id);
    GameMetadata metadata;
    metadata.id = id;
    metadata.titleKey = QStringLiteral("pb_") + id + QStringLiteral("_t");
    metadata.descriptionKey = QStringLiteral("pb_") + id + QStringLiteral("_d");
    metadata.category = isCasualGroup(QString::fromLatin1(entry.group)) ? GameCategory::casual : GameCategory::puzzle;
    metadata.engineTier = GameEngineTier::plainCanvas;
    metadata.supportedModes = {GameMode::singlePlayer};
    metadata.supportedDifficulties = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                      GameDifficulty::expert};
    metadata.dailyEligible = true;
    metadata.resumable = true;
    metadata.isFeatured = false;
    return metadata;
}

QStringList ruleKeysFor(const PhaseBEntry& entry) {
    const QString prefix = QStringLiteral("pb_") + QString::fromLatin1(entry.group) + QStringLiteral("_r");
    return {prefix + u'1', prefix + u'2', prefix + u'3'};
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
            builder = builders.value(QString::fromLatin1(entry.sharesBuilderOf));
        } else if (entry.config) {
            const PhaseBConfig* config = &*entry.config;  // the entry table lives for the program
            builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
                return std::visit([&](const auto& record) { return makeView(record, parent, controller); }, *config);
            };
        }
        if (!builder) {
            throw std::logic_error(std::string("Phase B entry without a builder: ") + entry.id);
        }
        builders.insert(QString::fromLatin1(entry.id), builder);
        modules.push_back(std::make_shared<FamilyGameModule>(
            metadataFor(entry), ruleKeysFor(entry), std::vector<QColor>{QColor::fromRgba(entry.gradientFrom),
                                                                        QColor::fromRgba(entry.gradientTo)},
            QString::fromLatin1(entry.icon), std::nullopt, std::move(builder)));
    }
    return modules;
}

const std::vector<GameModulePtr>& phaseBGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseBGameModules();
    return modules;
}

}  // namespace tolvaren
