/*
 * Reads the arcade and sports variant table into one PhaseCConfig per row and wraps each row in a
 * module whose builder makes that family's view. readVariants registers the resource, then splits
 * rows with the colours at field 4, so a row's values hold its category and then its record. It
 * keeps only rows whose record configOf reads completely. buildPhaseC turns the kept rows into
 * modules once for phaseCGameModules, while phaseCConfigs reads the table again on every call.
 */
#include "games/families/phase_c_registry.h"

#include "games/families/arcade/ball_rally_game.h"
#include "games/families/arcade/lane_dodge_game.h"
#include "games/families/arcade/target_aim_game.h"
#include "games/families/arcade/timing_tap_game.h"
#include "games/families/family_game_module.h"
#include "games/families/phase_variants.h"

#include <optional>

// Resources of a static library are registered explicitly.
static void registerPhaseCResources() { Q_INIT_RESOURCE(phase_c_variants); }

namespace tolvaren {

namespace {

constexpr const char* kHazardIcon = "dangerous_rounded";
constexpr const char* kBonusIcon = "star_rounded";

// The variant table: place, id, rule group, category, the two colours, the
// icon and the record's values by name (see the table's header).
constexpr int kFields = 8;
constexpr int kColourField = 4;

// The row's values are its category and then its record.
std::optional<PhaseCConfig> configOf(const PhaseVariantRow& row) {
    // The first tile colour is the accent that each family's record gets.
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    PhaseVariantValues v(row.values[1]);
    PhaseCConfig config;
    // Any group other than lane, timing or rally falls to the target aim branch, so a misspelt
    // group still yields a target aim record if its keys fit that family.
    if (row.group == QLatin1String("lane")) {
        config = LaneDodgeConfig{v.number("lanes"), v.number("targetScore"), v.number("tickMs"), accent, icon,
                                 kHazardIcon,       kBonusIcon,             v.flag("collectMode")};
    } else if (row.group == QLatin1String("timing")) {
        config = TimingTapConfig{v.number("targetScore"), v.real("baseSpeed"), v.real("zoneWidth"), accent, icon,
                                 v.text("actionLabel").toStdString()};
    } else if (row.group == QLatin1String("rally")) {
        config = BallRallyConfig{v.number("targetPoints"), v.real("ballSpeed"), accent, v.colour("courtColor"), icon};
    } else {
        config = TargetAimConfig{v.number("shots"), v.number("targetScore"), accent, v.colour("fieldColor"), icon,
                                 v.text("actionLabel").toStdString()};
    }
    // complete() fails if a key was missing, malformed or left unread, as with a rally record that
    // also names lanes, and the row is then dropped from the list.
    return v.complete() ? std::optional<PhaseCConfig>(std::move(config)) : std::nullopt;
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

// A generic lambda lets std::visit in phaseVariantBuilder call the makeView overload that matches
// whichever alternative the variant holds; an overload set cannot be passed as a value itself.
constexpr auto kMakeView = [](const auto& record, QWidget* parent, GameSessionController* controller) {
    return makeView(record, parent, controller);
};

using Variant = PhaseVariantRecord<PhaseCConfig>;

std::vector<Variant> readVariants() {
    registerPhaseCResources();
    return phaseVariantRecords<PhaseCConfig>(
        phaseVariantRows(QStringLiteral(":/games/phase_c_variants.tsv"), kFields, kColourField), configOf);
}

std::vector<GameModulePtr> buildPhaseC() {
    std::vector<GameModulePtr> modules;
    for (const Variant& variant : readVariants()) {
        // Only the exact text sports gives the sports category; any other category cell, including
        // an empty one, makes the variant arcade.
        const GameCategory category =
            variant.row.values[0] == QLatin1String("sports") ? GameCategory::sports : GameCategory::arcade;
        modules.push_back(phaseVariantModule(QStringLiteral("pc_"), variant.row, category, {GameMode::singlePlayer},
                                             phaseVariantBuilder(variant.config, kMakeView)));
    }
    return modules;
}

}  // namespace

std::vector<PhaseVariantConfig<PhaseCConfig>> phaseCConfigs() { return phaseVariantConfigs(readVariants()); }

const std::vector<GameModulePtr>& phaseCGameModules() {
    // Built on the first call and kept for good; later table reads through phaseCConfigs do not
    // change these modules.
    static const std::vector<GameModulePtr> modules = buildPhaseC();
    return modules;
}

}  // namespace tolvaren
