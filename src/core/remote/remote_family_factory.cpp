/*
 * Turns a remote game spec into a playable game module. The spec's family name selects a kFamilies
 * entry, whose function pointer is builderOf instantiated for that family's view and config
 * function. settingsOf packs the spec's config JSON, field table, accents and icon into
 * RemoteFamilySettings, and buildViewBuilder binds entry and settings into one closure.
 * buildModule wraps that closure with metadata, colours and icon. The remote config functions run
 * inside the closure each time a view is made, reading named fields through the settings' reader
 * into each family's record.
 */
#include "core/remote/remote_family_factory.h"

#include "games/families/action/tower_defense_game.h"
#include "games/families/action/wave_shooter_game.h"
#include "games/families/arcade/ball_rally_game.h"
#include "games/families/arcade/lane_dodge_game.h"
#include "games/families/arcade/target_aim_game.h"
#include "games/families/arcade/timing_tap_game.h"
#include "games/families/brain/brain_grid_game.h"
#include "games/families/casual/cluster_pop_game.h"
#include "games/families/casual/drop_merge_game.h"
#include "games/families/casual/launch_brick_game.h"
#include "games/families/casual/triple_tile_game.h"
#include "games/families/casual/tube_sort_game.h"
#include "games/families/party/party_duel_game.h"
#include "games/families/phase_b_entries.h"
#include "games/families/puzzle/lights_toggle_game.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/families/puzzle/maze_path_game.h"
#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"
#include "games/families/word/quiz_trivia_game.h"
#include "games/families/word/word_guess_game.h"

#include <string>
#include <vector>

namespace tolvaren {

namespace {

using ViewBuilder = FamilyGameModule::ViewBuilder;

// Copies in order: a Qt list of 3 texts gives a vector of 3 UTF-8 strings.
std::vector<std::string> stdStrings(const QStringList& texts) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        strings.push_back(text.toStdString());
    }
    return strings;
}

// A builder that makes a new record from the settings and the view with it
// each time the game frame asks for a view.
template <class View, auto makeConfig>
ViewBuilder builderOf(const RemoteFamilySettings& settings) {
    // The settings are captured by value, so the closure keeps its own copy after the spec is
    // gone; the config JSON inside is held by shared pointer, so that copy shares the tree.
    return [settings](QWidget* parent, GameSessionController* controller) -> QWidget* {
        // makeConfig runs on every call, so each new view gets a freshly built record.
        return new View(controller, makeConfig(settings), parent);
    };
}

using BuilderMaker = ViewBuilder (*)(const RemoteFamilySettings&);

struct FamilyEntry {
    // Compared exactly, case included, against the spec's family.
    const char* name;
    BuilderMaker make;  // null: this application has no view of the family yet
};

// The family names in the order they are compared.
constexpr FamilyEntry kFamilies[] = {
    {"cluster_pop", &builderOf<ClusterPopView, &remoteClusterPopConfig>},
    {"triple_tile", &builderOf<TripleTileView, &remoteTripleTileConfig>},
    {"tube_sort", &builderOf<TubeSortView, &remoteTubeSortConfig>},
    {"drop_merge", &builderOf<DropMergeView, &remoteDropMergeConfig>},
    {"launch_brick", &builderOf<LaunchBrickView, &remoteLaunchBrickConfig>},
    {"maze_path", &builderOf<MazePathView, &remoteMazePathConfig>},
    {"lights_toggle", &builderOf<LightsToggleView, &remoteLightsToggleConfig>},
    {"logic_grid", &builderOf<LogicGridView, &remoteLogicGridConfig>},
    {"lane_dodge", &builderOf<LaneDodgeView, &remoteLaneDodgeConfig>},
    {"timing_tap", &builderOf<TimingTapView, &remoteTimingTapConfig>},
    {"ball_rally", &builderOf<BallRallyView, &remoteBallRallyConfig>},
    {"target_aim", &builderOf<TargetAimView, &remoteTargetAimConfig>},
    {"dice_board", &builderOf<DiceBoardView, &remoteDiceBoardConfig>},
    {"strategy_board", &builderOf<StrategyBoardView, &remoteStrategyBoardConfig>},
    {"card_table", &builderOf<CardTableView, &remoteCardTableConfig>},
    {"brain_grid", &builderOf<BrainGridView, &remoteBrainGridConfig>},
    {"quiz_trivia", &builderOf<QuizTriviaView, &remoteQuizTriviaConfig>},
    {"word_guess", &builderOf<WordGuessView, &remoteWordGuessConfig>},
    {"wave_shooter", &builderOf<WaveShooterView, &remoteWaveShooterConfig>},
    {"tower_defense", &builderOf<TowerDefenseView, &remoteTowerDefenseConfig>},
    {"party_duel", &builderOf<PartyDuelView, &remotePartyDuelConfig>},
};

// Linear scan in table order; the first equal name wins, and an unknown name gives null.
const FamilyEntry* familyEntry(const QString& family) {
    for (const FamilyEntry& entry : kFamilies) {
        if (family == QLatin1String(entry.name)) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// The one place where both the module and the settings get their icon, through resolveRemoteIcon.
QString RemoteFamilyFactory::resolveIcon(const QString& name) { return resolveRemoteIcon(name); }

std::optional<RemoteFamilySettings> RemoteFamilyFactory::settingsOf(const RemoteGameSpec& spec) {
    // A family needs both a kFamilies entry and a field table from remoteFamilyFields; lacking
    // either gives none.
    const RemoteFamilyFields* fields = familyEntry(spec.family) != nullptr ? remoteFamilyFields(spec.family) : nullptr;
    if (fields == nullptr) {
        return std::nullopt;
    }
    RemoteFamilySettings settings;
    // Copied once into a shared const tree; copies of these settings share it rather than copying
    // the JSON again.
    settings.config = std::make_shared<const nlohmann::ordered_json>(spec.config);
    settings.fields = fields;
    // An index past the end takes the default: a spec with one accent colour gets it as accent1
    // and kRemoteDefaultAccentB as accent2; a spec with none gets both defaults.
    settings.accent1 = spec.accentColors.value(0, kRemoteDefaultAccentA);
    settings.accent2 = spec.accentColors.value(1, kRemoteDefaultAccentB);
    settings.icon = resolveIcon(spec.iconKey);
    const RemoteFamilyReader reader = settings.reader();
    // Only mode and mazeSize rows are resolved here; if several rows carry the same reading, the
    // last one wins.
    for (const RemoteFieldRow& row : fields->rows) {
        if (row.reading == RemoteFieldReading::mode) {
            settings.mode = reader.mode(row.field);
        } else if (row.reading == RemoteFieldReading::mazeSize) {
            settings.mazeSize = reader.mazeSize(row.field);
        }
    }
    return settings;
}

std::optional<FamilyGameModule::ViewBuilder> RemoteFamilyFactory::buildViewBuilder(const RemoteGameSpec& spec) {
    const FamilyEntry* entry = familyEntry(spec.family);
    // An unknown family, or one without a view builder, gives none before any settings are read.
    if (entry == nullptr || entry->make == nullptr) {
        return std::nullopt;
    }
    // settingsOf looks the family up again; the entry found above has already passed that check.
    const std::optional<RemoteFamilySettings> settings = settingsOf(spec);
    if (!settings) {
        return std::nullopt;
    }
    // Calls this family's builderOf instance, which captures the settings.
    return entry->make(*settings);
}

std::shared_ptr<FamilyGameModule> RemoteFamilyFactory::buildModule(const RemoteGameSpec& spec) {
    std::optional<ViewBuilder> builder = buildViewBuilder(spec);
    if (!builder) {
        // No module comes back as a null pointer, not as an exception.
        return nullptr;
    }
    GameMetadata metadata;
    metadata.id = spec.id;
    // Spec id "stars" gives the keys "remote_stars_title" and "remote_stars_desc".
    metadata.titleKey = QStringLiteral("remote_") + spec.id + QStringLiteral("_title");
    metadata.descriptionKey = QStringLiteral("remote_") + spec.id + QStringLiteral("_desc");
    metadata.category = spec.category;
    // Everything from here to the tags is the same for every remote game: plain canvas tier,
    // single player, the difficulties easy, normal, hard and expert, daily eligible and resumable.
    metadata.engineTier = GameEngineTier::plainCanvas;
    metadata.supportedModes = {GameMode::singlePlayer};
    metadata.supportedDifficulties = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                                      GameDifficulty::expert};
    metadata.dailyEligible = true;
    metadata.resumable = true;
    metadata.isFeatured = spec.isFeatured;
    metadata.tags = spec.tags;
    // Appended after the spec's own tags, even when the spec already lists it.
    metadata.tags.append(QStringLiteral("remote"));

    std::vector<QColor> colours;
    // Reserves one slot per accent entry, so the vector holds one colour for each.
    colours.reserve(static_cast<std::size_t>(spec.accentColors.size()));
    for (const quint32 argb : spec.accentColors) {
        // Each value is read as ARGB by fromRgba, so 0x80FF0000 is half-transparent red.
        colours.push_back(QColor::fromRgba(argb));
    }
    // The icon is resolved again for the module, and the builder is moved in, not copied.
    return std::make_shared<FamilyGameModule>(std::move(metadata), spec.ruleKeys(), std::move(colours),
                                              resolveIcon(spec.iconKey), spec.badgeText, std::move(*builder));
}

// ---- configuration records --------------------------------------------------

ClusterPopConfig remoteClusterPopConfig(const RemoteFamilySettings& settings) {
    // Each of these functions reads from the settings' reader by field name; members of the record
    // not assigned here keep their defaults.
    const RemoteFamilyReader read = settings.reader();
    ClusterPopConfig config;
    config.rows = read.integer(u"rows");
    config.cols = read.integer(u"cols");
    config.colorCount = read.integer(u"colorCount");
    config.minCluster = read.integer(u"minCluster");
    config.targetScore = read.integer(u"targetScore");
    // Palette and symbols come from the shared phaseB helpers, not from the spec.
    config.palette = phaseBPalette();
    config.symbols = phaseBSymbols();
    config.hexOffset = read.flag(u"hexOffset");
    return config;
}

TripleTileConfig remoteTripleTileConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    TripleTileConfig config;
    config.symbolCount = read.integer(u"symbolCount");
    config.matchGroupSize = read.integer(u"matchGroupSize");
    config.setsPerSymbol = read.integer(u"setsPerSymbol");
    config.symbols = phaseBSymbols();
    config.palette = phaseBPalette();
    return config;
}

TubeSortConfig remoteTubeSortConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    TubeSortConfig config;
    config.colorCount = read.integer(u"colorCount");
    config.capacity = read.integer(u"capacity");
    config.emptyTubes = read.integer(u"emptyTubes");
    config.palette = phaseBPalette();
    // The resolved icon name is carried over as a std::string; the spec's raw icon key never
    // reaches the record.
    config.icon = settings.icon.toStdString();
    config.isSquareSlot = read.flag(u"isSquareSlot");
    return config;
}

DropMergeConfig remoteDropMergeConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    DropMergeConfig config;
    config.rows = read.integer(u"rows");
    config.cols = read.integer(u"cols");
    config.targetTier = read.integer(u"targetTier");
    config.palette = phaseBPalette();
    // The labels list is converted element by element with stdStrings, keeping its order.
    config.labels = stdStrings(read.texts(u"labels"));
    config.shootFromBottom = read.flag(u"shootFromBottom");
    return config;
}

LaunchBrickConfig remoteLaunchBrickConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    LaunchBrickConfig config;
    config.cols = read.integer(u"cols");
    config.rows = read.integer(u"rows");
    config.targetScore = read.integer(u"targetScore");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.actionLabel = read.text(u"actionLabel").toStdString();
    return config;
}

MazePathConfig remoteMazePathConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    MazePathConfig config;
    // The size comes from the mazeSize reading done in settingsOf, not from the reader here, so it
    // is fixed once when the settings are built.
    config.size = settings.mazeSize;
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.goalIcon = read.icon(u"goalIcon").toStdString();
    config.iceSlide = read.flag(u"iceSlide");
    config.fogRadius = read.integer(u"fogRadius");
    return config;
}

LightsToggleConfig remoteLightsToggleConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    LightsToggleConfig config;
    config.size = read.integer(u"size");
    // settings.mode holds whatever the mode row gave; the cast turns it into this family's enum
    // without a range check here.
    config.mode = static_cast<ToggleBoardMode>(settings.mode);
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.scrambleMoves = read.integer(u"scrambleMoves");
    return config;
}

LogicGridConfig remoteLogicGridConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    LogicGridConfig config;
    config.size = read.integer(u"size");
    config.mode = static_cast<LogicGridMode>(settings.mode);
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.clueRatio = read.real(u"clueRatio");
    config.showDiagonalHighlight = read.flag(u"showDiagonalHighlight");
    return config;
}

LaneDodgeConfig remoteLaneDodgeConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    LaneDodgeConfig config;
    // Reads the same lanes, targetScore and tickMs fields as wave_shooter below.
    config.lanes = read.integer(u"lanes");
    config.targetScore = read.integer(u"targetScore");
    config.tickMs = read.integer(u"tickMs");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.hazardIcon = read.icon(u"hazardIcon").toStdString();
    config.bonusIcon = read.icon(u"bonusIcon").toStdString();
    config.collectMode = read.flag(u"collectMode");
    return config;
}

TimingTapConfig remoteTimingTapConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    TimingTapConfig config;
    config.targetScore = read.integer(u"targetScore");
    // baseSpeed and zoneWidth are reals passed through unscaled, unlike ball_rally's speed.
    config.baseSpeed = read.real(u"baseSpeed");
    config.zoneWidth = read.real(u"zoneWidth");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.actionLabel = read.text(u"actionLabel").toStdString();
    return config;
}

BallRallyConfig remoteBallRallyConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    BallRallyConfig config;
    config.targetPoints = read.integer(u"targetPoints");
    // The read value counts in kRemoteBallSpeedUnit: 1.5 gives one and a half units.
    config.ballSpeed = kRemoteBallSpeedUnit * read.real(u"ballSpeed");
    config.accentColor = settings.accent1;
    // courtColor goes through the reader's colour reading, separate from the spec's accent list.
    config.courtColor = read.colour(u"courtColor");
    config.icon = settings.icon.toStdString();
    return config;
}

TargetAimConfig remoteTargetAimConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    TargetAimConfig config;
    config.shots = read.integer(u"shots");
    config.targetScore = read.integer(u"targetScore");
    config.accentColor = settings.accent1;
    config.fieldColor = read.colour(u"fieldColor");
    config.icon = settings.icon.toStdString();
    config.actionLabel = read.text(u"actionLabel").toStdString();
    return config;
}

DiceBoardConfig remoteDiceBoardConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    DiceBoardConfig config;
    config.diceCount = read.integer(u"diceCount");
    config.targetPoints = read.integer(u"targetPoints");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    // actionLabel reaches the record as plain text converted to std::string.
    config.actionLabel = read.text(u"actionLabel").toStdString();
    return config;
}

StrategyBoardConfig remoteStrategyBoardConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    StrategyBoardConfig config;
    config.size = read.integer(u"size");
    // connectTarget is read separately from size; nothing here ties the two together.
    config.connectTarget = read.integer(u"connectTarget");
    config.mode = static_cast<StrategyBoardMode>(settings.mode);
    config.boardColor = read.colour(u"boardColor");
    // Player one takes accent1 and the main icon; player two takes accent2 and its own p2Icon
    // field.
    config.p1Color = settings.accent1;
    config.p2Color = settings.accent2;
    config.p1Icon = settings.icon.toStdString();
    config.p2Icon = read.icon(u"p2Icon").toStdString();
    return config;
}

CardTableConfig remoteCardTableConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    CardTableConfig config;
    // This record has no icon; the mode cast follows the same rule as the other families.
    config.mode = static_cast<CardTableMode>(settings.mode);
    config.targetScore = read.integer(u"targetScore");
    // tableColor comes from the spec's config, while accentColor comes from the spec's accent list
    // through accent1.
    config.tableColor = read.colour(u"tableColor");
    config.accentColor = settings.accent1;
    return config;
}

BrainGridConfig remoteBrainGridConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    BrainGridConfig config;
    config.size = read.integer(u"size");
    config.mode = static_cast<BrainGridMode>(settings.mode);
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    // Like the other mode casts, the mode above is taken without a check here.
    config.rounds = read.integer(u"rounds");
    return config;
}

QuizTriviaConfig remoteQuizTriviaConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    QuizTriviaConfig config;
    // The topic reuses the mode reading, cast to QuizTopic.
    config.topic = static_cast<QuizTopic>(settings.mode);
    config.totalRounds = read.integer(u"totalRounds");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    return config;
}

WordGuessConfig remoteWordGuessConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    WordGuessConfig config;
    // Kept as a QStringList, unlike drop_merge's labels, which go through stdStrings.
    config.wordBank = read.texts(u"wordBank");
    // maxAttempts is read as an integer with no bound applied here.
    config.maxAttempts = read.integer(u"maxAttempts");
    config.accentColor = settings.accent1;
    return config;
}

WaveShooterConfig remoteWaveShooterConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    WaveShooterConfig config;
    config.lanes = read.integer(u"lanes");
    config.targetScore = read.integer(u"targetScore");
    config.tickMs = read.integer(u"tickMs");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    // enemyIcon is its own field, while icon is the spec's main icon.
    config.enemyIcon = read.icon(u"enemyIcon").toStdString();
    return config;
}

TowerDefenseConfig remoteTowerDefenseConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    TowerDefenseConfig config;
    config.lanes = read.integer(u"lanes");
    config.targetScore = read.integer(u"targetScore");
    config.accentColor = settings.accent1;
    config.icon = settings.icon.toStdString();
    config.enemyIcon = read.icon(u"enemyIcon").toStdString();
    return config;
}

PartyDuelConfig remotePartyDuelConfig(const RemoteFamilySettings& settings) {
    const RemoteFamilyReader read = settings.reader();
    PartyDuelConfig config;
    config.mode = static_cast<PartyMode>(settings.mode);
    config.targetPoints = read.integer(u"targetPoints");
    // As in strategy_board, the two players take accent1 and accent2, but the record holds a
    // single icon.
    config.p1Color = settings.accent1;
    config.p2Color = settings.accent2;
    config.icon = settings.icon.toStdString();
    // Prompts stay a QStringList in their listed order.
    config.prompts = read.texts(u"prompts");
    return config;
}

}  // namespace tolvaren
