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
PhaseCConfig configOf(const PhaseVariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    const QStringList v = row.values.mid(1);
    if (row.group == QLatin1String("lane")) {
        return LaneDodgeConfig{v[0].toInt(), v[1].toInt(), v[2].toInt(), accent, icon, kHazardIcon,
                               kBonusIcon,   v[3] == QLatin1String("true")};
    }
    if (row.group == QLatin1String("timing")) {
        return TimingTapConfig{v[0].toInt(), v[1].toDouble(), v[2].toDouble(), accent, icon, v[3].toStdString()};
    }
    if (row.group == QLatin1String("rally")) {
        return BallRallyConfig{v[0].toInt(), v[1].toDouble(), accent, v[2].toUInt(nullptr, 16), icon};
    }
    return TargetAimConfig{v[0].toInt(), v[1].toInt(), accent, v[2].toUInt(nullptr, 16), icon, v[3].toStdString()};
}

QWidget* makeView(const LaneDodgeConfig& c, QWidget* parent, GameSessionController* controller) {
    return new LaneDodgeView(controller, LaneDodgeConfig(c), parent);
}
QWidget* makeView(const TimingTapConfig& c, QWidget* parent, GameSessionController* controller) {
    return new TimingTapView(controller, TimingTapConfig(c), parent);
}
QWidget* makeView(const BallRallyConfig& c, QWidget* parent, GameSessionController* controller) {
    return new BallRallyView(controller, BallRallyConfig(c), parent);
}
QWidget* makeView(const TargetAimConfig& c, QWidget* parent, GameSessionController* controller) {
    return new TargetAimView(controller, TargetAimConfig(c), parent);
}

constexpr auto kMakeView = [](const auto& record, QWidget* parent, GameSessionController* controller) {
    return makeView(record, parent, controller);
};

struct Variant {
    PhaseVariantRow row;
    PhaseCConfig config;
};

std::vector<Variant> readVariants() {
    registerPhaseCResources();
    std::vector<Variant> variants;
    for (PhaseVariantRow& row :
         phaseVariantRows(QStringLiteral(":/games/phase_c_variants.tsv"), kFields, kColourField)) {
        PhaseCConfig config = configOf(row);
        variants.push_back({std::move(row), std::move(config)});
    }
    return variants;
}

std::vector<GameModulePtr> buildPhaseC() {
    std::vector<GameModulePtr> modules;
    for (const Variant& variant : readVariants()) {
        const GameCategory category =
            variant.row.values[0] == QLatin1String("sports") ? GameCategory::sports : GameCategory::arcade;
        modules.push_back(phaseVariantModule(QStringLiteral("pc_"), variant.row, category, {GameMode::singlePlayer},
                                             phaseVariantBuilder(variant.config, kMakeView)));
    }
    return modules;
}

}  // namespace

std::vector<PhaseVariantConfig<PhaseCConfig>> phaseCConfigs() {
    std::vector<PhaseVariantConfig<PhaseCConfig>> configs;
    for (Variant& variant : readVariants()) {
        configs.push_back({variant.row.id, std::move(variant.config)});
    }
    return configs;
}

const std::vector<GameModulePtr>& phaseCGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseC();
    return modules;
}

}  // namespace tolvaren
