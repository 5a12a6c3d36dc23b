/*
 * Reads the action and party variant table into one PhaseFConfig per row and turns each row into a
 * module whose modes and category follow its rule group. Rows have seven fields, so the record is
 * a row's only value. moduleOf picks the modes and category, buildPhaseF collects the modules once
 * for phaseFGameModules, and phaseFConfigs rereads the table on every call.
 */
#include "games/families/phase_f_registry.h"

#include "games/families/action/tower_defense_game.h"
#include "games/families/action/wave_shooter_game.h"
#include "games/families/family_game_module.h"
#include "games/families/party/party_duel_game.h"
#include "games/families/party/party_prompts.h"
#include "games/families/phase_variants.h"

#include <optional>

// Resources of a static library are registered explicitly.
static void registerPhaseFResources() { Q_INIT_RESOURCE(phase_f_variants); }

namespace tolvaren {

namespace {

// The variant table: place, id, rule group (wave, td, duel or wheel), the
// two colours, the icon and the record's values by name (see the table's
// header).
constexpr int kFields = 7;

std::optional<PhaseFConfig> configOf(const PhaseVariantRow& row) {
    const std::string icon = row.icon.toStdString();
    PhaseVariantValues v(row.values[0]);
    PhaseFConfig config;
    // Action records take only the first tile colour; party records take both tile colours.
    if (row.group == QLatin1String("wave")) {
        config = WaveShooterConfig{v.number("lanes"), v.number("targetScore"), v.number("tickMs"), row.from, icon,
                                   "dangerous_rounded"};
    } else if (row.group == QLatin1String("td")) {
        config = TowerDefenseConfig{v.number("lanes"), v.number("targetScore"), row.from, icon, "bug_report_rounded"};
    } else {
        // Any group that is neither wave, td nor wheel, such as duel, becomes a two player split
        // duel.
        const bool wheel = row.group == QLatin1String("wheel");
        config = PartyDuelConfig{wheel ? PartyMode::partyWheel : PartyMode::splitDuel2P, v.number("targetPoints"),
                                 row.from, row.to, icon, partyPrompts()};
    }
    return v.complete() ? std::optional<PhaseFConfig>(std::move(config)) : std::nullopt;
}

QWidget* makeView(const WaveShooterConfig& c, QWidget* parent, GameSessionController* controller) {
    return new WaveShooterView(controller, c, parent);
}
QWidget* makeView(const TowerDefenseConfig& c, QWidget* parent, GameSessionController* controller) {
    return new TowerDefenseView(controller, c, parent);
}
QWidget* makeView(const PartyDuelConfig& c, QWidget* parent, GameSessionController* controller) {
    return new PartyDuelView(controller, c, parent);
}

constexpr auto kMakeView = [](const auto& record, QWidget* parent, GameSessionController* controller) {
    return makeView(record, parent, controller);
};

using Variant = PhaseVariantRecord<PhaseFConfig>;

std::vector<Variant> readVariants() {
    registerPhaseFResources();
    return phaseVariantRecords<PhaseFConfig>(
        phaseVariantRows(QStringLiteral(":/games/phase_f_variants.tsv"), kFields), configOf);
}

GameModulePtr moduleOf(const Variant& variant) {
    const PhaseVariantRow& row = variant.row;
    // Action variants are single player. The wheel lists local multiplayer and then single player.
    // A duel is local multiplayer only.
    const bool action = row.group == QLatin1String("wave") || row.group == QLatin1String("td");
    const bool wheel = row.group == QLatin1String("wheel");
    QList<GameMode> modes;
    if (action) {
        modes = {GameMode::singlePlayer};
    } else if (wheel) {
        modes = {GameMode::localMultiplayer, GameMode::singlePlayer};
    } else {
        modes = {GameMode::localMultiplayer};
    }
    // The category follows the same split as the modes: wave and td are action, everything else is
    // party.
    return phaseVariantModule(QStringLiteral("pf_"), row, action ? GameCategory::action : GameCategory::party,
                              std::move(modes), phaseVariantBuilder(variant.config, kMakeView));
}

std::vector<GameModulePtr> buildPhaseF() {
    std::vector<GameModulePtr> modules;
    for (const Variant& variant : readVariants()) {
        modules.push_back(moduleOf(variant));
    }
    return modules;
}

}  // namespace

std::vector<PhaseVariantConfig<PhaseFConfig>> phaseFConfigs() { return phaseVariantConfigs(readVariants()); }

const std::vector<GameModulePtr>& phaseFGameModules() {
    // Built on the first call and kept for the life of the program.
    static const std::vector<GameModulePtr> modules = buildPhaseF();
    return modules;
}

}  // namespace tolvaren
