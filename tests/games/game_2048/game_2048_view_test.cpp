/*
 * Drives Game2048View through a fixture session with synthetic key and mouse events, then checks
 * the engine's board and score, the session's status and score, the recorded match rows and stats,
 * the raw saved game, and the sounds played. Saves are written before a session starts with
 * storeSave or storeRawSave, and showRestored waits for the view's load, which completes
 * asynchronously. waitUntil, settleStorage and runAutoSave are needed because storage work does
 * not finish inside the call that starts it. The last tests check the module's metadata, the
 * view's layout arithmetic, and Game2048Board's repainting and tile colours on their own.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/game_2048/game_2048_module.h"
#include "games/game_2048/ui/game_2048_board.h"
#include "games/game_2048/ui/game_2048_view.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Board = std::vector<std::int64_t>;

// Shared by session start-up and every storage lookup, so the view and the checks read the same
// save slot.
const std::string kGameId = "game_2048";

// Gives a zero-filled gridSize² board whose first cells come from the list, e.g. {1024, 1024} on 4
// gives 16 cells with cells 0 and 1 set. The list must hold at most gridSize² values.
Board boardWith(std::initializer_list<std::int64_t> firstCells, int gridSize = 4) {
    Board board(static_cast<std::size_t>(gridSize * gridSize), 0);
    std::copy(firstCells.begin(), firstCells.end(), board.begin());
    return board;
}

// Counts non-zero cells, so a fresh deal can be recognised by its two tiles.
int tileCount(const Board& board) {
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int64_t v) { return v != 0; }));
}

class Game2048ViewTest : public PuzzleSessionFixture {
protected:
    // Passing a Daily makes it a daily session, which neither restores nor saves.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // The view is shown so that its layout and child geometry are computed before tests read them.
    std::unique_ptr<Game2048View> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<Game2048View>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // A saved game of the given board, as the view's engine writes it.
    void storeSave(const Board& board, std::int64_t score, int difficultyIndex = 1) {
        // The save always goes under GameDifficulty::normal whatever difficultyIndex picks, so a
        // later default session finds it. wait() blocks until it is stored, before any session
        // starts.
        const Game2048Config row = Game2048Config::forDifficultyIndex(difficultyIndex);
        const Game2048Engine engine(row, Game2048Setup{std::nullopt, board, score, false});
        storage->saveGameState(kGameId, GameDifficulty::normal, nlohmann::json(engine.toJson())).wait();
    }

    // A view that has restored the stored board.
    std::unique_ptr<Game2048View> showRestored(GameSessionController& session, const Board& board) {
        // EXPECT rather than ASSERT: on timeout the view is still returned and the test's own
        // checks report the mismatch.
        auto view = show(session);
        EXPECT_TRUE(waitUntil([&] { return view->engine().board() == board; }));
        return view;
    }

    // Both press and release carry the autoRepeat flag, so a held key can be imitated by repeated
    // calls with it set.
    static void key(QWidget* view, Qt::Key code, bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &release);
    }

    // A drag with the left button through the given points, 16 ms apart.
    static void drag(QWidget* view, std::initializer_list<QPointF> points, qint64 stepMs = 16) {
        // The static clock moves 10000 ms ahead per drag, so the timestamps of one drag never run
        // into those of the previous one. Within a drag, point i is stamped clock + i·stepMs: four
        // points at 200 ms span 600 ms. The press and the moves report the left button held; the
        // release reports none held.
        static quint64 clock = 100000;
        clock += 10000;
        std::size_t i = 0;
        for (const QPointF& point : points) {
            const bool first = i == 0;
            const bool last = i + 1 == points.size();
            const QEvent::Type type =
                first ? QEvent::MouseButtonPress : (last ? QEvent::MouseButtonRelease : QEvent::MouseMove);
            QMouseEvent event(type, point, view->mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              last ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
            event.setTimestamp(clock + i * static_cast<quint64>(stepMs));
            QApplication::sendEvent(view, &event);
            ++i;
        }
    }
};

// The keys cycle through arrows and WASD until the session leaves playing. The 200000-press cap
// stops the loop if the game never ends.
TEST_F(Game2048ViewTest, AWholeGamePlayedWithKeysIsRecorded) {
    auto session = start();
    auto view = show(*session);
    timers->advanceSeconds(7);
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_A,
                            Qt::Key_S, Qt::Key_D, Qt::Key_W};
    int presses = 0;
    while (session->status() == GameSessionStatus::playing && presses < 200000) {
        key(view.get(), keys[presses % std::size(keys)]);
        ++presses;
    }
    ASSERT_NE(session->status(), GameSessionStatus::playing);
    const bool won = session->status() == GameSessionStatus::won;
    EXPECT_EQ(session->score(), view->engine().score());
    // A lost game must have no move left.
    EXPECT_TRUE(won || !view->engine().hasMovesAvailable());

    // The match row and the stats are written asynchronously, so the test waits for both before
    // reading them.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "normal");
    EXPECT_EQ(rows[0].score, view->engine().score());
    EXPECT_EQ(rows[0].result, won ? "won" : "lost");
    const auto stats = storage->getStats(kGameId).wait();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->playCount, 1);
    EXPECT_EQ(stats->winCount, won ? 1 : 0);
    EXPECT_EQ(stats->bestScore, view->engine().score());

    // The game is over: no key moves the board, no auto-save comes back.
    const Board finalBoard = view->engine().board();
    key(view.get(), Qt::Key_Left);
    key(view.get(), Qt::Key_Up);
    EXPECT_EQ(view->engine().board(), finalBoard);
    // Two seconds on the timers plus settled storage give any pending auto-save time to land. The
    // save must still be absent afterwards.
    timers->advanceSeconds(2);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
}

// At normal difficulty, 1024 and 1024 merge left into 2048, so the score becomes 5000 + 2048 =
// 7048 and the session is won on that one key press.
TEST_F(Game2048ViewTest, ReachingTheTargetTileWinsAtOnce) {
    storeSave(boardWith({1024, 1024, 0, 0}), 5000);
    auto session = start();
    auto view = showRestored(*session, boardWith({1024, 1024, 0, 0}));
    EXPECT_EQ(session->score(), 5000);
    key(view.get(), Qt::Key_Left);
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 7048);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    EXPECT_EQ(matches(kGameId)[0].result, "won");
}

TEST_F(Game2048ViewTest, PlayedMovesAreRestoredByTheNextView) {
    auto session = start();
    auto view = show(*session);
    int moved = 0;
    // Some of these keys may not change the board. The test only needs one move that does.
    for (Qt::Key code : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        const Board before = view->engine().board();
        key(view.get(), code);
        moved += view->engine().board() != before ? 1 : 0;
    }
    ASSERT_GT(moved, 0);
    const Board played = view->engine().board();
    const std::int64_t score = view->engine().score();
    // The save is forced and both objects are dropped, so the next session can only get the board
    // from storage.
    runAutoSave(kGameId);
    view.reset();
    session.reset();

    auto next = start();
    auto restored = showRestored(*next, played);
    EXPECT_EQ(restored->engine().score(), score);
    EXPECT_EQ(next->score(), score);
    // The undo history is not part of the saved game.
    EXPECT_FALSE(restored->engine().canUndo());
    EXPECT_FALSE(restored->undoButton()->isEnabled());
}

// Seed 777 must deal exactly what a difficulty-index-1 engine built with that seed deals. The
// normal save's stored text must stay byte-identical through moves and an auto-save run.
TEST_F(Game2048ViewTest, ADailySessionNeverRestoresNorSaves) {
    storeSave(boardWith({2, 2}), 40);
    const std::string storedText = *rawSave(kGameId);
    auto session = start(Daily{"2026-12-16", 777});
    auto view = show(*session);
    const Game2048Engine sameDeal(Game2048Config::forDifficultyIndex(1), Game2048Setup{777});
    settleStorage(kGameId);
    EXPECT_EQ(view->engine().board(), sameDeal.board());
    EXPECT_EQ(session->score(), 0);

    for (Qt::Key code : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        key(view.get(), code);
    }
    runAutoSave(kGameId);
    EXPECT_EQ(rawSave(kGameId), storedText);
}

TEST_F(Game2048ViewTest, ABrokenSavedGameGivesAFreshGameAndStays) {
    const Game2048Engine easy(Game2048Config::forDifficultyIndex(0),
                              Game2048Setup{std::nullopt, boardWith({2, 2}, 5), 4, false});
    // A valid 5×5 easy save, used as a case whose grid does not match the 4×4 of the default
    // difficulty.
    const std::string easySave = nlohmann::json(easy.toJson()).dump();
    const std::string cases[] = {
        "{\"gridSize\": 4, \"targetTile\": 2048, \"fourSpawnProbability\": 0.1, \"board\": [2, 2,",
        "not json at all",
        "[2, 2, 0, 0]",
        "{\"gridSize\": 4, \"targetTile\": 2048, \"fourSpawnProbability\": 0.1, "
        "\"board\": [2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], \"score\": 4}",
        "{\"gridSize\": 4, \"targetTile\": 2048, \"fourSpawnProbability\": 0.1, "
        "\"board\": [\"2\", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], \"score\": 4}",
        "{\"gridSize\": 4, \"targetTile\": 2048, \"fourSpawnProbability\": 0.1, "
        "\"board\": [2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], \"score\": \"many\"}",
        "{\"gridSize\": 4, \"targetTile\": 2048, \"fourSpawnProbability\": 0.1, "
        "\"board\": [2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], \"score\": 4, \"hasWon\": \"yes\"}",
        easySave,  // another grid than the current difficulty's
        "",
    };
    // The cases are: truncated JSON, non-JSON, an array, a 15-cell board, a string cell, a string
    // score, a string hasWon, the easy save and the empty string. Each must give a fresh 4×4 deal
    // with two tiles and score 0, and must leave the stored text unchanged on load. SCOPED_TRACE
    // labels any failure with its case.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        EXPECT_EQ(view->engine().config().gridSize, 4);
        EXPECT_EQ(tileCount(view->engine().board()), 2);
        EXPECT_EQ(view->engine().score(), 0);
        EXPECT_EQ(session->score(), 0);
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(Game2048ViewTest, AMergeScoresOnceWithOneChimeAndAPlainMoveTaps) {
    storeSave(boardWith({2, 2, 0, 0}), 0);
    auto session = start();
    auto view = showRestored(*session, boardWith({2, 2, 0, 0}));
    sounds->effects.clear();
    laterForSounds();
    // 2 and 2 merge left into 4: the score goes up by 4 and exactly one "merge" effect is played.
    key(view.get(), Qt::Key_Left);
    EXPECT_EQ(session->score(), 4);
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"merge"});

    // The board now holds one 4 and one spawned tile: some direction moves
    // without merging, and a move that changes nothing is silent.
    sounds->effects.clear();
    int taps = 0;
    // Every direction is tried. An unchanged board must be silent, and a move without a score
    // change must play exactly one "tap". A move that merges again is not checked here.
    for (Qt::Key code : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        laterForSounds();
        const Board before = view->engine().board();
        const std::int64_t scoreBefore = view->engine().score();
        key(view.get(), code);
        if (view->engine().board() == before) {
            EXPECT_TRUE(sounds->effects.empty());
        } else if (view->engine().score() == scoreBefore) {
            ASSERT_EQ(sounds->effects, std::vector<std::string>{"tap"});
            ++taps;
        }
        sounds->effects.clear();
    }
    EXPECT_GT(taps, 0);
}

TEST_F(Game2048ViewTest, HoldingAKeyMovesOnce) {
    storeSave(boardWith({2, 0, 0, 0}), 0);
    auto session = start();
    auto view = showRestored(*session, boardWith({2, 0, 0, 0}));
    // Right slides the lone 2 to cell 3. Down would then move it again, so an unchanged board
    // after five auto-repeat presses shows that repeats are ignored.
    key(view.get(), Qt::Key_Right);
    const Board afterFirst = view->engine().board();
    for (int i = 0; i < 5; ++i) {
        key(view.get(), Qt::Key_Down, /*autoRepeat=*/true);
    }
    EXPECT_EQ(view->engine().board(), afterFirst);
}

TEST_F(Game2048ViewTest, SwipesMoveOnTheRecognisedAxisOnly) {
    storeSave(boardWith({2, 0, 0, 0}), 0);
    auto session = start();
    auto view = showRestored(*session, boardWith({2, 0, 0, 0}));

    // Too slow on both axes: nothing.
    drag(view.get(), {{600, 400}, {610, 402}, {620, 404}, {630, 406}}, 200);
    EXPECT_EQ(view->engine().board(), boardWith({2, 0, 0, 0}));

    // A swipe that starts to the right and then runs mostly downwards is
    // judged on the horizontal axis it was recognised on.
    drag(view.get(), {{600, 400}, {640, 402}, {650, 470}, {655, 560}});
    EXPECT_EQ(view->engine().board()[3], 2);
    EXPECT_EQ(view->engine().score(), 0);
}

TEST_F(Game2048ViewTest, UndoTakesBackTheMoveAndIsSaved) {
    // Left merges 2+2 into 4 but not that new 4 with the existing 4, so the score goes from 12 to
    // 16.
    const Board start2 = boardWith({2, 2, 4, 0});
    storeSave(start2, 12);
    auto session = start();
    auto view = showRestored(*session, start2);
    EXPECT_FALSE(view->undoButton()->isEnabled());
    key(view.get(), Qt::Key_Left);
    EXPECT_EQ(session->score(), 16);
    ASSERT_TRUE(view->undoButton()->isEnabled());

    // A single undo restores the board without the spawned tile and the score of 12, and leaves
    // nothing more to undo. The auto-save that follows must store that undone state.
    QTest::mouseClick(view->undoButton(), Qt::LeftButton);
    EXPECT_EQ(view->engine().board(), start2);
    EXPECT_EQ(session->score(), 12);
    EXPECT_FALSE(view->undoButton()->isEnabled());
    runAutoSave(kGameId);
    const auto saved = storage->loadGameState(kGameId).wait();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["board"].get<Board>(), start2);
    EXPECT_EQ((*saved)["score"].get<std::int64_t>(), 12);
}

TEST_F(Game2048ViewTest, InputIsIgnoredWhileNotPlaying) {
    storeSave(boardWith({2, 2, 0, 0}), 0);
    auto session = start();
    auto view = showRestored(*session, boardWith({2, 2, 0, 0}));
    // While paused, both a key and a drag must leave the board alone. After resume, Left merges
    // into a 4 at cell 0.
    session->pause();
    key(view.get(), Qt::Key_Left);
    drag(view.get(), {{600, 400}, {500, 400}, {400, 400}});
    EXPECT_EQ(view->engine().board(), boardWith({2, 2, 0, 0}));
    session->resume();
    key(view.get(), Qt::Key_Left);
    EXPECT_EQ(view->engine().board()[0], 4);
}

TEST_F(Game2048ViewTest, ANewRestartNonceDealsAFreshGameOfTheNewDifficulty) {
    storeSave(boardWith({2, 2, 0, 0}), 0);
    auto session = start();
    auto view = showRestored(*session, boardWith({2, 2, 0, 0}));
    key(view.get(), Qt::Key_Left);
    // Switching to easy during play replaces the game: a 25-cell board, two tiles, score 0, no
    // undo, and a board widget resized to a 5 grid.
    session->setDifficulty(GameDifficulty::easy);
    EXPECT_EQ(view->engine().config(), Game2048Config::forDifficultyIndex(0));
    EXPECT_EQ(view->engine().board().size(), 25u);
    EXPECT_EQ(tileCount(view->engine().board()), 2);
    EXPECT_EQ(view->engine().score(), 0);
    EXPECT_FALSE(view->undoButton()->isEnabled());
    EXPECT_EQ(view->findChild<Game2048Board*>()->gridSize(), 5);
}

TEST_F(Game2048ViewTest, AHardSaveResumesAtNormalWithItsOwnTarget) {
    const Game2048Engine hard(Game2048Config::forDifficultyIndex(2),
                              Game2048Setup{std::nullopt, boardWith({2048, 0, 0, 0}), 30000, false});
    // Stored under the hard slot with hard's config. The session still starts at normal, yet the
    // restored engine keeps the save's 4096 target and its 30000 score.
    storage->saveGameState(kGameId, GameDifficulty::hard, nlohmann::json(hard.toJson())).wait();
    auto session = start();
    auto view = showRestored(*session, boardWith({2048, 0, 0, 0}));
    EXPECT_EQ(view->engine().config().targetTile, 4096);
    EXPECT_EQ(session->score(), 30000);
}

TEST_F(Game2048ViewTest, AViewClosedWhileLoadingLeavesTheSessionAlone) {
    storeSave(boardWith({2, 2, 0, 0}), 900);
    auto session = start();
    auto view = show(*session);
    // The view is destroyed before its load finishes. The session's score must stay 0 rather than
    // take the saved 900.
    view.reset();
    settleStorage(kGameId);
    EXPECT_EQ(session->score(), 0);
}

TEST_F(Game2048ViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const Game2048Module module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "game_2048");
    EXPECT_EQ(metadata.titleKey, "game2048Title");
    EXPECT_EQ(metadata.descriptionKey, "game2048Desc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"2048", "numbers", "merge", "grid", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"game2048Rule1", "game2048Rule2", "game2048Rule3"}));

    auto session = start();
    QWidget parent;
    // buildGame must return a Game2048View parented to the given widget, and buildIcon a widget of
    // the requested side.
    EXPECT_NE(qobject_cast<Game2048View*>(module.buildGame(&parent, session.get())), nullptr);
    QWidget* icon = module.buildIcon(44, &parent);
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

TEST_F(Game2048ViewTest, TheBoardIsASquareOfAtMost420AboveTheButton) {
    auto session = start();
    const struct {
        QSize view;
        int side;
    } cases[] = {{{1280, 800}, 420}, {{390, 844}, 390}, {{600, 300}, 300 - 12 - 5}};
    for (const auto& c : cases) {
        // Each iteration builds a new view on the same session, and the previous one is destroyed
        // when the iteration ends.
        auto view = show(*session, c.view);
        const QRect board = view->board()->geometry();
        const QRect button = view->undoButton()->geometry();
        const int side = c.side - (c.view.height() == 300 ? button.height() : 0);
        EXPECT_EQ(board.width(), side);
        EXPECT_EQ(board.height(), side + 5);  // the frame's shadow strip
        EXPECT_EQ(board.center().x(), button.center().x());
        EXPECT_EQ(button.top(), board.bottom() + 1 + Game2048View::kButtonGap);
        // The board-and-button column is centred vertically: the space above the board equals the
        // space below the button, within 1 px.
        EXPECT_NEAR(board.top(), c.view.height() - button.bottom() - 1, 1);  // centred column
    }
}

TEST(Game2048BoardTest, ARepaintShowsTheCurrentTilesAndSize) {
    Game2048Board board;
    board.resize(300, 305);
    // Renders the board alone into a transparent image of its size, so images from different
    // setBoard calls can be compared pixel for pixel.
    const auto render = [&board] {
        QImage image(board.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        board.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    board.setBoard(boardWith({2}), 4);
    const QImage two = render();
    board.setBoard(boardWith({8}), 4);
    const QImage eight = render();
    EXPECT_NE(two, eight);
    board.setBoard(boardWith({2}), 4);
    // Setting the 2 again must reproduce the first image, so nothing from the 8 is left on screen.
    EXPECT_EQ(render(), two);
    board.setBoard(boardWith({2}, 5), 5);
    EXPECT_LT(board.cellRect(0, 1).width(), 70);
    EXPECT_NE(render(), two);
    board.resize(200, 205);
    board.setBoard(boardWith({2}), 4);
    // After shrinking to 200×205, the last cell ends 20 px short of the right edge, at x = 180.
    EXPECT_EQ(board.cellRect(3, 3).right() + 1, 200 - 20);  // the cells stay centred
}

TEST(Game2048BoardTest, TileColoursTellTheValuesApart) {
    const std::pair<std::int64_t, quint32> table[] = {
        {2, 0xFFEEE4DA},   {4, 0xFFEDE0C8},   {8, 0xFFF2B179},    {16, 0xFFF59563},
        {32, 0xFFF67C5F},  {64, 0xFFF65E3B},  {128, 0xFFEDCF72},  {256, 0xFFEDCC61},
        {512, 0xFFEDC850}, {1024, 0xFFEDC53F}, {2048, 0xFFEDC22E}, {65536, 0xFFEDC22E},
    };
    // The colours must match the table exactly. 2048 and 65536 share one background, so values
    // past 2048 keep 2048's colour.
    for (const auto& [value, argb] : table) {
        EXPECT_EQ(Game2048Board::tileBackground(value).rgba(), argb) << value;
    }
    // The foreground for 4 is a fixed dark ARGB value, while 8 must use plain white.
    EXPECT_EQ(Game2048Board::tileForeground(4).rgba(), 0xFF3F3832u);
    EXPECT_EQ(Game2048Board::tileForeground(8), QColor(Qt::white));
}

}  // namespace
}  // namespace tolvaren
