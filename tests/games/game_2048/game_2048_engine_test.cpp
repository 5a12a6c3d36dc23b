/*
 * Checks Game2048Engine on boards held row-major as grid × grid cells. The tests cover the
 * per-difficulty configs, a table of slides and merges, refused and lost moves, seeded spawns,
 * wins, the 25-move undo history, and a simple policy played to each game's end. engineWith starts
 * from a given board, and expectSlidTo allows for the one random spawn after a move. The
 * saved-game tests write and read JSON payloads: they pin the exact text, round trips and the grid
 * check on restore, and they require a bad payload or unparsable text to load as no engine,
 * without throwing.
 */
#include "games/game_2048/logic/game_2048_engine.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Board = std::vector<std::int64_t>;

const Game2048Config kEasy = Game2048Config::forDifficultyIndex(0);
const Game2048Config kNormal = Game2048Config::forDifficultyIndex(1);
const Game2048Config kHard = Game2048Config::forDifficultyIndex(2);
const Game2048Config kExpert = Game2048Config::forDifficultyIndex(3);

// Seed 1 by default, so the spawns after each move are repeatable.
Game2048Engine engineWith(Board board, const Game2048Config& config = kNormal, std::int64_t seed = 1) {
    return Game2048Engine(config, Game2048Setup{.seed = seed, .initialBoard = std::move(board)});
}

int tileCount(const Board& board) {
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int64_t v) { return v != 0; }));
}

// The board after a move is the expected slide plus exactly one new 2 or 4
// in a cell that the slide left empty.
void expectSlidTo(const Board& actual, const Board& expected) {
    // Equal cells pass. A differing cell must be empty in the expected slide and now hold 2 or 4,
    // and exactly one such cell must exist.
    ASSERT_EQ(actual.size(), expected.size());
    int spawned = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        EXPECT_EQ(expected[i], 0) << "cell " << i;
        EXPECT_TRUE(actual[i] == 2 || actual[i] == 4) << "cell " << i;
        ++spawned;
    }
    EXPECT_EQ(spawned, 1);
}

TEST(Game2048ConfigTest, DifficultyRows) {
    // Fields are grid size, target tile and four-spawn probability: easy plays 5 × 5 to 1024, the
    // other rows 4 × 4.
    EXPECT_EQ(kEasy, (Game2048Config{5, 1024, 0.10}));
    EXPECT_EQ(kNormal, (Game2048Config{4, 2048, 0.10}));
    EXPECT_EQ(kHard, (Game2048Config{4, 4096, 0.15}));
    EXPECT_EQ(kExpert, (Game2048Config{4, 4096, 0.25}));
    EXPECT_EQ(Game2048Config::forDifficultyIndex(7), kNormal);
}

struct SlideCase {
    const char* name;
    Game2048Move move;
    Board before;
    Board after;
    std::int64_t gain;
};

// Prints the case name so gtest messages identify the row.
std::ostream& operator<<(std::ostream& out, const SlideCase& c) { return out << c.name; }

class Game2048SlideTest : public ::testing::TestWithParam<SlideCase> {};

// gain is the sum of merged tile values, and the score starts at 0, so the score equals the gain.
// For example, in DownEveryColumn the columns gain 4 + 16 + 16 + 0 = 36. In the first column, 2,
// 2, 0, 2 moved down merges the pair nearest the bottom into 4 and leaves 2 above it.
TEST_P(Game2048SlideTest, SlidesMergesAndScores) {
    const auto& c = GetParam();
    auto engine = engineWith(c.before);
    const auto result = engine.move(c.move);
    EXPECT_TRUE(result.moved);
    EXPECT_EQ(result.gain, c.gain);
    EXPECT_EQ(engine.score(), c.gain);
    EXPECT_FALSE(result.won);
    EXPECT_FALSE(result.lost);
    expectSlidTo(engine.board(), c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Game2048SlideTest,
    ::testing::Values(
        SlideCase{"LeftFourTwos", Game2048Move::left,
                  {2, 2, 2, 2,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {4, 4, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 8},
        SlideCase{"LeftThreeTwosNearestEdgeMerge", Game2048Move::left,
                  {2, 2, 2, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {4, 2, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 4},
        SlideCase{"LeftNewTileDoesNotMergeAgain", Game2048Move::left,
                  {4, 4, 8, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {8, 8, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 8},
        SlideCase{"LeftTwoTwoFour", Game2048Move::left,
                  {2, 2, 4, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {4, 4, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 4},
        SlideCase{"LeftAcrossGaps", Game2048Move::left,
                  {0, 2, 0, 2,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {4, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 4},
        SlideCase{"LeftEveryRow", Game2048Move::left,
                  {2, 0, 2, 0,  4, 4, 4, 4,  8, 8, 16, 16,  0, 0, 0, 2},
                  {4, 0, 0, 0,  8, 8, 0, 0,  16, 32, 0, 0,  2, 0, 0, 0}, 68},
        SlideCase{"LeftFullLineStaysWhileOthersSlide", Game2048Move::left,
                  {2, 4, 8, 16,  0, 0, 0, 2,  0, 0, 0, 0,  0, 0, 0, 0},
                  {2, 4, 8, 16,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 0},
        SlideCase{"RightThreeTwosNearestEdgeMerge", Game2048Move::right,
                  {2, 2, 2, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {0, 0, 2, 4,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 4},
        SlideCase{"RightFourTwos", Game2048Move::right,
                  {2, 2, 2, 2,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {0, 0, 4, 4,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 8},
        SlideCase{"RightAcrossGap", Game2048Move::right,
                  {4, 0, 0, 4,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                  {0, 0, 0, 8,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 8},
        SlideCase{"UpThreeTwosInAColumn", Game2048Move::up,
                  {0, 2, 0, 0,  0, 2, 0, 0,  0, 2, 0, 0,  0, 0, 0, 0},
                  {0, 4, 0, 0,  0, 2, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0}, 4},
        SlideCase{"DownThreeTwosInAColumn", Game2048Move::down,
                  {0, 2, 0, 0,  0, 2, 0, 0,  0, 2, 0, 0,  0, 0, 0, 0},
                  {0, 0, 0, 0,  0, 0, 0, 0,  0, 2, 0, 0,  0, 4, 0, 0}, 4},
        SlideCase{"DownEveryColumn", Game2048Move::down,
                  {2, 4, 8, 0,  2, 4, 0, 0,  0, 4, 8, 0,  2, 4, 0, 16},
                  {0, 0, 0, 0,  0, 0, 0, 0,  2, 8, 0, 0,  4, 8, 16, 16}, 36}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Game2048EngineTest, AMoveThatChangesNothingIsRefused) {
    const Board board{2, 4, 0, 0,  8, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0};
    auto engine = engineWith(board);
    // Moves that change nothing are refused with every result field false or zero. They leave no
    // undo entry.
    EXPECT_EQ(engine.move(Game2048Move::left), (Game2048MoveResult{false, 0, false, false}));
    EXPECT_EQ(engine.move(Game2048Move::up), (Game2048MoveResult{false, 0, false, false}));
    EXPECT_EQ(engine.board(), board);
    EXPECT_EQ(engine.score(), 0);
    EXPECT_FALSE(engine.canUndo());
}

TEST(Game2048EngineTest, AStuckBoardRefusesEveryMoveAsLost) {
    // A full board with no equal neighbours: every move is refused, but lost is reported.
    const Board board{2, 4, 2, 4,  4, 2, 4, 2,  2, 4, 2, 4,  4, 2, 4, 2};
    auto engine = engineWith(board);
    EXPECT_FALSE(engine.hasMovesAvailable());
    for (const auto move : {Game2048Move::up, Game2048Move::down, Game2048Move::left, Game2048Move::right}) {
        EXPECT_EQ(engine.move(move), (Game2048MoveResult{false, 0, false, true}));
    }
    EXPECT_EQ(engine.board(), board);
}

TEST(Game2048EngineTest, FreshGamesStartWithTwoTilesOnTheirGrid) {
    for (std::int64_t seed = 0; seed < 20; ++seed) {
        const Game2048Engine easy(kEasy, {.seed = seed});
        ASSERT_EQ(easy.board().size(), 25u);
        EXPECT_EQ(tileCount(easy.board()), 2);
        for (const auto value : easy.board()) EXPECT_TRUE(value == 0 || value == 2 || value == 4);
        EXPECT_EQ(easy.score(), 0);
        EXPECT_FALSE(easy.canUndo());
    }
    // An engine built with no setup also gets a 16-cell board with two tiles.
    const Game2048Engine normal(kNormal);
    EXPECT_EQ(normal.board().size(), 16u);
    EXPECT_EQ(tileCount(normal.board()), 2);

    // A board of the wrong length is ignored.
    const auto wrongLength = engineWith(Board(15, 2));
    EXPECT_EQ(wrongLength.board().size(), 16u);
    EXPECT_EQ(tileCount(wrongLength.board()), 2);
}

TEST(Game2048EngineTest, SpawnsDrawTheCellThenTheValue) {
    const std::int64_t seed = 20261216;
    const Game2048Engine engine(kExpert, {.seed = seed});

    SeededRandom random(static_cast<std::uint64_t>(seed));
    Board expected(16, 0);
    // Each spawn draws an index into the empty cells, listed in ascending order, and then a
    // double. A double below the four-spawn probability makes a 4.
    for (int spawn = 0; spawn < 2; ++spawn) {
        std::vector<std::size_t> empty;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i] == 0) empty.push_back(i);
        }
        const auto cell = empty[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(empty.size())))];
        expected[cell] = random.nextDouble() < kExpert.fourSpawnProbability ? 4 : 2;
    }
    EXPECT_EQ(engine.board(), expected);
}

TEST(Game2048EngineTest, TheSameSeedAndMovesDealTheSameTiles) {
    Game2048Engine first(kNormal, {.seed = 4242});
    Game2048Engine second(kNormal, {.seed = 4242});
    const Game2048Move moves[] = {Game2048Move::left, Game2048Move::down, Game2048Move::right, Game2048Move::up};
    for (int step = 0; step < 40; ++step) {
        const auto move = moves[step % 4];
        // Refused moves are compared too, so both engines must consume their draws alike.
        EXPECT_EQ(first.move(move), second.move(move));
        ASSERT_EQ(first.board(), second.board()) << "step " << step;
    }
}

TEST(Game2048EngineTest, FourSpawnProbabilityPicksTheValue) {
    for (std::int64_t seed = 0; seed < 10; ++seed) {
        // A probability of 1 spawns only 4s and a probability of 0 only 2s.
        const Game2048Engine fours({4, 2048, 1.0}, {.seed = seed});
        const Game2048Engine twos({4, 2048, 0.0}, {.seed = seed});
        for (const auto value : fours.board()) EXPECT_TRUE(value == 0 || value == 4);
        for (const auto value : twos.board()) EXPECT_TRUE(value == 0 || value == 2);
    }
}

TEST(Game2048EngineTest, WinsOnceAtTheTargetTile) {
    auto engine = engineWith({1024, 1024, 0, 0,  0, 0, 0, 4096,  0, 0, 0, 4096,  0, 0, 0, 0});
    // The two 1024s merge into the 2048 target, so won is reported with gain 2048.
    const auto winning = engine.move(Game2048Move::left);
    EXPECT_TRUE(winning.moved);
    EXPECT_TRUE(winning.won);
    EXPECT_FALSE(winning.lost);
    EXPECT_EQ(winning.gain, 2048);
    EXPECT_TRUE(engine.hasWon());

    // The left move put the two 4096s in the first column, and up merges them into 8192. won is
    // not reported again, but hasWon stays true.
    const auto larger = engine.move(Game2048Move::up);
    EXPECT_TRUE(larger.moved);
    EXPECT_EQ(engine.highestTile(), 8192);
    EXPECT_FALSE(larger.won);
    EXPECT_TRUE(engine.hasWon());

    // Undo leaves the win in place.
    EXPECT_TRUE(engine.undo());
    // Two undos go back to before both moves, where 4096 is highest again.
    EXPECT_TRUE(engine.undo());
    EXPECT_EQ(engine.highestTile(), 4096);
    EXPECT_TRUE(engine.hasWon());
}

TEST(Game2048EngineTest, EasyWinsAt1024) {
    Board board(25, 0);
    board[0] = 512;
    board[1] = 512;
    auto engine = engineWith(board, kEasy);
    // On easy, two 512s merging into 1024 reach the target on the 25-cell grid.
    EXPECT_TRUE(engine.move(Game2048Move::left).won);
}

TEST(Game2048EngineTest, AGameAlreadyWonNeverReportsWon) {
    Game2048Engine engine(kNormal, {.seed = 3,
                                    .initialBoard = Board{1024, 1024, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0},
                                    .initialScore = 100,
                                    .initialHasWon = true});
    const auto result = engine.move(Game2048Move::left);
    EXPECT_TRUE(result.moved);
    EXPECT_FALSE(result.won);
    // Starting with hasWon set, reaching 2048 is not reported; the score is 100 + 2048 = 2148.
    EXPECT_EQ(engine.score(), 2148);
}

TEST(Game2048EngineTest, LostWhenTheSpawnLeavesNoMove) {
    auto engine = engineWith({8, 16, 32, 0,  64, 128, 256, 512,  2, 4, 8, 16,  4, 8, 16, 32});
    // The right move only shifts the first row, leaving one empty cell at its left end. The 2 or 4
    // spawned there matches neither neighbour (8 and 64), so the move both moves and loses.
    const auto result = engine.move(Game2048Move::right);
    EXPECT_EQ(result, (Game2048MoveResult{true, 0, false, true}));
    EXPECT_EQ(tileCount(engine.board()), 16);
    EXPECT_FALSE(engine.hasMovesAvailable());
}

TEST(Game2048EngineTest, AMoveCanWinAndLoseAtOnce) {
    auto engine = engineWith({1024, 1024, 16, 32,  128, 256, 512, 64,  2, 4, 8, 16,  4, 8, 16, 32});
    // The merge fills the target, and the spawn fills the first row's last cell beside 32 and
    // above 64. No equal neighbours are left, so won and lost come together.
    EXPECT_EQ(engine.move(Game2048Move::left), (Game2048MoveResult{true, 2048, true, true}));
}

TEST(Game2048EngineTest, HasMovesAndHighestTile) {
    // The three boards have moves left through an empty cell, a pair in a row and a pair in a
    // column.
    EXPECT_TRUE(engineWith({2, 4, 2, 4,  4, 2, 4, 2,  2, 4, 2, 4,  4, 2, 4, 0}).hasMovesAvailable());
    EXPECT_TRUE(engineWith({2, 4, 2, 4,  4, 2, 4, 2,  2, 4, 2, 4,  4, 2, 4, 4}).hasMovesAvailable());
    EXPECT_TRUE(engineWith({2, 4, 2, 4,  4, 2, 4, 2,  2, 4, 2, 8,  4, 2, 4, 8}).hasMovesAvailable());
    EXPECT_EQ(engineWith({2, 4, 2, 4,  4, 2, 4, 2,  2, 4, 64, 4,  4, 2, 4, 2}).highestTile(), 64);
    // An empty board's highest tile is 0.
    EXPECT_EQ(engineWith(Board(16, 0)).highestTile(), 0);
}

TEST(Game2048EngineTest, UndoRestoresBoardAndScoreAndDropsTheSpawn) {
    const Board board{2, 2, 0, 0,  0, 0, 0, 0,  0, 0, 0, 4,  0, 0, 0, 0};
    // Starting score 40 plus the merge of two 2s gives 44.
    Game2048Engine engine(kNormal, {.seed = 9, .initialBoard = board, .initialScore = 40});
    EXPECT_FALSE(engine.undo());
    ASSERT_TRUE(engine.move(Game2048Move::left).moved);
    EXPECT_EQ(engine.score(), 44);
    EXPECT_TRUE(engine.canUndo());

    EXPECT_TRUE(engine.undo());
    EXPECT_EQ(engine.board(), board);
    EXPECT_EQ(engine.score(), 40);
    EXPECT_FALSE(engine.canUndo());
    // One move gives one undo; a second undo is refused.
    EXPECT_FALSE(engine.undo());
}

TEST(Game2048EngineTest, UndoKeepsTheNewest25Moves) {
    Game2048Engine engine(kEasy, {.seed = 11});
    std::vector<Board> before;
    const Game2048Move order[] = {Game2048Move::left, Game2048Move::up, Game2048Move::right, Game2048Move::down};
    int step = 0;
    // Records the board before each of 26 moves that moved; refused moves add nothing.
    while (before.size() < 26) {
        const Board current = engine.board();
        const auto result = engine.move(order[step++ % 4]);
        ASSERT_FALSE(result.lost);
        if (result.moved) before.push_back(current);
    }
    for (int i = 25; i >= 1; --i) {
        ASSERT_TRUE(engine.undo()) << i;
        EXPECT_EQ(engine.board(), before[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(engine.undo());
    // Only the newest 25 moves can be undone, so the board stops at the one before the second
    // move.
    EXPECT_EQ(engine.board(), before[1]);
}

TEST(Game2048EngineTest, ASimplePolicyPlaysEveryGameToItsEnd) {
    const Game2048Move priority[] = {Game2048Move::down, Game2048Move::left, Game2048Move::right, Game2048Move::up};
    // The extra config targets 64 so that a game ends quickly in a win.
    for (const auto& config : {kEasy, kNormal, kHard, kExpert, Game2048Config{4, 64, 0.1}}) {
        for (std::int64_t seed = 1; seed <= 5; ++seed) {
            Game2048Engine engine(config, {.seed = seed});
            bool ended = false;
            int moves = 0;
            while (!ended && moves < 100000) {
                bool moved = false;
                // Each turn takes the first move in the priority order that moves the board.
                for (const auto move : priority) {
                    const auto result = engine.move(move);
                    if (!result.moved) continue;
                    moved = true;
                    ++moves;
                    ended = result.won || result.lost;
                    break;
                }
                // Fails if no move moves while the previous move did not report lost.
                ASSERT_TRUE(moved) << "a stuck board was not reported as lost";
            }
            EXPECT_TRUE(ended);
            // A game ends either won or with no moves left.
            EXPECT_TRUE(engine.hasWon() || !engine.hasMovesAvailable());
            EXPECT_GT(engine.score(), 0);
        }
    }
}

// ---- saved games ----

const char* const kSavedNormal =
    R"({"gridSize":4,"targetTile":2048,"fourSpawnProbability":0.1,)"
    R"("board":[0,2,0,0,0,0,0,0,0,0,0,0,0,0,4,0],"score":12,"hasWon":false})";

// Returns an empty payload when parsing fails, flagging the failure.
SavedGamePayload parsedPayload(const char* text) {
    auto value = JsonReader::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(SavedGamePayload());
}

TEST(Game2048SavedGameTest, ToJsonWritesTheMembersInOrder) {
    Game2048Engine engine(kNormal, {.initialBoard = Board{0, 2, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 4, 0},
                                    .initialScore = 12});
    // With a given board and no draw, the JSON text is fixed: members in order, and hasWon written
    // even when false.
    EXPECT_EQ(engine.toJson().dump(), kSavedNormal);
}

TEST(Game2048SavedGameTest, RoundTripKeepsTheGameButNotTheHistory) {
    Game2048Engine engine(kExpert, {.seed = 5});
    for (const auto move : {Game2048Move::left, Game2048Move::up, Game2048Move::right}) engine.move(move);
    const auto restored = Game2048Engine::fromJson(engine.toJson());
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->config(), kExpert);
    EXPECT_EQ(restored->board(), engine.board());
    EXPECT_EQ(restored->score(), engine.score());
    EXPECT_EQ(restored->hasWon(), engine.hasWon());
    // The undo history is not saved, so a restored game cannot undo.
    EXPECT_FALSE(restored->canUndo());
    EXPECT_EQ(restored->toJson(), engine.toJson());

    Game2048Engine won(kNormal, {.initialBoard = Board(16, 0), .initialHasWon = true});
    EXPECT_TRUE(Game2048Engine::fromJson(won.toJson())->hasWon());
}

TEST(Game2048SavedGameTest, LenientMembersStillLoad) {
    auto payload = parsedPayload(kSavedNormal);
    payload.erase("hasWon");
    ASSERT_TRUE(Game2048Engine::fromJson(payload).has_value());
    // A missing hasWon loads as false.
    EXPECT_FALSE(Game2048Engine::fromJson(payload)->hasWon());

    payload["hasWon"] = nullptr;
    ASSERT_TRUE(Game2048Engine::fromJson(payload).has_value());
    // A null hasWon also loads as false.
    EXPECT_FALSE(Game2048Engine::fromJson(payload)->hasWon());

    // An integer 0 is accepted as the probability, while text or a bool is refused in the
    // bad-payload table.
    payload["fourSpawnProbability"] = 0;
    ASSERT_TRUE(Game2048Engine::fromJson(payload).has_value());
    EXPECT_EQ(Game2048Engine::fromJson(payload)->config().fourSpawnProbability, 0.0);
}

TEST(Game2048SavedGameTest, RestoreAcceptsOnlyTheGridOfTheCurrentRow) {
    const Game2048Engine easyGame(kEasy, {.seed = 1});
    // restoreFor requires the saved grid size to match the current difficulty's grid, so a 5 × 5
    // easy game fails under normal.
    EXPECT_FALSE(Game2048Engine::restoreFor(easyGame.toJson(), kNormal).has_value());
    EXPECT_TRUE(Game2048Engine::restoreFor(easyGame.toJson(), kEasy).has_value());

    const Game2048Engine hardGame(kHard, {.seed = 1});
    const auto atNormal = Game2048Engine::restoreFor(hardGame.toJson(), kNormal);
    ASSERT_TRUE(atNormal.has_value());
    // A hard game shares normal's 4 × 4 grid, so it loads under normal but keeps its own hard
    // config.
    EXPECT_EQ(atNormal->config(), kHard);

    // A payload that is not an object loads as none.
    EXPECT_FALSE(Game2048Engine::restoreFor(parsedPayload("[]"), kNormal).has_value());
}

struct BadPayloadCase {
    const char* name;
    // Each case spoils a valid normal payload in place.
    std::function<void(SavedGamePayload&)> spoil;
};

std::ostream& operator<<(std::ostream& out, const BadPayloadCase& c) { return out << c.name; }

class Game2048BadPayloadTest : public ::testing::TestWithParam<BadPayloadCase> {};

// Loading must neither throw nor return an engine. The table rejects wrong JSON types and missing
// required members. It also rejects a board length that does not match the grid, grids outside 1
// to 16, and integers out of 64-bit range. Tiles that are not powers of two of at least 2 fail, as
// do 2^41 tiles and two 2^62 tiles whose merge would overflow. A negative or maximal score, a
// target of 0 or below, and a probability outside 0 to 1 fail too.
TEST_P(Game2048BadPayloadTest, LoadsAsNoSavedGame) {
    auto payload = parsedPayload(kSavedNormal);
    GetParam().spoil(payload);
    std::optional<Game2048Engine> restored;
    EXPECT_NO_THROW(restored = Game2048Engine::fromJson(payload));
    EXPECT_FALSE(restored.has_value()) << payload.dump();
}

Board sixteen() { return Board(16, 0); }

// Replaces the fourth cell of the board with the given value.
void setTile(SavedGamePayload& payload, const SavedGamePayload& value) { payload["board"][3] = value; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, Game2048BadPayloadTest,
    ::testing::Values(
        BadPayloadCase{"AnArray", [](auto& p) { p = SavedGamePayload::array({4, 2048}); }},
        BadPayloadCase{"AString", [](auto& p) { p = "gridSize"; }},
        BadPayloadCase{"ANumber", [](auto& p) { p = 4; }},
        BadPayloadCase{"Null", [](auto& p) { p = nullptr; }},
        BadPayloadCase{"AnEmptyObject", [](auto& p) { p = SavedGamePayload::object(); }},
        BadPayloadCase{"NoGridSize", [](auto& p) { p.erase("gridSize"); }},
        BadPayloadCase{"NoTargetTile", [](auto& p) { p.erase("targetTile"); }},
        BadPayloadCase{"NoFourSpawnProbability", [](auto& p) { p.erase("fourSpawnProbability"); }},
        BadPayloadCase{"NoBoard", [](auto& p) { p.erase("board"); }},
        BadPayloadCase{"NoScore", [](auto& p) { p.erase("score"); }},
        BadPayloadCase{"NullGridSize", [](auto& p) { p["gridSize"] = nullptr; }},
        BadPayloadCase{"NullBoard", [](auto& p) { p["board"] = nullptr; }},
        BadPayloadCase{"NullScore", [](auto& p) { p["score"] = nullptr; }},
        BadPayloadCase{"GridSizeText", [](auto& p) { p["gridSize"] = "4"; }},
        BadPayloadCase{"GridSizeFloat", [](auto& p) { p["gridSize"] = 4.0; }},
        BadPayloadCase{"GridSizeBool", [](auto& p) { p["gridSize"] = true; }},
        BadPayloadCase{"TargetTileText", [](auto& p) { p["targetTile"] = "2048"; }},
        BadPayloadCase{"TargetTileFloat", [](auto& p) { p["targetTile"] = 2048.5; }},
        BadPayloadCase{"ProbabilityText", [](auto& p) { p["fourSpawnProbability"] = "0.1"; }},
        BadPayloadCase{"ProbabilityBool", [](auto& p) { p["fourSpawnProbability"] = false; }},
        BadPayloadCase{"BoardText", [](auto& p) { p["board"] = "0,2,0"; }},
        BadPayloadCase{"BoardObject", [](auto& p) { p["board"] = SavedGamePayload::object(); }},
        BadPayloadCase{"TileText", [](auto& p) { setTile(p, "2"); }},
        BadPayloadCase{"TileFloat", [](auto& p) { setTile(p, 2.5); }},
        BadPayloadCase{"TileNull", [](auto& p) { setTile(p, nullptr); }},
        BadPayloadCase{"TileBool", [](auto& p) { setTile(p, true); }},
        BadPayloadCase{"TileArray", [](auto& p) { setTile(p, SavedGamePayload::array({2})); }},
        BadPayloadCase{"ScoreText", [](auto& p) { p["score"] = "12"; }},
        BadPayloadCase{"ScoreFloat", [](auto& p) { p["score"] = 12.5; }},
        BadPayloadCase{"HasWonText", [](auto& p) { p["hasWon"] = "false"; }},
        BadPayloadCase{"HasWonNumber", [](auto& p) { p["hasWon"] = 0; }},
        BadPayloadCase{"Board15", [](auto& p) { p["board"].erase(15); }},
        BadPayloadCase{"Board17", [](auto& p) { p["board"].push_back(0); }},
        BadPayloadCase{"BoardEmpty", [](auto& p) { p["board"] = SavedGamePayload::array(); }},
        BadPayloadCase{"GridSize5WithSixteenCells", [](auto& p) { p["gridSize"] = 5; }},
        BadPayloadCase{"GridSizeNegative", [](auto& p) { p["gridSize"] = -4; }},
        BadPayloadCase{"GridSizeZeroAndNoCells", [](auto& p) { p["gridSize"] = 0; p["board"] = SavedGamePayload::array(); }},
        BadPayloadCase{"GridSizeAboveTheLimit", [](auto& p) { p["gridSize"] = 17; p["board"] = Board(289, 0); }},
        BadPayloadCase{"GridSizeWhoseSquareOverflows", [](auto& p) { p["gridSize"] = std::numeric_limits<std::int64_t>::max(); }},
        BadPayloadCase{"GridSizeBeyond64Bits", [](auto& p) { p["gridSize"] = std::numeric_limits<std::uint64_t>::max(); }},
        BadPayloadCase{"TargetTileBeyond64Bits", [](auto& p) { p["targetTile"] = 1e19; }},
        BadPayloadCase{"ScoreBeyond64Bits", [](auto& p) { p["score"] = 1e30; }},
        BadPayloadCase{"ScoreUnsignedBeyond64Bits", [](auto& p) { p["score"] = std::numeric_limits<std::uint64_t>::max(); }},
        BadPayloadCase{"TileBeyond64Bits", [](auto& p) { setTile(p, 1e20); }},
        BadPayloadCase{"TileUnsignedBeyond64Bits", [](auto& p) { setTile(p, std::uint64_t{1} << 63); }},
        BadPayloadCase{"TileNotAPowerOfTwo", [](auto& p) { setTile(p, 3); }},
        BadPayloadCase{"TileOne", [](auto& p) { setTile(p, 1); }},
        BadPayloadCase{"TileNegative", [](auto& p) { setTile(p, -2); }},
        BadPayloadCase{"TileBeyondAnyGame", [](auto& p) { setTile(p, std::int64_t{1} << 41); }},
        BadPayloadCase{"TileThatWouldOverflowOnMerge", [](auto& p) { p["board"] = sixteen(); setTile(p, std::int64_t{1} << 62); p["board"][2] = std::int64_t{1} << 62; }},
        BadPayloadCase{"ScoreNegative", [](auto& p) { p["score"] = -1; }},
        BadPayloadCase{"ScoreBeyondAnyGame", [](auto& p) { p["score"] = std::numeric_limits<std::int64_t>::max(); }},
        BadPayloadCase{"TargetTileZero", [](auto& p) { p["targetTile"] = 0; }},
        BadPayloadCase{"TargetTileNegative", [](auto& p) { p["targetTile"] = -2048; }},
        BadPayloadCase{"ProbabilityAboveOne", [](auto& p) { p["fourSpawnProbability"] = 1.5; }},
        BadPayloadCase{"ProbabilityNegative", [](auto& p) { p["fourSpawnProbability"] = -0.1; }}),
    [](const ::testing::TestParamInfo<BadPayloadCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Game2048SavedGameTest, TextThatIsNotASavedGameLoadsAsNone) {
    const std::string full = kSavedNormal;
    // Empty, truncated or malformed text, and numbers too large for 64 bits or for a double.
    const std::string texts[] = {
        "",
        "{",
        "not json",
        full.substr(0, full.size() / 2),
        full + "}",
        R"({"gridSize":4,"targetTile":2048,"fourSpawnProbability":0.1,"board":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"score":99999999999999999999999})",
        R"({"gridSize":18446744073709551616,"targetTile":2048,"fourSpawnProbability":0.1,"board":[],"score":0})",
        R"({"gridSize":4,"targetTile":2048,"fourSpawnProbability":1e400,"board":[],"score":0})",
    };
    for (const auto& text : texts) {
        std::optional<Game2048Engine> restored;
        // Parsing and loading are both inside the no-throw check. A parse failure leaves restored
        // empty, just as a rejected payload does.
        EXPECT_NO_THROW({
            const auto payload = JsonReader::parse(text);
            if (payload) restored = Game2048Engine::fromJson(*payload);
        });
        EXPECT_FALSE(restored.has_value()) << text;
    }
}

}  // namespace
}  // namespace tolvaren
