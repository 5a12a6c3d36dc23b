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
// two colours, the icon and the record's numbers (lanes, the target score or
// points, the step period; 0 where the group has none).
constexpr int kFields = 9;

struct Numbers {
    int lanes = 0;
    int target = 0;
    int tickMs = 0;
};

std::optional<Numbers> numbersOf(const PhaseVariantRow& row) {
    bool ok[3] = {};
    const Numbers numbers{row.values[0].toInt(&ok[0]), row.values[1].toInt(&ok[1]), row.values[2].toInt(&ok[2])};
    return ok[0] && ok[1] && ok[2] ? std::optional<Numbers>(numbers) : std::nullopt;
}

PhaseFConfig configOf(const PhaseVariantRow& row, const Numbers& numbers) {
    const std::string icon = row.icon.toStdString();
    if (row.group == QLatin1String("wave")) {
        return WaveShooterConfig{numbers.lanes, numbers.target, numbers.tickMs, row.from, icon, "dangerous_rounded"};
    }
    if (row.group == QLatin1String("td")) {
        return TowerDefenseConfig{numbers.lanes, numbers.target, row.from, icon, "bug_report_rounded"};
    }
    const bool wheel = row.group == QLatin1String("wheel");
    return PartyDuelConfig{wheel ? PartyMode::partyWheel : PartyMode::splitDuel2P, numbers.target, row.from, row.to,
                           icon, partyPrompts()};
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

struct Variant {
    PhaseVariantRow row;
    PhaseFConfig config;
};

std::vector<Variant> readVariants() {
    registerPhaseFResources();
    std::vector<Variant> variants;
    for (PhaseVariantRow& row : phaseVariantRows(QStringLiteral(":/games/phase_f_variants.tsv"), kFields)) {
        if (const std::optional<Numbers> numbers = numbersOf(row)) {
            PhaseFConfig config = configOf(row, *numbers);
            variants.push_back({std::move(row), std::move(config)});
        }
    }
    return variants;
}

GameModulePtr moduleOf(const Variant& variant) {
    const PhaseVariantRow& row = variant.row;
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

std::vector<PhaseVariantConfig<PhaseFConfig>> phaseFConfigs() {
    std::vector<PhaseVariantConfig<PhaseFConfig>> configs;
    for (Variant& variant : readVariants()) {
        configs.push_back({variant.row.id, std::move(variant.config)});
    }
    return configs;
}

const std::vector<GameModulePtr>& phaseFGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseF();
    return modules;
}

}  // namespace tolvaren
