#include "games/families/phase_c_registry.h"

#include "games/families/arcade/ball_rally_game.h"
#include "games/families/arcade/lane_dodge_game.h"
#include "games/families/arcade/target_aim_game.h"
#include "games/families/arcade/timing_tap_game.h"
#include "games/families/family_game_module.h"

#include <QFile>
#include <QTextStream>

// Resources of a static library are registered explicitly.
static void registerPhaseCResources() { Q_INIT_RESOURCE(phase_c_variants); }

namespace tolvaren {

namespace {

constexpr const char* kHazardIcon = "dangerous_rounded";
constexpr const char* kBonusIcon = "star_rounded";

// One row of the variant table: place, id, rule group, category, the two
// colours, the icon and the four values of the family's record, in the
// order of its fields (lane: lanes, targetScore, tickMs, collectMode;
// timing: targetScore, baseSpeed, zoneWidth, actionLabel; rally:
// targetPoints, ballSpeed, courtColor; aim: shots, targetScore, fieldColor,
// actionLabel).
struct VariantRow {
    int place = 0;
    QString id;
    QString group;
    GameCategory category = GameCategory::arcade;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    QString icon;
    QStringList values;
};

std::vector<VariantRow> readVariantRows() {
    registerPhaseCResources();
    std::vector<VariantRow> rows;
    QFile file(QStringLiteral(":/games/phase_c_variants.tsv"));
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
        if (cells.size() != 11) {
            continue;
        }
        bool ok[3] = {};
        VariantRow row;
        row.place = cells[0].toInt(&ok[0]);
        row.id = cells[1];
        row.group = cells[2];
        row.category = cells[3] == QLatin1String("sports") ? GameCategory::sports : GameCategory::arcade;
        row.from = cells[4].toUInt(&ok[1], 16);
        row.to = cells[5].toUInt(&ok[2], 16);
        row.icon = cells[6];
        row.values = cells.mid(7);
        if (ok[0] && ok[1] && ok[2]) {
            rows.push_back(row);
        }
    }
    return rows;
}

FamilyGameModule::ViewBuilder builderOf(const VariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    const QStringList& v = row.values;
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

GameModulePtr moduleOf(const VariantRow& row) {
    GameMetadata metadata;
    metadata.id = row.id;
    metadata.titleKey = QStringLiteral("pc_") + row.id + QStringLiteral("_t");
    metadata.descriptionKey = QStringLiteral("pc_") + row.id + QStringLiteral("_d");
    metadata.category = row.category;
    metadata.engineTier = GameEngineTier::plainCanvas;
    metadata.supportedModes = {GameMode::singlePlayer};
    metadata.dailyEligible = true;
    metadata.resumable = true;
    metadata.isFeatured = false;
    const QString rulePrefix = QStringLiteral("pc_") + row.group + QStringLiteral("_r");
    const QStringList ruleKeys{rulePrefix + QLatin1Char('1'), rulePrefix + QLatin1Char('2'),
                               rulePrefix + QLatin1Char('3')};
    return std::make_shared<FamilyGameModule>(metadata, ruleKeys,
                                              std::vector<QColor>{QColor::fromRgba(row.from), QColor::fromRgba(row.to)},
                                              row.icon, std::nullopt, builderOf(row));
}

std::vector<GameModulePtr> buildPhaseC() {
    std::vector<GameModulePtr> modules;
    for (const VariantRow& row : readVariantRows()) {
        modules.push_back(moduleOf(row));
    }
    return modules;
}

}  // namespace

const std::vector<GameModulePtr>& phaseCGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseC();
    return modules;
}

}  // namespace tolvaren
