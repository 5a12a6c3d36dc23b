// Remote family games: the field table, the lenient value readers on their
// rows, the values fixed once per game, the module's metadata and the views
// the builders make from any configuration.

#include "core/providers/providers.h"
#include "core/remote/remote_family_factory.h"
#include "games/common/game_view_harness.h"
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
#include "games/families/phase_b_entries.h"
#include "games/families/puzzle/lights_toggle_game.h"
#include "games/families/puzzle/logic_grid_game.h"
#include "games/families/puzzle/maze_path_game.h"
#include "games/families/tabletop/card_table_game.h"
#include "games/families/tabletop/dice_board_game.h"
#include "games/families/tabletop/strategy_board_game.h"
#include "games/families/word/quiz_trivia_game.h"
#include "games/families/word/word_guess_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;

// A minimal spec with a fixed probe id and the given family and config; every other field keeps
// its default.
RemoteGameSpec specOf(const char* family, Json config = Json::object()) {
    RemoteGameSpec spec;
    spec.id = QStringLiteral("remote_probe");
    spec.family = QString::fromLatin1(family);
    spec.config = std::move(config);
    return spec;
}

// Returns the family settings of a probe spec. An unknown family fails the test, and the helper
// then returns default settings so the caller's checks still run.
RemoteFamilySettings settingsOf(const char* family, Json config = Json::object()) {
    const std::optional<RemoteFamilySettings> settings = RemoteFamilyFactory::settingsOf(specOf(family, config));
    EXPECT_TRUE(settings.has_value()) << family;
    return settings.value_or(RemoteFamilySettings{});
}

// The 21 family names that the table and view tests iterate over.
const std::vector<const char*> kFamilyNames{
    "cluster_pop", "triple_tile", "tube_sort",    "drop_merge",  "launch_brick",   "maze_path",  "lights_toggle",
    "logic_grid",  "lane_dodge",  "timing_tap",   "ball_rally",  "target_aim",     "dice_board", "strategy_board",
    "card_table",  "brain_grid",  "quiz_trivia",  "word_guess",  "wave_shooter",   "tower_defense", "party_duel"};

// Checks the shape of the field table: 21 families whose row counts total 119. Integer, real and
// mazeSize readings, and only those, carry a positive max. Rows from the palette reading onward
// have no config key. Every listed family yields settings and an unknown one yields none, and each
// mode row lists its allowed names in order.
TEST(RemoteFamilyFieldTableTest, HoldsEveryFieldOfTheTwentyOneFamilies) {
    const std::map<QString, std::size_t> expected{
        {"cluster_pop", 8}, {"triple_tile", 5},   {"tube_sort", 6},      {"drop_merge", 6},     {"launch_brick", 6},
        {"maze_path", 6},   {"lights_toggle", 5}, {"logic_grid", 6},     {"ball_rally", 5},     {"lane_dodge", 8},
        {"target_aim", 6},  {"timing_tap", 6},    {"card_table", 4},     {"dice_board", 5},     {"strategy_board", 8},
        {"brain_grid", 5},  {"quiz_trivia", 4},   {"word_guess", 3},     {"party_duel", 6},     {"tower_defense", 5},
        {"wave_shooter", 6}};
    const std::vector<RemoteFamilyFields>& tables = remoteFamilyFieldTables();
    ASSERT_EQ(tables.size(), 21u);
    std::size_t rows = 0;
    for (const RemoteFamilyFields& table : tables) {
        ASSERT_TRUE(expected.contains(table.family)) << table.family.toStdString();
        EXPECT_EQ(table.rows.size(), expected.at(table.family)) << table.family.toStdString();
        rows += table.rows.size();
        for (const RemoteFieldRow& row : table.rows) {
            const bool ranged = row.reading == RemoteFieldReading::integer ||
                                row.reading == RemoteFieldReading::real ||
                                row.reading == RemoteFieldReading::mazeSize;
            // A positive max marks a ranged row; every other reading leaves it at zero or below.
            EXPECT_EQ(ranged, row.max > 0) << row.field.toStdString();
            // This relies on the enum order: palette and every reading declared after it take no
            // config key.
            EXPECT_EQ(row.key.empty(), row.reading >= RemoteFieldReading::palette) << row.field.toStdString();
        }
    }
    EXPECT_EQ(rows, 119u);
    // Every family yields settings even with an empty config.
    for (const char* name : kFamilyNames) {
        EXPECT_TRUE(RemoteFamilyFactory::settingsOf(specOf(name)).has_value()) << name;
    }
    EXPECT_FALSE(RemoteFamilyFactory::settingsOf(specOf("gomoku")).has_value());

    const std::map<QString, QStringList> modes{
        {"lights_toggle", {"lightsOut", "nQueens", "knightsTour"}},
        {"logic_grid", {"latinNumbers", "binaryClues"}},
        {"strategy_board", {"connectN", "territoryCapture"}},
        {"card_table", {"blackjack21", "rankMatchClear"}},
        {"brain_grid", {"schulteOrder", "oddOneOut"}},
        {"quiz_trivia",
         {"mentalMath", "binaryHex", "romanNumerals", "worldTrivia", "scienceSpace", "logicSequence", "stroopColor",
          "vocabSynonyms"}},
        {"party_duel", {"splitDuel2P", "partyWheel"}}};
    // Each mode row's allowed names, in table order, must match the list for its family.
    for (const RemoteFamilyFields& table : tables) {
        for (const RemoteFieldRow& row : table.rows) {
            if (row.reading == RemoteFieldReading::mode) {
                ASSERT_TRUE(modes.contains(table.family)) << table.family.toStdString();
                EXPECT_EQ(row.values, modes.at(table.family)) << table.family.toStdString();
            }
        }
    }
}

// resolveIcon trims and lower-cases an alias before looking it up. An empty alias, an unknown one,
// a two-word one, or even a full icon name such as bolt_rounded falls back to star_rounded.
TEST(RemoteFamilyFactoryTest, IconAliasesAreTrimmedAndLowerCased) {
    const std::vector<std::pair<QString, QString>> cases{
        {" Rocket ", "rocket_launch_rounded"}, {"SPACE", "rocket_launch_rounded"}, {"gem", "diamond_rounded"},
        {"fire", "local_fire_department_rounded"}, {"heart", "favorite_rounded"}, {"poker", "style_rounded"},
        {"star", "star_rounded"}, {"", "star_rounded"}, {"rocket launch", "star_rounded"},
        {"bolt_rounded", "star_rounded"}};
    for (const auto& [alias, icon] : cases) {
        EXPECT_EQ(RemoteFamilyFactory::resolveIcon(alias), icon) << alias.toStdString();
    }
}

// Whole-number rows, read through cluster_pop's rows field. Doubles truncate, and strings are
// trimmed and may be hex. Values clamp to the row's range, here 5 to 12. Fractional or unparsable
// text, other kinds and strings too large to parse take the default of 8.
TEST(RemoteFamilyFactoryTest, WholeNumbersAreTruncatedParsedDefaultedAndClamped) {
    struct Case {
        Json value;
        int rows;
    };
    const std::vector<Case> cases{{99, 12},       {"6", 6},       {6.9, 6},      {true, 8},      {nullptr, 8},
                                  {" 0x7 ", 7},   {"6.5", 8},     {1e300, 12},   {-1e300, 5},    {"abc", 8},
                                  {Json::array({6}), 8}, {Json::object(), 8}, {"99999999999999999999", 8}};
    for (const Case& c : cases) {
        const ClusterPopConfig config = remoteClusterPopConfig(settingsOf("cluster_pop", {{"rows", c.value}}));
        EXPECT_EQ(config.rows, c.rows) << c.value.dump();
    }
    // A negative target score clamps up to the row's minimum of 200.
    const ClusterPopConfig clamped = remoteClusterPopConfig(settingsOf("cluster_pop", {{"targetScore", -5}}));
    EXPECT_EQ(clamped.targetScore, 200);
    // Keys match case-sensitively, so Rows is ignored and every field takes its row default.
    const ClusterPopConfig defaults = remoteClusterPopConfig(settingsOf("cluster_pop", {{"Rows", 5}}));
    EXPECT_EQ(defaults.rows, 8);
    EXPECT_EQ(defaults.cols, 7);
    EXPECT_EQ(defaults.colorCount, 4);
    EXPECT_EQ(defaults.minCluster, 2);
    EXPECT_EQ(defaults.targetScore, 1200);
    // Palette and symbols are not config fields; they always come from phaseBPalette and
    // phaseBSymbols.
    EXPECT_EQ(defaults.palette, phaseBPalette());
    EXPECT_EQ(defaults.symbols, phaseBSymbols());
    EXPECT_FALSE(defaults.hexOffset);
}

TEST(RemoteFamilyFactoryTest, RealsAreParsedAndNonFiniteTextsTakeTheDefault) {
    struct Case {
        Json value;
        double ratio;
    };
    const std::vector<Case> cases{{0.5, 0.5},      {"0.3", 0.3},   {" 0.6 ", 0.6}, {5, 0.75},    {0, 0.2},
                                  {"nan", 0.45},   {"inf", 0.45},  {"-inf", 0.45}, {"1e999", 0.45}, {true, 0.45},
                                  {"half", 0.45},  {nullptr, 0.45}};
    for (const Case& c : cases) {
        const LogicGridConfig config = remoteLogicGridConfig(settingsOf("logic_grid", {{"clueRatio", c.value}}));
        EXPECT_DOUBLE_EQ(config.clueRatio, c.ratio) << c.value.dump();
    }
    // zoneWidth clamps 0.5 down to 0.35, and nan takes its default of 0.22.
    const std::vector<std::pair<Json, double>> zones{{0.5, 0.35}, {"0.15", 0.15}, {"nan", 0.22}};
    for (const auto& [value, width] : zones) {
        EXPECT_DOUBLE_EQ(remoteTimingTapConfig(settingsOf("timing_tap", {{"zoneWidth", value}})).zoneWidth, width)
            << value.dump();
    }
}

// Each row kind has its own reader. Flags take only a JSON boolean, and colours use the hex
// reader, falling back to the row default. Icons go through resolveIcon. String lists drop blank
// entries and fall back to the row's list when nothing is left. Labels turn a number into its text
// and fall back on blank text.
TEST(RemoteFamilyFactoryTest, FlagsTextsListsAndColoursFollowTheirRows) {
    // The string true and the number 1 are not booleans, so both read as false.
    const std::vector<std::pair<Json, bool>> flags{{true, true}, {false, false}, {"true", false}, {1, false}};
    for (const auto& [value, expected] : flags) {
        EXPECT_EQ(remoteLaneDodgeConfig(settingsOf("lane_dodge", {{"collectMode", value}})).collectMode, expected)
            << value.dump();
    }

    const std::vector<std::pair<Json, quint32>> colours{
        {"#00FF00", 0xFF00FF00u}, {"green", 0xFFD97706u}, {"0x8000FF00", 0x8000FF00u}, {nullptr, 0xFFD97706u}};
    for (const auto& [value, expected] : colours) {
        EXPECT_EQ(remoteStrategyBoardConfig(settingsOf("strategy_board", {{"boardColor", value}})).boardColor, expected)
            << value.dump();
    }
    const StrategyBoardConfig castle =
        remoteStrategyBoardConfig(settingsOf("strategy_board", {{"p2Icon", " Castle "}}));
    EXPECT_EQ(castle.p2Icon, "shield_rounded");
    // A spec without accent colours plays with the two default accents.
    const StrategyBoardConfig strategy = remoteStrategyBoardConfig(settingsOf("strategy_board"));
    EXPECT_EQ(strategy.p1Color, 0xFF3B82F6u);
    EXPECT_EQ(strategy.p2Color, 0xFF6366F1u);
    // p1Icon is the spec's resolved icon, star_rounded when none is given, while p2Icon takes its
    // own row default.
    EXPECT_EQ(strategy.p1Icon, "star_rounded");
    EXPECT_EQ(strategy.p2Icon, "diamond_rounded");

    // Blank entries are dropped before the fallback check, so an all-blank bank becomes the
    // default bank. A non-blank entry is trimmed but keeps its case.
    const WordGuessConfig blanks = remoteWordGuessConfig(settingsOf("word_guess", {{"wordBank", {" ", "", "  "}}}));
    EXPECT_EQ(blanks.wordBank, QStringList({"APPLE", "CLOUD", "SPARK", "MAGIC", "TIGER", "SOLAR", "QUEST"}));
    const WordGuessConfig one = remoteWordGuessConfig(settingsOf("word_guess", {{"wordBank", {" apple "}}}));
    EXPECT_EQ(one.wordBank, QStringList({"apple"}));

    // A string where a list is expected gives the default labels; inside a list, numbers take
    // their text form and blanks are dropped.
    const DropMergeConfig text = remoteDropMergeConfig(settingsOf("drop_merge", {{"labels", "x"}}));
    EXPECT_EQ(text.labels, phaseBTierLabels());
    const DropMergeConfig given = remoteDropMergeConfig(settingsOf("drop_merge", {{"labels", {"a", 2, " "}}}));
    EXPECT_EQ(given.labels, (std::vector<std::string>{"a", "2"}));

    // Blank action text falls back to FIRE, and a number becomes its text.
    const LaunchBrickConfig label = remoteLaunchBrickConfig(settingsOf("launch_brick", {{"actionLabel", "  "}}));
    EXPECT_EQ(label.actionLabel, "FIRE");
    const LaunchBrickConfig number = remoteLaunchBrickConfig(settingsOf("launch_brick", {{"actionLabel", 7}}));
    EXPECT_EQ(number.actionLabel, "7");

    // goalIcon goes through resolveIcon, so Trophy resolves as an alias; without it the maze uses
    // flag_rounded.
    const MazePathConfig goal = remoteMazePathConfig(settingsOf("maze_path", {{"goalIcon", "Trophy"}}));
    EXPECT_EQ(goal.goalIcon, "emoji_events_rounded");
    EXPECT_EQ(remoteMazePathConfig(settingsOf("maze_path")).goalIcon, "flag_rounded");
}

// Maze size clamps to 7 to 15, and an even value moves up to the next odd one: 10 gives 11, 14
// gives 15, 4 clamps to 7 and 16 ends at 15. A missing size defaults to 9.
TEST(RemoteFamilyFactoryTest, MazeSizeIsOddAndModesMatchIgnoringCase) {
    const std::vector<std::pair<Json, int>> sizes{{10, 11}, {4, 7},     {16, 15}, {nullptr, 9},
                                                  {8, 9},   {"14", 15}, {13, 13}};
    for (const auto& [value, size] : sizes) {
        Json config = Json::object();
        // Null is left out of the config so that case checks the missing-field default.
        if (!value.is_null()) config["size"] = value;
        EXPECT_EQ(remoteMazePathConfig(settingsOf("maze_path", config)).size, size) << value.dump();
    }

    // Modes match after trimming and ignoring case; unknown, empty and non-string values take the
    // first mode in the row's list.
    const std::vector<std::pair<Json, ToggleBoardMode>> lights{{"NQUEENS", ToggleBoardMode::nQueens},
                                                                {" knightsTour ", ToggleBoardMode::knightsTour},
                                                                {"foo", ToggleBoardMode::lightsOut},
                                                                {"", ToggleBoardMode::lightsOut},
                                                                {1, ToggleBoardMode::lightsOut}};
    for (const auto& [value, mode] : lights) {
        EXPECT_EQ(remoteLightsToggleConfig(settingsOf("lights_toggle", {{"mode", value}})).mode, mode) << value.dump();
    }
    EXPECT_EQ(remoteLogicGridConfig(settingsOf("logic_grid", {{"mode", "BinaryClues"}})).mode,
              LogicGridMode::binaryClues);
    EXPECT_EQ(remoteBrainGridConfig(settingsOf("brain_grid", {{"mode", "oddoneout"}})).mode, BrainGridMode::oddOneOut);
    EXPECT_EQ(remoteStrategyBoardConfig(settingsOf("strategy_board", {{"mode", " TerritoryCapture"}})).mode,
              StrategyBoardMode::territoryCapture);
    EXPECT_EQ(remoteCardTableConfig(settingsOf("card_table", {{"mode", "rankmatchclear"}})).mode,
              CardTableMode::rankMatchClear);
    EXPECT_EQ(remoteCardTableConfig(settingsOf("card_table", {{"mode", "poker"}})).mode, CardTableMode::blackjack21);
    // quiz_trivia reads its choice from the topic key, so a mode key is ignored and the default
    // mentalMath stands.
    EXPECT_EQ(remoteQuizTriviaConfig(settingsOf("quiz_trivia", {{"mode", "romanNumerals"}})).topic,
              QuizTopic::mentalMath);
    EXPECT_EQ(remoteQuizTriviaConfig(settingsOf("quiz_trivia", {{"topic", "VOCABSYNONYMS"}})).topic,
              QuizTopic::vocabSynonyms);
}

// buildModule carries the spec into the module: the id, keys derived from the id, the category and
// the spec's tags with remote appended. It also passes the accent colours as the gradient, the
// resolved icon, the badge and the featured flag. The tier, modes and difficulties are fixed at
// the values shown.
TEST(RemoteFamilyFactoryTest, ModuleCarriesTheSpecsMetadataColoursIconAndBadge) {
    RemoteGameSpec spec = specOf("tube_sort", {{"colorCount", 5}});
    spec.id = QStringLiteral("sorted");
    spec.category = GameCategory::puzzle;
    spec.accentColors = {0xFF112233u, 0xFF445566u, 0x80778899u};
    spec.iconKey = QStringLiteral(" Rocket ");
    spec.badgeText = QStringLiteral("NEW");
    spec.isFeatured = true;
    spec.tags = {QStringLiteral("arcade")};
    const std::shared_ptr<FamilyGameModule> module = RemoteFamilyFactory::buildModule(spec);
    ASSERT_NE(module, nullptr);
    const GameMetadata& metadata = module->metadata();
    EXPECT_EQ(metadata.id, QStringLiteral("sorted"));
    EXPECT_EQ(metadata.titleKey, QStringLiteral("remote_sorted_title"));
    EXPECT_EQ(metadata.descriptionKey, QStringLiteral("remote_sorted_desc"));
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(metadata.supportedModes, QList<GameMode>{GameMode::singlePlayer});
    EXPECT_EQ(metadata.supportedDifficulties, (QList<GameDifficulty>{GameDifficulty::easy, GameDifficulty::normal,
                                                                     GameDifficulty::hard, GameDifficulty::expert}));
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    // remote is appended after the spec's own tags.
    EXPECT_EQ(metadata.tags, QStringList({"arcade", "remote"}));
    EXPECT_EQ(module->ruleKeys(), QStringList({"remote_sorted_r1", "remote_sorted_r2", "remote_sorted_r3"}));
    const std::vector<QColor> gradient{QColor::fromRgba(0xFF112233u), QColor::fromRgba(0xFF445566u),
                                       QColor::fromRgba(0x80778899u)};
    EXPECT_EQ(module->gradientColors(), gradient);
    EXPECT_EQ(module->icon(), QStringLiteral("rocket_launch_rounded"));
    EXPECT_EQ(module->badgeText(), std::optional<QString>(QStringLiteral("NEW")));

    // A bare spec still builds, tagged only remote, with the default icon, no badge and no
    // featured flag.
    const std::shared_ptr<FamilyGameModule> plain = RemoteFamilyFactory::buildModule(specOf("tube_sort"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->metadata().tags, QStringList({"remote"}));
    EXPECT_EQ(plain->icon(), QStringLiteral("star_rounded"));
    EXPECT_FALSE(plain->badgeText().has_value());
    EXPECT_FALSE(plain->metadata().isFeatured);

    // Unknown and empty families build nothing.
    EXPECT_EQ(RemoteFamilyFactory::buildModule(specOf("gomoku")), nullptr);
    EXPECT_EQ(RemoteFamilyFactory::buildModule(specOf("")), nullptr);
    // The application's factory is this one.
    EXPECT_NE(remoteGameModuleFactory()(specOf("cluster_pop")), nullptr);
    EXPECT_EQ(remoteGameModuleFactory()(specOf("gomoku")), nullptr);
}

// Accent colour and icon come from the spec, while size, mode and scramble moves come from the
// config. scrambleMoves clamps 99 to 14, and bulb resolves as an alias.
TEST(RemoteFamilyFactoryTest, FixedValuesComeFromTheSpecAndTheRestFromTheConfig) {
    RemoteGameSpec spec = specOf("lights_toggle", {{"mode", "nQueens"}, {"size", 6}, {"scrambleMoves", 99}});
    spec.accentColors = {0xFF010203u, 0xFF040506u};
    spec.iconKey = QStringLiteral("bulb");
    const RemoteFamilySettings settings = *RemoteFamilyFactory::settingsOf(spec);
    const LightsToggleConfig config = remoteLightsToggleConfig(settings);
    EXPECT_EQ(config.size, 6);
    EXPECT_EQ(config.mode, ToggleBoardMode::nQueens);
    EXPECT_EQ(config.accentColor, 0xFF010203u);
    EXPECT_EQ(config.icon, "lightbulb_rounded");
    EXPECT_EQ(config.scrambleMoves, 14);
    // The flag set in the config applies, while the unset colour count keeps its default of 4 and
    // the icon falls back to star_rounded.
    const TubeSortConfig tubes = remoteTubeSortConfig(settingsOf("tube_sort", {{"isSquareSlot", true}}));
    EXPECT_EQ(tubes.icon, "star_rounded");
    EXPECT_TRUE(tubes.isSquareSlot);
    EXPECT_EQ(tubes.colorCount, 4);
}

// An empty config gives every field of the arcade and tabletop records its
// row's default (not the record's own), and the fixed values of the spec.
TEST(RemoteFamilyFactoryTest, ArcadeAndTabletopRecordsTakeTheirRowsDefaults) {
    // The spec's first accent colour and its resolved car icon are the fixed values every family
    // below receives.
    RemoteGameSpec spec = specOf("lane_dodge");
    spec.accentColors = {0xFF102030u, 0xFF405060u};
    spec.iconKey = QStringLiteral("car");
    // Reuses one spec and swaps only its family, so every record sees the same fixed values.
    const auto fixed = [&spec](const char* family) {
        spec.family = QString::fromLatin1(family);
        return *RemoteFamilyFactory::settingsOf(spec);
    };
    const std::string car = "directions_car_rounded";

    const LaneDodgeConfig lane = remoteLaneDodgeConfig(fixed("lane_dodge"));
    EXPECT_EQ(std::tie(lane.lanes, lane.targetScore, lane.tickMs, lane.accentColor),
              std::tuple(4, 600, 380, 0xFF102030u));
    EXPECT_EQ(std::tie(lane.icon, lane.hazardIcon, lane.bonusIcon),
              std::tuple(car, std::string("local_fire_department_rounded"), std::string("star_rounded")));
    EXPECT_FALSE(lane.collectMode);

    const TimingTapConfig timing = remoteTimingTapConfig(fixed("timing_tap"));
    EXPECT_EQ(std::tie(timing.targetScore, timing.baseSpeed, timing.zoneWidth, timing.accentColor),
              std::tuple(500, 1.0, 0.22, 0xFF102030u));
    EXPECT_EQ(std::tie(timing.icon, timing.actionLabel), std::tuple(car, std::string("TAP")));

    const BallRallyConfig rally = remoteBallRallyConfig(fixed("ball_rally"));
    EXPECT_EQ(std::tie(rally.targetPoints, rally.ballSpeed, rally.accentColor, rally.courtColor, rally.icon),
              std::tuple(7, 240.0, 0xFF102030u, 0xFF0F766Eu, car));

    const TargetAimConfig aim = remoteTargetAimConfig(fixed("target_aim"));
    EXPECT_EQ(std::tie(aim.shots, aim.targetScore, aim.accentColor, aim.fieldColor),
              std::tuple(8, 450, 0xFF102030u, 0xFF15803Du));
    EXPECT_EQ(std::tie(aim.icon, aim.actionLabel), std::tuple(car, std::string("SHOOT")));

    const DiceBoardConfig dice = remoteDiceBoardConfig(fixed("dice_board"));
    EXPECT_EQ(std::tie(dice.diceCount, dice.targetPoints, dice.accentColor), std::tuple(3, 50, 0xFF102030u));
    EXPECT_EQ(std::tie(dice.icon, dice.actionLabel), std::tuple(car, std::string("ROLL")));

    // The board colour stays at its row default, while the two player colours take the spec's
    // first and second accents.
    const StrategyBoardConfig board = remoteStrategyBoardConfig(fixed("strategy_board"));
    EXPECT_EQ(std::tie(board.size, board.connectTarget, board.mode, board.boardColor, board.p1Color, board.p2Color),
              std::tuple(6, 4, StrategyBoardMode::connectN, 0xFFD97706u, 0xFF102030u, 0xFF405060u));
    EXPECT_EQ(std::tie(board.p1Icon, board.p2Icon), std::tuple(car, std::string("diamond_rounded")));

    const CardTableConfig cards = remoteCardTableConfig(fixed("card_table"));
    EXPECT_EQ(std::tie(cards.mode, cards.targetScore, cards.tableColor, cards.accentColor),
              std::tuple(CardTableMode::blackjack21, 400, 0xFF065F46u, 0xFF102030u));

    // 99 shots cap at 20, and the string 50 rises to the target-score minimum of 100. A diceCount
    // of 9.7 truncates to 9 and caps at 6, and targetPoints 1 rises to 20.
    const TargetAimConfig clamped =
        remoteTargetAimConfig(settingsOf("target_aim", {{"shots", 99}, {"targetScore", "50"}}));
    EXPECT_EQ(std::tie(clamped.shots, clamped.targetScore), std::tuple(20, 100));
    const DiceBoardConfig many =
        remoteDiceBoardConfig(settingsOf("dice_board", {{"diceCount", 9.7}, {"targetPoints", 1}}));
    EXPECT_EQ(std::tie(many.diceCount, many.targetPoints), std::tuple(6, 20));
}

// Fixture for tests that open real views through GameViewHarness.
class RemoteFamilyViewTest : public testing::GameViewHarness {};

// The remote "ballSpeed" is a factor of 240 court units per second, clamped
// to 0.6..2.0; the view then scales the serve speed by the session's level.
TEST_F(RemoteFamilyViewTest, BallSpeedIsAFactorOfTheServeSpeedBeforeTheLevelScaling) {
    struct Case {
        Json value;
        int level;
        double serveSpeed;
    };
    // A factor of 0.1 clamps to 0.6, giving 144, and 5 clamps to 2.0, giving 480. nan takes the
    // factor 1.0, and level 5 multiplies the serve speed by 1.1.
    const std::vector<Case> cases{{1.0, 1, 240.0}, {0.1, 1, 144.0}, {5, 1, 480.0},
                                  {"nan", 1, 240.0}, {"1.5", 1, 360.0}, {1.0, 5, 240.0 * 1.1}};
    for (const Case& c : cases) {
        const auto module = RemoteFamilyFactory::buildModule(specOf("ball_rally", {{"ballSpeed", c.value}}));
        ASSERT_NE(module, nullptr);
        // The level is set on the session before the view is opened, and the level-5 case shows
        // the engine picks up the scaled speed.
        start(module->metadata().id).setLevel(c.level);
        auto* view = qobject_cast<BallRallyView*>(open(*module));
        ASSERT_NE(view, nullptr) << c.value.dump();
        // The engine's config holds the speed after both the remote factor and the level scaling.
        EXPECT_DOUBLE_EQ(view->engine().config().ballSpeed, c.serveSpeed) << c.value.dump() << " level " << c.level;
    }
}

// Every family builds its view from an empty configuration and from one
// whose every value has the wrong type.
TEST_F(RemoteFamilyViewTest, EveryFamilyBuildsAViewFromAnyConfiguration) {
    // The expected view class for each family; a family missing from this map would be expected to
    // build no module.
    const std::map<QString, const char*> views{
        {"cluster_pop", "tolvaren::ClusterPopView"},     {"triple_tile", "tolvaren::TripleTileView"},
        {"tube_sort", "tolvaren::TubeSortView"},         {"drop_merge", "tolvaren::DropMergeView"},
        {"launch_brick", "tolvaren::LaunchBrickView"},   {"maze_path", "tolvaren::MazePathView"},
        {"lights_toggle", "tolvaren::LightsToggleView"}, {"logic_grid", "tolvaren::LogicGridView"},
        {"lane_dodge", "tolvaren::LaneDodgeView"},       {"timing_tap", "tolvaren::TimingTapView"},
        {"ball_rally", "tolvaren::BallRallyView"},       {"target_aim", "tolvaren::TargetAimView"},
        {"dice_board", "tolvaren::DiceBoardView"},       {"strategy_board", "tolvaren::StrategyBoardView"},
        {"card_table", "tolvaren::CardTableView"},       {"brain_grid", "tolvaren::BrainGridView"},
        {"quiz_trivia", "tolvaren::QuizTriviaView"},     {"word_guess", "tolvaren::WordGuessView"},
        {"wave_shooter", "tolvaren::WaveShooterView"},   {"tower_defense", "tolvaren::TowerDefenseView"},
        {"party_duel", "tolvaren::PartyDuelView"}};
    for (const char* name : kFamilyNames) {
        // Builds two wrong-type configs from the family's keyed rows: one puts a small object
        // under each key, the other a non-numeric text. Rows without a key are not config fields
        // and are skipped.
        const RemoteFamilyFields* fields = remoteFamilyFields(QString::fromLatin1(name));
        ASSERT_NE(fields, nullptr) << name;
        Json objects = Json::object();
        Json texts = Json::object();
        for (const RemoteFieldRow& row : fields->rows) {
            if (!row.key.empty()) {
                objects[row.key] = Json::object({{"x", 1}});
                texts[row.key] = "\xE2\x9C\x93 wrong";
            }
        }
        // Each family is built from the empty config and from both wrong-type configs, and must
        // open its listed view every time.
        for (const Json& config : {Json::object(), objects, texts}) {
            const auto module = RemoteFamilyFactory::buildModule(specOf(name, config));
            if (!views.contains(QString::fromLatin1(name))) {
                EXPECT_EQ(module, nullptr) << name;
                continue;
            }
            ASSERT_NE(module, nullptr) << name;
            QWidget* view = open(*module);
            ASSERT_NE(view, nullptr) << name;
            // className includes the namespace, so the module must open exactly the family's own
            // view type.
            EXPECT_STREQ(view->metaObject()->className(), views.at(QString::fromLatin1(name))) << name;
        }
    }
}

}  // namespace
}  // namespace tolvaren
