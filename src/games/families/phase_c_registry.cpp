#include "games/families/phase_c_registry.h"

#include "games/families/arcade/ball_rally_game.h"
#include "games/families/arcade/lane_dodge_game.h"
#include "games/families/arcade/target_aim_game.h"
#include "games/families/arcade/timing_tap_game.h"
#include "games/families/family_game_module.h"
#include "games/families/phase_variants.h"

// Resources of a static library are registered explicitly.
static void registerPhaseCResources() { Q_INIT_RESOURCE(phase_c_variants); }

namespace tolvaren {

namespace {

constexpr const char* kHazardIcon = "dangerous_rounded";
constexpr const char* kBonusIcon = "star_rounded";

// The variant table: place, id, rule group, category, the two colours, the
// icon and the four values of the family's record, in the order of its
// fields (lane: lanes, targetScore, tickMs, collectMode; timing:
// targetScore, baseSpeed, zoneWidth, actionLabel; rally: targetPoints,
// ballSpeed, courtColor; aim: shots, targetScore, fieldColor, actionLabel).
constexpr int kFields = 11;
constexpr int kColourField = 4;

// The row's values are its category and then the record's.
FamilyGameModule::ViewBuilder builderOf(const PhaseVariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    const QStringList v = row.values.mid(1);
    if (row.group == QLatin1String("lane")) {
        const LaneDodgeConfig config{v[0].toInt(),  v[1].toInt(), v[2].toInt(), accent, icon, kHazardIcon,
                                     kBonusIcon,    v[3] == QLatin1String("true")};
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new LaneDodgeView(controller, LaneDodgeConfig(config), parent);
        };
    }
    if (row.group == QLatin1String("timing")) {
        const TimingTapConfig config{v[0].toInt(), v[1].toDouble(), v[2].toDouble(), accent, icon, v[3].toStdString()};
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new TimingTapView(controller, TimingTapConfig(config), parent);
        };
    }
    if (row.group == QLatin1String("rally")) {
        const BallRallyConfig config{v[0].toInt(), v[1].toDouble(), accent, v[2].toUInt(nullptr, 16), icon};
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new BallRallyView(controller, BallRallyConfig(config), parent);
        };
    }
    const TargetAimConfig config{v[0].toInt(), v[1].toInt(), accent, v[2].toUInt(nullptr, 16), icon,
                                 v[3].toStdString()};
    return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
        return new TargetAimView(controller, TargetAimConfig(config), parent);
    };
}

std::vector<GameModulePtr> buildPhaseC() {
    registerPhaseCResources();
    std::vector<GameModulePtr> modules;
    for (const PhaseVariantRow& row :
         phaseVariantRows(QStringLiteral(":/games/phase_c_variants.tsv"), kFields, kColourField)) {
        const GameCategory category =
            row.values[0] == QLatin1String("sports") ? GameCategory::sports : GameCategory::arcade;
        modules.push_back(phaseVariantModule(QStringLiteral("pc_"), row, category, {GameMode::singlePlayer},
                                             builderOf(row)));
    }
    return modules;
}

}  // namespace

const std::vector<GameModulePtr>& phaseCGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseC();
    return modules;
}

}  // namespace tolvaren
