#include "games/families/phase_d_registry.h"

#include "games/families/family_game_module.h"
#include "games/families/phase_variants.h"
#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"

#include <QHash>

// Resources of a static library are registered explicitly.
static void registerPhaseDResources() { Q_INIT_RESOURCE(phase_d_variants); }

namespace tolvaren {

namespace {

constexpr int kBoardPlaces = 42;
constexpr std::uint32_t kPlayerColor = 0xFFFFD740;
constexpr std::uint32_t kConnectComputerColor = 0xFF40C4FF;
constexpr std::uint32_t kCaptureComputerColor = 0xFFFF4081;

// The variant table: place, id, rule group, the two colours, the icon, three
// values of the family's record (size, connect target and board colour;
// dice, target points and action label; or target score and table colour)
// and the earlier variant whose builder it shares ("-" for none).
constexpr int kFields = 10;

std::uint32_t colourOf(const QString& text) { return text.toUInt(nullptr, 16); }

FamilyGameModule::ViewBuilder builderOf(const PhaseVariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    const QString& first = row.values[0];
    const QString& second = row.values[1];
    const QString& third = row.values[2];
    if (row.group == QLatin1String("connect") || row.group == QLatin1String("capture")) {
        const bool connect = row.group == QLatin1String("connect");
        StrategyBoardConfig config;
        config.size = first.toInt();
        config.connectTarget = connect ? second.toInt() : 0;
        config.mode = connect ? StrategyBoardMode::connectN : StrategyBoardMode::territoryCapture;
        config.boardColor = colourOf(third);
        config.p1Color = kPlayerColor;
        config.p2Color = connect ? kConnectComputerColor : kCaptureComputerColor;
        config.p1Icon = icon;
        config.p2Icon = "circle_rounded";
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new StrategyBoardView(controller, config, parent);
        };
    }
    if (row.group == QLatin1String("dice")) {
        const DiceBoardConfig config{first.toInt(), second.toInt(), accent, icon, third.toStdString()};
        return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new DiceBoardView(controller, config, parent);
        };
    }
    const CardTableConfig config{
        row.group == QLatin1String("bj") ? CardTableMode::blackjack21 : CardTableMode::rankMatchClear,
        first.toInt(), colourOf(second), accent};
    return [config](QWidget* parent, GameSessionController* controller) -> QWidget* {
        return new CardTableView(controller, config, parent);
    };
}

std::vector<GameModulePtr> buildPhaseD() {
    registerPhaseDResources();
    std::vector<GameModulePtr> modules;
    QHash<QString, FamilyGameModule::ViewBuilder> builders;
    for (const PhaseVariantRow& row : phaseVariantRows(QStringLiteral(":/games/phase_d_variants.tsv"), kFields)) {
        const GameCategory category = row.place <= kBoardPlaces ? GameCategory::board : GameCategory::card;
        const bool strategy = row.group == QLatin1String("connect") || row.group == QLatin1String("capture");
        QList<GameMode> modes = strategy ? QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}
                                         : QList<GameMode>{GameMode::singlePlayer};
        // A shared builder is that of the earlier variant; the table lists it first.
        const QString& sharesBuilderOf = row.values[3];
        FamilyGameModule::ViewBuilder builder =
            sharesBuilderOf != QLatin1String("-") ? builders.value(sharesBuilderOf) : builderOf(row);
        if (!builder) {
            continue;
        }
        builders.insert(row.id, builder);
        modules.push_back(
            phaseVariantModule(QStringLiteral("pd_"), row, category, std::move(modes), std::move(builder)));
    }
    return modules;
}

}  // namespace

const std::vector<GameModulePtr>& phaseDGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseD();
    return modules;
}

}  // namespace tolvaren
