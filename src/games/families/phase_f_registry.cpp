#include "games/families/phase_f_registry.h"

#include "games/families/action/tower_defense_game.h"
#include "games/families/action/wave_shooter_game.h"
#include "games/families/family_game_module.h"
#include "games/families/party/party_duel_game.h"
#include "games/families/party/party_prompts.h"

#include <QFile>
#include <QTextStream>

// Resources of a static library are registered explicitly.
static void registerPhaseFResources() { Q_INIT_RESOURCE(phase_f_variants); }

namespace tolvaren {

namespace {

// One row of the variant table: place, id, rule group (wave, td, duel or
// wheel), the two colours, the icon and the record's numbers (lanes, the
// target score or points, the step period; 0 where the group has none).
struct VariantRow {
    int place = 0;
    QString id;
    QString group;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    QString icon;
    int lanes = 0;
    int target = 0;
    int tickMs = 0;
};

std::vector<VariantRow> readVariantRows() {
    registerPhaseFResources();
    std::vector<VariantRow> rows;
    QFile file(QStringLiteral(":/games/phase_f_variants.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rows;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 9) {
            continue;
        }
        bool ok[6] = {};
        VariantRow row;
        row.place = cells[0].toInt(&ok[0]);
        row.id = cells[1];
        row.group = cells[2];
        row.from = cells[3].toUInt(&ok[1], 16);
        row.to = cells[4].toUInt(&ok[2], 16);
        row.icon = cells[5];
        row.lanes = cells[6].toInt(&ok[3]);
        row.target = cells[7].toInt(&ok[4]);
        row.tickMs = cells[8].toInt(&ok[5]);
        if (ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && ok[5]) {
            rows.push_back(row);
        }
    }
    return rows;
}

GameModulePtr moduleOf(const VariantRow& row) {
    const bool action = row.group == QLatin1String("wave") || row.group == QLatin1String("td");
    const bool wheel = row.group == QLatin1String("wheel");
    GameMetadata metadata;
    metadata.id = row.id;
    metadata.titleKey = QStringLiteral("pf_") + row.id + QStringLiteral("_t");
    metadata.descriptionKey = QStringLiteral("pf_") + row.id + QStringLiteral("_d");
    metadata.category = action ? GameCategory::action : GameCategory::party;
    metadata.engineTier = GameEngineTier::plainCanvas;
    if (action) {
        metadata.supportedModes = {GameMode::singlePlayer};
    } else if (wheel) {
        metadata.supportedModes = {GameMode::localMultiplayer, GameMode::singlePlayer};
    } else {
        metadata.supportedModes = {GameMode::localMultiplayer};
    }
    metadata.dailyEligible = true;
    metadata.resumable = true;
    metadata.isFeatured = false;
    const QString rulePrefix = QStringLiteral("pf_") + row.group + QStringLiteral("_r");
    const QStringList ruleKeys{rulePrefix + QLatin1Char('1'), rulePrefix + QLatin1Char('2'),
                               rulePrefix + QLatin1Char('3')};
    const std::string icon = row.icon.toStdString();

    FamilyGameModule::ViewBuilder builder;
    if (row.group == QLatin1String("wave")) {
        const WaveShooterConfig config{row.lanes, row.target, row.tickMs, row.from, icon, "dangerous_rounded"};
        builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new WaveShooterView(controller, config, parent);
        };
    } else if (row.group == QLatin1String("td")) {
        const TowerDefenseConfig config{row.lanes, row.target, row.from, icon, "bug_report_rounded"};
        builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new TowerDefenseView(controller, config, parent);
        };
    } else {
        const PartyDuelConfig config{wheel ? PartyMode::partyWheel : PartyMode::splitDuel2P, row.target, row.from,
                                     row.to, icon, partyPrompts()};
        builder = [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new PartyDuelView(controller, config, parent);
        };
    }
    return std::make_shared<FamilyGameModule>(metadata, ruleKeys,
                                              std::vector<QColor>{QColor::fromRgba(row.from), QColor::fromRgba(row.to)},
                                              row.icon, std::nullopt, std::move(builder));
}

std::vector<GameModulePtr> buildPhaseF() {
    std::vector<GameModulePtr> modules;
    for (const VariantRow& row : readVariantRows()) {
        modules.push_back(moduleOf(row));
    }
    return modules;
}

}  // namespace

const std::vector<GameModulePtr>& phaseFGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseF();
    return modules;
}

}  // namespace tolvaren
