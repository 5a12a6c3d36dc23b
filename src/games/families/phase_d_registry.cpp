#include "games/families/phase_d_registry.h"

#include "games/families/family_game_module.h"
#include "games/families/phase_variants.h"
#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"

#include <QHash>

#include <optional>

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

PhaseDConfig configOf(const PhaseVariantRow& row) {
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
        return config;
    }
    if (row.group == QLatin1String("dice")) {
        return DiceBoardConfig{first.toInt(), second.toInt(), accent, icon, third.toStdString()};
    }
    return CardTableConfig{row.group == QLatin1String("bj") ? CardTableMode::blackjack21 : CardTableMode::rankMatchClear,
                           first.toInt(), colourOf(second), accent};
}

QWidget* makeView(const StrategyBoardConfig& c, QWidget* parent, GameSessionController* controller) {
    return new StrategyBoardView(controller, c, parent);
}
QWidget* makeView(const DiceBoardConfig& c, QWidget* parent, GameSessionController* controller) {
    return new DiceBoardView(controller, c, parent);
}
QWidget* makeView(const CardTableConfig& c, QWidget* parent, GameSessionController* controller) {
    return new CardTableView(controller, c, parent);
}

constexpr auto kMakeView = [](const auto& record, QWidget* parent, GameSessionController* controller) {
    return makeView(record, parent, controller);
};

struct Variant {
    PhaseVariantRow row;
    PhaseDConfig config;
};

// The variants in list order. A shared builder is that of the earlier
// variant, which the table lists first: the variant plays its record.
std::vector<Variant> readVariants() {
    registerPhaseDResources();
    std::vector<Variant> variants;
    QHash<QString, PhaseDConfig> configs;
    for (PhaseVariantRow& row : phaseVariantRows(QStringLiteral(":/games/phase_d_variants.tsv"), kFields)) {
        const QString& sharesBuilderOf = row.values[3];
        std::optional<PhaseDConfig> config;
        if (sharesBuilderOf == QLatin1String("-")) {
            config = configOf(row);
        } else if (const auto owner = configs.constFind(sharesBuilderOf); owner != configs.cend()) {
            config = *owner;
        }
        if (!config) {
            continue;
        }
        configs.insert(row.id, *config);
        variants.push_back({std::move(row), std::move(*config)});
    }
    return variants;
}

std::vector<GameModulePtr> buildPhaseD() {
    std::vector<GameModulePtr> modules;
    QHash<QString, FamilyGameModule::ViewBuilder> builders;
    for (const Variant& variant : readVariants()) {
        const PhaseVariantRow& row = variant.row;
        const GameCategory category = row.place <= kBoardPlaces ? GameCategory::board : GameCategory::card;
        const bool strategy = row.group == QLatin1String("connect") || row.group == QLatin1String("capture");
        QList<GameMode> modes = strategy ? QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}
                                         : QList<GameMode>{GameMode::singlePlayer};
        modules.push_back(phaseVariantModule(QStringLiteral("pd_"), row, category, std::move(modes),
                                             phaseVariantBuilder(variant.config, kMakeView)));
    }
    return modules;
}

}  // namespace

std::vector<PhaseVariantConfig<PhaseDConfig>> phaseDConfigs() {
    std::vector<PhaseVariantConfig<PhaseDConfig>> configs;
    for (Variant& variant : readVariants()) {
        configs.push_back({variant.row.id, std::move(variant.config)});
    }
    return configs;
}

const std::vector<GameModulePtr>& phaseDGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseD();
    return modules;
}

}  // namespace tolvaren
