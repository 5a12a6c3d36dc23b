/*
 * Reads the board and card variant table, including rows that reuse an earlier variant's record,
 * and wraps each kept row in a module. Rows carry eight fields with the colours at field 3, so a
 * row's values hold the record and then the id of the variant whose builder it shares.
 * readVariants builds each record through configOf or by copying the owner's, and remembers every
 * result by id. buildPhaseD sets the category by place and the modes by rule group, once for
 * phaseDGameModules, and phaseDConfigs rereads the table on every call.
 */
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

// Rows with a place up to this number are board games; later places are card games.
constexpr int kBoardPlaces = 42;
// Fixed strategy board colours, the player's and the computer's for each mode, so the table
// supplies only the board colour.
constexpr std::uint32_t kPlayerColor = 0xFFFFD740;
constexpr std::uint32_t kConnectComputerColor = 0xFF40C4FF;
constexpr std::uint32_t kCaptureComputerColor = 0xFFFF4081;

// The variant table: place, id, rule group, the two colours, the icon, the
// record's values by name (see the table's header; "-" for a shared builder)
// and the earlier variant whose builder it shares ("-" for none).
constexpr int kFields = 8;

std::optional<PhaseDConfig> configOf(const PhaseVariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    PhaseVariantValues v(row.values[0]);
    PhaseDConfig config;
    // Both strategy groups share one record type. Capture reads no connectTarget key, so a capture
    // record that names one is incomplete and dropped.
    if (row.group == QLatin1String("connect") || row.group == QLatin1String("capture")) {
        const bool connect = row.group == QLatin1String("connect");
        StrategyBoardConfig board;
        board.size = v.number("size");
        board.connectTarget = connect ? v.number("connectTarget") : 0;
        board.mode = connect ? StrategyBoardMode::connectN : StrategyBoardMode::territoryCapture;
        board.boardColor = v.colour("boardColor");
        board.p1Color = kPlayerColor;
        board.p2Color = connect ? kConnectComputerColor : kCaptureComputerColor;
        board.p1Icon = icon;
        // The second player's glyph is fixed; only the first player takes the row's icon.
        board.p2Icon = "circle_rounded";
        config = board;
    } else if (row.group == QLatin1String("dice")) {
        config = DiceBoardConfig{v.number("diceCount"), v.number("targetPoints"), accent, icon,
                                 v.text("actionLabel").toStdString()};
    } else {
        // Only group bj plays blackjack; any other group that is neither strategy nor dice plays
        // rank matching.
        config = CardTableConfig{
            row.group == QLatin1String("bj") ? CardTableMode::blackjack21 : CardTableMode::rankMatchClear,
            v.number("targetScore"), v.colour("tableColor"), accent};
    }
    return v.complete() ? std::optional<PhaseDConfig>(std::move(config)) : std::nullopt;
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

using Variant = PhaseVariantRecord<PhaseDConfig>;

// The variants in list order. A shared builder is that of the earlier
// variant, which the table lists first: the variant plays its record.
std::vector<Variant> readVariants() {
    registerPhaseDResources();
    // Maps each accepted variant's id to its record so that later rows can share it; it lives only
    // for this one read.
    QHash<QString, PhaseDConfig> configs;
    return phaseVariantRecords<PhaseDConfig>(
        phaseVariantRows(QStringLiteral(":/games/phase_d_variants.tsv"), kFields),
        [&configs](const PhaseVariantRow& row) -> std::optional<PhaseDConfig> {
            const QString& sharesBuilderOf = row.values[1];
            std::optional<PhaseDConfig> config;
            // A sharing row needs its owner read earlier and successfully, and its own record cell
            // must be -. Otherwise its config stays empty and the row is dropped. A row that
            // shares can itself be shared by later rows.
            if (sharesBuilderOf == QLatin1String("-")) {
                config = configOf(row);
            } else if (const auto owner = configs.constFind(sharesBuilderOf);
                       owner != configs.cend() && row.values[0] == QLatin1String("-")) {
                config = *owner;
            }
            if (config) {
                // insert replaces an earlier entry with the same id, so a later duplicate id
                // becomes the owner for the rows after it.
                configs.insert(row.id, *config);
            }
            return config;
        });
}

std::vector<GameModulePtr> buildPhaseD() {
    std::vector<GameModulePtr> modules;
    for (const Variant& variant : readVariants()) {
        const PhaseVariantRow& row = variant.row;
        const GameCategory category = row.place <= kBoardPlaces ? GameCategory::board : GameCategory::card;
        // Strategy boards offer play against the computer and two players on one device; dice and
        // card variants are single player.
        const bool strategy = row.group == QLatin1String("connect") || row.group == QLatin1String("capture");
        QList<GameMode> modes = strategy ? QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}
                                         : QList<GameMode>{GameMode::singlePlayer};
        modules.push_back(phaseVariantModule(QStringLiteral("pd_"), row, category, std::move(modes),
                                             phaseVariantBuilder(variant.config, kMakeView)));
    }
    return modules;
}

}  // namespace

std::vector<PhaseVariantConfig<PhaseDConfig>> phaseDConfigs() { return phaseVariantConfigs(readVariants()); }

const std::vector<GameModulePtr>& phaseDGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseD();
    return modules;
}

}  // namespace tolvaren
