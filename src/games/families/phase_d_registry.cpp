#include "games/families/phase_d_registry.h"

#include "games/families/family_game_module.h"
#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

// Resources of a static library are registered explicitly.
static void registerPhaseDResources() { Q_INIT_RESOURCE(phase_d_variants); }

namespace tolvaren {

namespace {

constexpr int kBoardPlaces = 42;
constexpr std::uint32_t kPlayerColor = 0xFFFFD740;
constexpr std::uint32_t kConnectComputerColor = 0xFF40C4FF;
constexpr std::uint32_t kCaptureComputerColor = 0xFFFF4081;

// One row of the variant table: place, id, rule group, the two colours, the
// icon, three values of the family's record (size, connect target and board
// colour; dice, target points and action label; or target score and table
// colour) and the earlier variant whose builder it shares ("-" for none).
struct VariantRow {
    int place = 0;
    QString id;
    QString group;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    QString icon;
    QString first;
    QString second;
    QString third;
    QString builderOf;
};

std::vector<VariantRow> readVariantRows() {
    registerPhaseDResources();
    std::vector<VariantRow> rows;
    QFile file(QStringLiteral(":/games/phase_d_variants.tsv"));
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
        if (cells.size() != 10) {
            continue;
        }
        bool ok[3] = {};
        VariantRow row;
        row.place = cells[0].toInt(&ok[0]);
        row.id = cells[1];
        row.group = cells[2];
        row.from = cells[3].toUInt(&ok[1], 16);
        row.to = cells[4].toUInt(&ok[2], 16);
        row.icon = cells[5];
        row.first = cells[6];
        row.second = cells[7];
        row.third = cells[8];
        row.builderOf = cells[9];
        if (ok[0] && ok[1] && ok[2]) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::uint32_t colourOf(const QString& text) { return text.toUInt(nullptr, 16); }

FamilyGameModule::ViewBuilder builderOf(const VariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    if (row.group == QLatin1String("connect") || row.group == QLatin1String("capture")) {
        const bool connect = row.group == QLatin1String("connect");
        StrategyBoardConfig config;
        config.size = row.first.toInt();
        config.connectTarget = connect ? row.second.toInt() : 0;
        config.mode = connect ? StrategyBoardMode::connectN : StrategyBoardMode::territoryCapture;
        config.boardColor = colourOf(row.third);
        config.p1Color = kPlayerColor;
        config.p2Color = connect ? kConnectComputerColor : kCaptureComputerColor;
        config.p1Icon = icon;
        config.p2Icon = "circle_rounded";
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new StrategyBoardView(controller, config, parent);
        };
    }
    if (row.group == QLatin1String("dice")) {
        const DiceBoardConfig config{row.first.toInt(), row.second.toInt(), accent, icon, row.third.toStdString()};
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new DiceBoardView(controller, config, parent);
        };
    }
    const CardTableConfig config{
        row.group == QLatin1String("bj") ? CardTableMode::blackjack21 : CardTableMode::rankMatchClear,
        row.first.toInt(), colourOf(row.second), accent};
    return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
        return new CardTableView(controller, config, parent);
    };
}

std::vector<GameModulePtr> buildPhaseD() {
    std::vector<GameModulePtr> modules;
    QHash<QString, FamilyGameModule::ViewBuilder> builders;
    for (const VariantRow& row : readVariantRows()) {
        GameMetadata metadata;
        metadata.id = row.id;
        metadata.titleKey = QStringLiteral("pd_") + row.id + QStringLiteral("_t");
        metadata.descriptionKey = QStringLiteral("pd_") + row.id + QStringLiteral("_d");
        metadata.category = row.place <= kBoardPlaces ? GameCategory::board : GameCategory::card;
        metadata.engineTier = GameEngineTier::plainCanvas;
        const bool strategy = row.group == QLatin1String("connect") || row.group == QLatin1String("capture");
        metadata.supportedModes = strategy ? QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}
                                           : QList<GameMode>{GameMode::singlePlayer};
        metadata.dailyEligible = true;
        metadata.resumable = true;
        metadata.isFeatured = false;
        const QString rulePrefix = QStringLiteral("pd_") + row.group + QStringLiteral("_r");
        const QStringList ruleKeys{rulePrefix + QLatin1Char('1'), rulePrefix + QLatin1Char('2'),
                                   rulePrefix + QLatin1Char('3')};
        // A shared builder is that of the earlier variant; the table lists it first.
        FamilyGameModule::ViewBuilder builder =
            row.builderOf != QLatin1String("-") ? builders.value(row.builderOf) : builderOf(row);
        if (!builder) {
            continue;
        }
        builders.insert(row.id, builder);
        modules.push_back(std::make_shared<FamilyGameModule>(
            metadata, ruleKeys, std::vector<QColor>{QColor::fromRgba(row.from), QColor::fromRgba(row.to)}, row.icon,
            std::nullopt, std::move(builder)));
    }
    return modules;
}

}  // namespace

const std::vector<GameModulePtr>& phaseDGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseD();
    return modules;
}

}  // namespace tolvaren
