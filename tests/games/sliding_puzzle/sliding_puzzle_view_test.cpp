/*
 * Drives the sliding puzzle view through real key presses and mouse clicks on a session fixture,
 * then checks the engine's board and moves, the session's status and score, recorded matches,
 * played sounds and the stored save. A test writes a save first with storeSave or storeRawSave,
 * starts a session, then shows the view; showRestored polls with waitUntil until the view's engine
 * holds the expected board. Scores are checked both through the static scoreFor and through the
 * session after moves. The last test checks the board widget alone, without a session.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/sliding_puzzle/eight_puzzle_solver.h"
#include "games/sliding_puzzle/sliding_puzzle_module.h"
#include "games/sliding_puzzle/ui/sliding_puzzle_board.h"
#include "games/sliding_puzzle/ui/sliding_puzzle_view.h"
#include "shared/widgets/cartoon_surface.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include <limits>
#include <memory>
#include <string>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Board = std::vector<std::int64_t>;

const std::string kGameId = "sliding_puzzle";
// A normal board two slides from solved: the blank goes right twice.
const Board kNearlySolved{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15};

class SlidingPuzzleViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // The caller owns the view, which keeps a pointer to the session; where a test drops both, it
    // resets the view first.
    std::unique_ptr<SlidingPuzzleView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<SlidingPuzzleView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // Builds an engine from the given board and moves, stores its JSON under that difficulty and
    // waits for the write, so a session started afterwards finds it.
    void storeSave(const Board& board, std::int64_t moves, GameDifficulty difficulty = GameDifficulty::normal) {
        const SlidingPuzzleEngine engine(difficulty, {.initialBoard = board, .initialMoves = moves});
        storage->saveGameState(kGameId, difficulty, nlohmann::json(engine.toJson())).wait();
    }

    std::unique_ptr<SlidingPuzzleView> showRestored(GameSessionController& session, const Board& board) {
        auto view = show(session);
        EXPECT_TRUE(waitUntil([&] { return view->engine().board() == board; }));
        return view;
    }

    // Sends a press and its release straight to the view without going through focus; autoRepeat
    // marks both as repeats, which the held-key test relies on.
    static void key(QWidget* view, Qt::Key code, bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &release);
    }

    // cellRect is in board coordinates, so it is shifted by the board's position inside the view
    // before its centre is clicked.
    static void tap(SlidingPuzzleView& view, int row, int column) {
        const QRect cell = view.board()->cellRect(row, column).translated(view.board()->pos());
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // The key that moves the tile at `cell` into the blank next to it.
    static Qt::Key keyToward(int blank, int cell, int n) {
        // Cells are row-major indices and the key names where the tile moves: for n = 3 and blank
        // 4, cell 7 gives Up, 1 gives Down, 5 gives Left, and any other cell falls through to
        // Right, so the caller must pass a neighbour of the blank.
        if (cell == blank + n) return Qt::Key_Up;
        if (cell == blank - n) return Qt::Key_Down;
        if (cell == blank + 1) return Qt::Key_Left;
        return Qt::Key_Right;
    }
};

// The expected values follow 80 points per cell less 4 per move, with a floor of 100: 4 x 4 with
// 294 moves gives 1280 − 1176 = 104, and 295 moves reaches 100. The largest qint64 still gives
// 100, and -10 is not clamped here (1320); a restored save clamps it instead.
TEST_F(SlidingPuzzleViewTest, ScoreFollowsTheBoardSizeAndMoves) {
    const struct {
        int size;
        qint64 moves;
        qint64 score;
    } cases[] = {{3, 0, 720},   {3, 1, 716},    {4, 0, 1280},  {4, 100, 880}, {4, 294, 104},
                 {4, 295, 100}, {4, 5000, 100}, {5, 0, 2000},  {5, 475, 100},
                 {4, std::numeric_limits<qint64>::max(), 100}, {4, -10, 1320}};
    for (const auto& c : cases) {
        EXPECT_EQ(SlidingPuzzleView::scoreFor(c.size, c.moves), c.score) << c.size << " " << c.moves;
    }
}

TEST_F(SlidingPuzzleViewTest, AnEasyGameSolvedWithKeysIsRecorded) {
    auto session = start();
    session->setDifficulty(GameDifficulty::easy);
    auto view = show(*session);
    ASSERT_EQ(view->engine().size(), 3);
    timers->advanceSeconds(5);
    const std::vector<int> path = testing::EightPuzzleSolver(view->engine().board()).solve();
    ASSERT_FALSE(path.empty());
    // Status is asserted before each key, so a win before the path ends fails the test.
    for (const int cell : path) {
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        key(view.get(), keyToward(view->engine().blankIndex(), cell, 3));
    }
    EXPECT_TRUE(view->engine().isWon());
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    const auto moves = static_cast<qint64>(path.size());
    EXPECT_EQ(view->engine().moves(), moves);
    // Easy is 3 x 3, so the score is 720 less 4 per move; for example, 20 moves give 640.
    EXPECT_EQ(session->score(), 720 - 4 * moves);

    // The match row is polled for, not read at once; exactly one row shows the win was recorded a
    // single time.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "easy");
    EXPECT_EQ(rows[0].score, 720 - 4 * moves);
    EXPECT_EQ(rows[0].result, "won");

    // Solved: no key or tap moves a tile, and nothing is saved.
    key(view.get(), Qt::Key_Right);
    tap(*view, 2, 0);
    EXPECT_EQ(view->engine().moves(), moves);
    // Time passes and storage settles first, so any save pending on a timer would have landed
    // before the check.
    timers->advanceSeconds(2);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
}

TEST_F(SlidingPuzzleViewTest, ATapSlidesAWholeLineAsOneMoveWithOneTap) {
    storeSave({1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0);
    auto session = start();
    auto view = showRestored(*session, {1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(view->movesText(), QStringLiteral("🧩 Moves: 0"));
    sounds->effects.clear();
    laterForSounds();
    // The blank starts at (0, 3); tapping (0, 0) shifts 1, 2 and 3 right together as one move, so
    // the score is 1280 − 4 = 1276.
    tap(*view, 0, 0);
    EXPECT_EQ(view->engine().board(), (Board{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(view->movesText(), QStringLiteral("🧩 Moves: 1"));
    // The board widget's cells mirror the engine after the move.
    EXPECT_EQ(view->board()->cells(), view->engine().board());
    EXPECT_EQ(session->score(), 1276);
    // The tap, then the session's chime for the first rise of the score.
    EXPECT_EQ(sounds->effects, (std::vector<std::string>{"tap", "merge"}));

    // Refused taps are silent: the blank, and a cell off its row and column.
    sounds->effects.clear();
    laterForSounds();
    tap(*view, 0, 0);
    tap(*view, 2, 2);
    EXPECT_EQ(view->engine().moves(), 1);
    EXPECT_TRUE(sounds->effects.empty());

    laterForSounds();
    // With the blank now at (0, 0), tapping (3, 0) lifts 4, 8 and 12 one row as a single move,
    // leaving the blank at index 12 and the score at 1280 − 8; only the tap sound plays, with no
    // second chime.
    tap(*view, 3, 0);
    EXPECT_EQ(view->engine().board(), (Board{4, 1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 0, 13, 14, 15}));
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"tap"});
    EXPECT_EQ(session->score(), 1272);
}

TEST_F(SlidingPuzzleViewTest, HoldingAnArrowKeyMovesOneTile) {
    storeSave({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15}, 0);
    auto session = start();
    auto view = showRestored(*session, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15});
    // The blank is at index 12 (row 3, column 0); Left slides the tile on its right into it,
    // moving the blank to 13, and the five auto-repeated presses after it change nothing.
    key(view.get(), Qt::Key_Left);
    for (int i = 0; i < 5; ++i) key(view.get(), Qt::Key_Left, /*autoRepeat=*/true);
    EXPECT_EQ(view->engine().moves(), 1);
    EXPECT_EQ(view->engine().blankIndex(), 13);
    // A is taken like Left, so the blank moves on to 14.
    key(view.get(), Qt::Key_A);
    EXPECT_EQ(view->engine().blankIndex(), 14);
    // No tile below the blank: refused, nothing played.
    sounds->effects.clear();
    laterForSounds();
    key(view.get(), Qt::Key_W);
    EXPECT_EQ(view->engine().moves(), 2);
    EXPECT_TRUE(sounds->effects.empty());
}

TEST_F(SlidingPuzzleViewTest, LeavingMidGameAndReturningRestoresItWithTheScoreAtZero) {
    auto session = start();
    auto view = show(*session);
    settleStorage(kGameId);
    int moved = 0;
    // Some keys may find no tile to slide, so only presses that raise the move count are counted.
    for (Qt::Key code : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        const auto before = view->engine().moves();
        key(view.get(), code);
        moved += view->engine().moves() != before ? 1 : 0;
    }
    ASSERT_GT(moved, 0);
    const Board played = view->engine().board();
    EXPECT_EQ(session->score(), 1280 - 4 * moved);
    // The autosave is forced before both are dropped, the view first because it points to the
    // session.
    runAutoSave(kGameId);
    view.reset();
    session.reset();

    auto next = start();
    ASSERT_EQ(next->difficulty(), GameDifficulty::normal);
    auto restored = showRestored(*next, played);
    EXPECT_EQ(restored->engine().moves(), moved);
    EXPECT_EQ(restored->movesText(), QStringLiteral("🧩 Moves: ") + QString::number(moved));
    // The board and moves come back, but the session score starts at 0 and is only recomputed on
    // the next move, from the restored count plus one.
    EXPECT_EQ(next->score(), 0);
    bool movedAgain = false;
    // On a 4 x 4 board one of Left and Right always finds a tile beside the blank, so at most two
    // presses give exactly one move.
    for (Qt::Key code : {Qt::Key_Left, Qt::Key_Right}) {
        if (movedAgain) break;
        key(restored.get(), code);
        movedAgain = restored->engine().moves() == moved + 1;
    }
    ASSERT_TRUE(movedAgain);
    EXPECT_EQ(next->score(), 1280 - 4 * (moved + 1));
}

TEST_F(SlidingPuzzleViewTest, ASavedMoveCountBelowZeroCannotLiftTheScore) {
    auto session = start();
    session->setDifficulty(GameDifficulty::easy);
    // Written as a tampered file would hold it: 1,000 moves below none.
    storeSave({1, 2, 3, 4, 5, 6, 7, 0, 8}, -1000, GameDifficulty::easy);
    auto view = showRestored(*session, {1, 2, 3, 4, 5, 6, 7, 0, 8});
    // The saved -1000 loads as 0, so the single winning slide scores 720 − 4 = 716.
    EXPECT_EQ(view->engine().moves(), 0);
    key(view.get(), Qt::Key_Left);
    ASSERT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 716);  // a real 3 x 3 game gives at most 720
}

TEST_F(SlidingPuzzleViewTest, ASaveOfAnotherDifficultyIsNotRestored) {
    storeSave({1, 2, 3, 4, 5, 6, 7, 0, 8}, 4, GameDifficulty::easy);
    const std::string stored = *rawSave(kGameId);
    auto session = start();
    auto view = show(*session);
    settleStorage(kGameId);
    EXPECT_EQ(view->engine().size(), 4);
    EXPECT_EQ(view->engine().moves(), 0);
    // The session plays normal, so the easy save is neither loaded nor overwritten when the fresh
    // 4 x 4 game starts.
    EXPECT_EQ(rawSave(kGameId), stored);
}

TEST_F(SlidingPuzzleViewTest, ABrokenSavedGameGivesAFreshGameAndStays) {
    const std::string cases[] = {
        "not json at all",
        "",
        "[1, 2, 3]",
        "\"normal\"",
        R"({"difficulty": "normal", "moves": 3})",
        R"({"difficulty": "normal", "board": "1,2,3", "moves": 3})",
        R"({"difficulty": "normal", "board": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, "15"]})",
        R"({"difficulty": "normal", "board": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15], "moves": "3"})",
        R"({"difficulty": 1, "board": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15]})",
        R"({"difficulty": "hard", "board": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15]})",
        R"({"difficulty": "normal", "board": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15], "moves": 3})",
        R"({"difficulty": "normal", "board": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 99999999999999999999]})",
    };
    // Each text is stored raw in turn; every one must yield a fresh, unsolved 4 x 4 game with 0
    // moves and score 0, and the stored text stays as written.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        EXPECT_EQ(view->engine().size(), 4);
        EXPECT_EQ(view->engine().moves(), 0);
        EXPECT_FALSE(view->engine().isWon());
        EXPECT_NE(view->engine().blankIndex(), -1);
        EXPECT_EQ(session->score(), 0);
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(SlidingPuzzleViewTest, OddSavedBoardsLoadAsTheyStandAndDrawWithoutACrash) {
    const auto render = [](QWidget& view) {
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    // Repeated and out-of-range numbers load.
    const Board odd{7, 7, -3, 123456789012, 5, 6, 0, 8, 9, 10, 11, 12, 13, 14, 15, 1};
    storeSave(odd, 2);
    auto session = start();
    auto view = showRestored(*session, odd);
    render(*view);
    // The blank is at index 6 (row 1, column 2); Up slides the value 11 from index 10 into it,
    // taking the saved 2 moves to 3.
    key(view.get(), Qt::Key_Up);
    EXPECT_EQ(view->engine().moves(), 3);
    render(*view);

    // A board of the wrong length: a fresh board that keeps the moves.
    storeRawSave(kGameId, R"({"difficulty": "normal", "board": [1, 0, 2], "moves": 40})");
    auto next = start();
    auto fresh = show(*next);
    // The moves are polled for; the 40 saved moves survive even though the 3-cell board is
    // replaced by 16 cells.
    EXPECT_TRUE(waitUntil([&] { return fresh->engine().moves() == 40; }));
    EXPECT_EQ(fresh->engine().board().size(), 16u);
    render(*fresh);
}

TEST_F(SlidingPuzzleViewTest, ADailySessionDealsTheDaysBoardAndNeverRestoresNorSaves) {
    storeSave(kNearlySolved, 8);
    const std::string stored = *rawSave(kGameId);
    auto session = start(Daily{"2026-12-16", 20261216});
    auto view = show(*session);
    settleStorage(kGameId);
    // The daily board is the normal engine's deal for the day's seed, not the stored nearly-solved
    // game.
    EXPECT_EQ(view->engine().board(), SlidingPuzzleEngine(GameDifficulty::normal, {.seed = 20261216}).board());
    for (Qt::Key code : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) key(view.get(), code);
    // Even a forced autosave after four keys leaves the stored text unchanged.
    runAutoSave(kGameId);
    EXPECT_EQ(rawSave(kGameId), stored);
}

TEST_F(SlidingPuzzleViewTest, InputIsIgnoredWhileNotPlaying) {
    storeSave(kNearlySolved, 0);
    auto session = start();
    auto view = showRestored(*session, kNearlySolved);
    // kNearlySolved has its blank at index 13. While paused, Left and the tap on (3, 2) are
    // dropped. After resuming, Left brings 14 in, moving the blank to 14, and tapping (3, 3)
    // slides 15 across, solving in two moves: 1280 − 8 = 1272.
    session->pause();
    key(view.get(), Qt::Key_Left);
    tap(*view, 3, 2);
    EXPECT_EQ(view->engine().moves(), 0);
    session->resume();
    key(view.get(), Qt::Key_Left);
    tap(*view, 3, 3);
    EXPECT_TRUE(view->engine().isWon());
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1272);
}

TEST_F(SlidingPuzzleViewTest, ANewRestartNonceDealsAFreshGameOfTheNewDifficulty) {
    storeSave(kNearlySolved, 3);
    auto session = start();
    auto view = showRestored(*session, kNearlySolved);
    // Changing difficulty mid-game drops the restored 4 x 4 game for a fresh 5 x 5 one, which the
    // board widget and moves text follow.
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view->engine().size(), 5);
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_FALSE(view->engine().isWon());
    EXPECT_EQ(view->board()->gridSize(), 5);
    EXPECT_EQ(view->movesText(), QStringLiteral("🧩 Moves: 0"));
}

TEST_F(SlidingPuzzleViewTest, TheBoardIsASquareOfAtMost420BelowTheMovesPillCentredTogether) {
    auto session = start();
    const struct {
        QSize view;
        int side;
    } cases[] = {{{1280, 800}, 420}, {{390, 844}, 390 - 32}};
    for (const auto& c : cases) {
        auto view = show(*session, c.view);
        const QRect board = view->board()->geometry();
        const QRect pill = view->movesPill()->geometry();
        EXPECT_EQ(board.width(), c.side);
        EXPECT_EQ(board.height(), c.side + 5);
        EXPECT_NEAR(pill.center().x(), c.view.width() / 2, 1);
        EXPECT_NEAR(board.center().x(), c.view.width() / 2, 1);
        // QRect::bottom() is one less than the true bottom edge, hence the + 1 before kPillGap.
        EXPECT_EQ(board.top(), pill.bottom() + 1 + SlidingPuzzleView::kPillGap);
        EXPECT_NEAR(pill.top(), c.view.height() - board.bottom() - 1, 1);  // centred column
    }
}

TEST_F(SlidingPuzzleViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const SlidingPuzzleModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "sliding_puzzle");
    EXPECT_EQ(metadata.titleKey, "gameSlidingPuzzleTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameSlidingPuzzleDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"sliding", "15puzzle", "numbers", "grid", "classic"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameSlidingPuzzleRule1", "gameSlidingPuzzleRule2", "gameSlidingPuzzleRule3"}));

    auto session = start();
    QWidget parent;
    EXPECT_NE(qobject_cast<SlidingPuzzleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST(SlidingPuzzleBoardTest, TilesInTheirPlaceLookDifferent) {
    SlidingPuzzleBoard board;
    board.resize(300, 305);
    const auto render = [&board] {
        QImage image(board.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        board.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // With the blank at index 7, tile 7 sits at index 6, its own place, in cell (2, 0), while 8
    // sits at index 8 instead of 7, in cell (2, 2).
    board.setBoard({1, 2, 3, 4, 5, 6, 7, 0, 8}, 3);
    const QImage first = render();
    const QRect eight = board.cellRect(2, 2);
    const QRect seven = board.cellRect(2, 0);
    // 7 stands in its place (green), 8 does not (sky blue).
    const QColor green = first.pixelColor(seven.left() + 6, seven.center().y());
    const QColor sky = first.pixelColor(eight.left() + 6, eight.center().y());
    EXPECT_GT(green.green(), green.blue());
    EXPECT_GT(sky.blue(), sky.red());
    EXPECT_EQ(board.cellAt(eight.center()), std::make_pair(2, 2));
    // (1, 1) lies outside every cell, so no cell is returned.
    EXPECT_EQ(board.cellAt(QPoint(1, 1)), std::nullopt);
    // Sliding 8 home changes the picture, so the new image differs from the first.
    board.setBoard({1, 2, 3, 4, 5, 6, 7, 8, 0}, 3);
    EXPECT_NE(render(), first);
}

}  // namespace
}  // namespace tolvaren
