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

GameModulePtr moduleOf(const PhaseVariantRow& row, const Numbers& numbers) {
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
    const std::string icon = row.icon.toStdString();

    FamilyGameModule::ViewBuilder builder;
    if (row.group == QLatin1String("wave")) {
        const WaveShooterConfig config{numbers.lanes, numbers.target, numbers.tickMs, row.from, icon,
                                       "dangerous_rounded"};
        builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new WaveShooterView(controller, config, parent);
        };
    } else if (row.group == QLatin1String("td")) {
        const TowerDefenseConfig config{numbers.lanes, numbers.target, row.from, icon, "bug_report_rounded"};
        builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new TowerDefenseView(controller, config, parent);
        };
    } else {
        const PartyDuelConfig config{wheel ? PartyMode::partyWheel : PartyMode::splitDuel2P, numbers.target, row.from,
                                     row.to, icon, partyPrompts()};
        builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new PartyDuelView(controller, config, parent);
        };
    }
    return phaseVariantModule(QStringLiteral("pf_"), row, action ? GameCategory::action : GameCategory::party,
                              std::move(modes), std::move(builder));
}

std::vector<GameModulePtr> buildPhaseF() {
    registerPhaseFResources();
    std::vector<GameModulePtr> modules;
    for (const PhaseVariantRow& row : phaseVariantRows(QStringLiteral(":/games/phase_f_variants.tsv"), kFields)) {
        if (const std::optional<Numbers> numbers = numbersOf(row)) {
            modules.push_back(moduleOf(row, *numbers));
        }
    }
    return modules;
}

}  // namespace

const std::vector<GameModulePtr>& phaseFGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseF();
    return modules;
}

}  // namespace tolvaren
