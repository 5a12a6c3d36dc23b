/*
 * Drives the block puzzle view through a real game session by sending synthetic mouse events, then
 * checks the engine, the session score and status, the sounds and the stored data that result.
 * Each test may first write a saved game with storeSave so that the next start() restores it. It
 * then starts a session and shows a view on it. Helpers turn tray slots and board cells into view
 * points, so taps and drags land where a player's pointer would. The tests cover whole games
 * played to a recorded loss, where drops land, sounds and selection after placements, restore,
 * daily deals, broken saves, pause, restart at a new difficulty, module metadata and layout.
 */
#include "core/session/game_session_controller.h"
#include "games/block_puzzle/block_puzzle_module.h"
#include "games/block_puzzle/ui/block_puzzle_board.h"
#include "games/block_puzzle/ui/block_puzzle_tray.h"
#include "games/block_puzzle/ui/block_puzzle_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "shared/rendering/frame_animation.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace tolvaren {
namespace {

using block_puzzle::TraySlot;
using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Board = std::vector<int>;
using TrayIds = std::vector<std::optional<std::int64_t>>;

// One id serves both for starting sessions and for every storage lookup, so the two always refer
// to the same saved game and match rows.
const std::string kGameId = "block_puzzle";

// Flattens the tray to shape ids, writing -1 for an empty slot, so trays with used pieces compare
// as plain vectors; for example a tray whose middle piece was placed reads {5, -1, 0}.
std::vector<int> trayIds(const BlockPuzzleEngine& engine) {
    std::vector<int> ids;
    for (const BlockShape* shape : engine.tray()) ids.push_back(shape ? shape->id : -1);
    return ids;
}

class BlockPuzzleViewTest : public PuzzleSessionFixture {
protected:
    // Without a daily the session may restore whatever storeSave left in storage; passing a daily
    // starts a daily session instead.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // The view is resized and shown before it is returned, so slot and cell geometry is laid out
    // by the time a test computes points from it.
    std::unique_ptr<BlockPuzzleView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<BlockPuzzleView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    void storeSave(const Board& board, TrayIds tray, std::int64_t score) {
        // Builds a real engine from the given board, tray and score and stores its JSON under the
        // normal difficulty; the wait() returns only once the save is stored, so a session started
        // afterwards can find it.
        const BlockPuzzleEngine engine(GameDifficulty::normal, BlockPuzzleSetup{1, board, std::move(tray), score});
        storage->saveGameState(kGameId, GameDifficulty::normal, nlohmann::json(engine.toJson())).wait();
    }

    // Restoring arrives asynchronously, so this waits until the engine's board equals the stored
    // one. Tests therefore mark an otherwise empty board with one filled cell, because a fresh
    // empty board would match before the save had loaded.
    std::unique_ptr<BlockPuzzleView> showRestored(GameSessionController& session, const Board& board) {
        auto view = show(session);
        EXPECT_TRUE(waitUntil([&] { return view->engine().board() == board; }));
        return view;
    }

    static void send(QWidget* view, QEvent::Type type, QPoint point) {
        // Moves carry no acting button, while press and release carry the left button; the
        // held-buttons set is empty only on release, as Qt reports after the button is let go.
        const bool release = type == QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(point), view->mapToGlobal(QPointF(point)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          release ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
        // sendEvent delivers synchronously, so the view's state can be checked on the very next
        // line.
        QApplication::sendEvent(view, &event);
    }

    static void click(QWidget* view, QPoint point) {
        send(view, QEvent::MouseButtonPress, point);
        send(view, QEvent::MouseButtonRelease, point);
    }

    static QPoint slotPoint(const BlockPuzzleView& view, int slot) {
        const TraySlot* place = view.traySlot(slot);
        // The slot's piece rect is in the slot's own coordinates; adding the slot's position gives
        // a point in the view's coordinates, which send expects.
        return place->pos() + place->pieceRect().center().toPoint();
    }

    static QPoint cellPoint(const BlockPuzzleView& view, int row, int column) {
        // Same translation as slotPoint, from the board widget's coordinates into the view's.
        return view.board()->pos() + view.board()->cellRect(row, column).center();
    }

    // Presses on a tray piece, moves in steps to the cell and stops there
    // without releasing.
    static void dragOver(BlockPuzzleView& view, int slot, int row, int column) {
        const QPoint from = slotPoint(view, slot);
        const QPoint to = cellPoint(view, row, column);
        send(&view, QEvent::MouseButtonPress, from);
        // Four moves along the straight line, each a quarter further; for example from (100, 700)
        // to (300, 300) the pointer passes (150, 600), (200, 500), (250, 400) and ends exactly on
        // the target at step 4.
        for (int step = 1; step <= 4; ++step) send(&view, QEvent::MouseMove, from + (to - from) * step / 4);
    }

    // The first (slot, row, column) whose piece fits, in slot then row-major order.
    static std::tuple<int, int, int> firstFit(const BlockPuzzleEngine& engine) {
        // Only the three tray slots are scanned, and the first fit found is returned, so the
        // choice is deterministic for a given engine state.
        for (int slot = 0; slot < 3; ++slot) {
            const BlockShape* shape = engine.tray()[static_cast<std::size_t>(slot)];
            // The shape check skips empty slots. Cells are scanned as one row-major index, so on
            // an 8 x 8 board cell 19 is row 2, column 3.
            for (int cell = 0; shape && cell < engine.size() * engine.size(); ++cell) {
                if (engine.canPlace(*shape, cell / engine.size(), cell % engine.size())) {
                    return {slot, cell / engine.size(), cell % engine.size()};
                }
            }
        }
        // Returned when no slot fits anywhere; callers assert the slot is not negative before
        // using it.
        return {-1, 0, 0};
    }

    void expectRecordedLoss(const BlockPuzzleView& view) {
        // The match row and the stats are written asynchronously, so both must be present before
        // anything is compared.
        ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
        const auto rows = matches(kGameId);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].difficulty, "normal");
        EXPECT_EQ(rows[0].score, view.engine().score());
        EXPECT_EQ(rows[0].result, "lost");
        // With exactly one game played, the play count is 1 and the best score must equal that
        // game's score.
        const auto stats = storage->getStats(kGameId).wait();
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->playCount, 1);
        EXPECT_EQ(stats->bestScore, view.engine().score());
    }
};

// Isolated holes in every row and column: only single squares fit.
Board isolatedHoles() {
    // Every cell starts filled with 3, and each row i gets holes at columns i and (i + 4) % 8; row
    // 5, for example, has holes at columns 5 and 1. Holes are four apart in a row, and rows next
    // to each other only touch diagonally, so no two holes share an edge.
    Board board(64, 3);
    for (int i = 0; i < 8; ++i) {
        board[static_cast<std::size_t>(i * 8 + i)] = 0;
        board[static_cast<std::size_t>(i * 8 + (i + 4) % 8)] = 0;
    }
    return board;
}

TEST_F(BlockPuzzleViewTest, AWholeGamePlayedByTapsIsRecorded) {
    auto session = start();
    auto view = show(*session);
    int placements = 0;
    // The placement cap keeps a game that never ends from looping forever; the loop normally stops
    // when the session leaves the playing state.
    while (session->status() == GameSessionStatus::playing && placements < 1000) {
        const auto [slot, row, column] = firstFit(view->engine());
        ASSERT_GE(slot, 0);
        click(view.get(), slotPoint(*view, slot));
        // Tapping a tray piece must select it before the tap on the cell places it.
        ASSERT_EQ(view->selectedSlot(), slot);
        const auto before = view->engine().score();
        click(view.get(), cellPoint(*view, row, column));
        // Every successful placement raises the score, so an unchanged score means the tap did not
        // place the piece.
        ASSERT_GT(view->engine().score(), before);
        EXPECT_EQ(session->score(), view->engine().score());
        ++placements;
    }
    ASSERT_EQ(session->status(), GameSessionStatus::lost);
    EXPECT_FALSE(view->engine().hasAnyValidMove());
    expectRecordedLoss(*view);
    // Over: taps change nothing and nothing is saved again.
    const Board finalBoard = view->engine().board();
    click(view.get(), slotPoint(*view, 0));
    click(view.get(), cellPoint(*view, 0, 0));
    EXPECT_EQ(view->engine().board(), finalBoard);
    // Advancing the fake timers and then settling storage gives any timed save the chance to land
    // before the check that no save remains.
    timers->advanceSeconds(2);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
}

TEST_F(BlockPuzzleViewTest, AWholeGamePlayedByDragsIsRecorded) {
    auto session = start();
    auto view = show(*session);
    int placements = 0;
    while (session->status() == GameSessionStatus::playing && placements < 1000) {
        const auto [slot, row, column] = firstFit(view->engine());
        ASSERT_GE(slot, 0);
        // The shape is taken before dragging because the slot is emptied once the piece is placed.
        const BlockShape* shape = view->engine().tray()[static_cast<std::size_t>(slot)];
        dragOver(*view, slot, row, column);
        // The carried piece follows the pointer; its place shows it faintly.
        ASSERT_EQ(view->draggedSlot(), slot);
        EXPECT_TRUE(view->carriedPiece()->isVisible());
        EXPECT_EQ(view->carriedPiece()->shape(), shape);
        EXPECT_TRUE(view->traySlot(slot)->isDragging());
        EXPECT_EQ(view->selectedSlot(), slot);
        ASSERT_EQ(view->hoverCell(), std::make_pair(row, column));
        // The preview holds one board index per cell of the carried shape.
        EXPECT_EQ(view->previewCells().size(), shape->cells.size());
        EXPECT_EQ(view->board()->preview(), view->previewCells());
        const auto before = view->engine().score();
        send(view.get(), QEvent::MouseButtonRelease, cellPoint(*view, row, column));
        EXPECT_FALSE(view->carriedPiece()->isVisible());
        EXPECT_FALSE(view->hoverCell());
        // Each placed cell is worth at least 10 points, and cleared lines add more; a four-cell
        // piece therefore raises the score by at least 40.
        ASSERT_GE(view->engine().score(), before + 10 * static_cast<int>(shape->cells.size()));
        ++placements;
        ASSERT_EQ(session->score(), view->engine().score());
    }
    ASSERT_EQ(session->status(), GameSessionStatus::lost);
    expectRecordedLoss(*view);
}

TEST_F(BlockPuzzleViewTest, ADragOverACellWhereThePieceDoesNotFitShowsNothingAndDropsSilently) {
    Board board(64, 0);
    // Slot 0 holds shape 5, a 2 x 2 square, which needs cell (0, 1) free to sit at (0, 0).
    board[0 * 8 + 1] = 5;  // the 2 x 2 square does not fit at (0, 0)
    storeSave(board, {5, 1, 0}, 10);
    auto session = start();
    auto view = showRestored(*session, board);
    sounds->effects.clear();
    laterForSounds();
    dragOver(*view, 0, 0, 0);
    EXPECT_EQ(view->draggedSlot(), 0);
    // Over a cell where the piece cannot fit, the hover cell stays empty even though a drag is in
    // progress.
    EXPECT_FALSE(view->hoverCell());
    EXPECT_TRUE(view->previewCells().empty());
    // Over a fitting cell the preview shows, and leaving it clears it again.
    send(view.get(), QEvent::MouseMove, cellPoint(*view, 4, 4));
    EXPECT_EQ(view->hoverCell(), std::make_pair(4, 4));
    // 36, 37, 44 and 45 are the row-major indices of rows 4 to 5, columns 4 to 5, the 2 x 2 square
    // anchored at (4, 4).
    EXPECT_EQ(view->previewCells(), (std::vector<int>{36, 37, 44, 45}));
    send(view.get(), QEvent::MouseMove, cellPoint(*view, 0, 0));
    EXPECT_FALSE(view->hoverCell());
    send(view.get(), QEvent::MouseButtonRelease, cellPoint(*view, 0, 0));
    // Dropped off the board: nothing either.
    dragOver(*view, 0, 4, 4);
    // The view's corner at (5, 5) lies outside the board, so this release is a drop off the grid.
    send(view.get(), QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(view->engine().board(), board);
    // No piece was used up by either failed drop.
    EXPECT_EQ(trayIds(view->engine()), (std::vector<int>{5, 1, 0}));
    // Failed drags make no sound at all, whereas a tap on a cell where the piece does not fit
    // plays an error sound.
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_FALSE(view->traySlot(0)->isDragging());
}

TEST_F(BlockPuzzleViewTest, APieceDroppedOnTheGapBetweenCellsGoesToTheNearestCell) {
    Board empty(64, 0);
    empty[63] = 8;  // so that the restored game can be told from a fresh one
    // Slot 0 holds shape 0, which the drops below treat as a single square, in all three slots.
    storeSave(empty, {0, 0, 0}, 0);
    auto session = start();
    auto view = showRestored(*session, empty);
    const int gap = BlockPuzzleBoard::kCellGap;
    // With a gap of at least two pixels, the offsets 1 and gap fall in different halves of the
    // gap.
    ASSERT_GE(gap, 2);
    // Each drop lands in a gap pixel beside cell (row, column): the gap's
    // first half belongs to that cell, its second half to the next one.
    struct Drop {
        int row;
        int column;
        QPoint gapPixel;  // from the cell's bottom-right corner
        int expected;     // row-major index of the cell that takes the single square
    };
    const Drop drops[] = {
        {2, 2, QPoint(1, -3), 2 * 8 + 2},          // right of (2, 2), first half
        {4, 4, QPoint(gap, -3), 4 * 8 + 5},        // right of (4, 4), second half
        {6, 1, QPoint(-3, gap), 7 * 8 + 1},        // below (6, 1), second half
    };
    Board expected = empty;
    // Drop i uses slot i because each placement empties the slot it came from.
    for (int i = 0; i < 3; ++i) {
        const Drop& drop = drops[i];
        SCOPED_TRACE(i);
        dragOver(*view, i, drop.row, drop.column);
        const QRect cell = view->board()->cellRect(drop.row, drop.column);
        const QPoint onGap = view->board()->pos() + cell.bottomRight() + drop.gapPixel;
        // cellAt finds no cell at this point, so any placement there comes from the nearest-cell
        // rule alone.
        ASSERT_FALSE(view->board()->cellAt(onGap - view->board()->pos()));  // truly on the line between cells
        send(view.get(), QEvent::MouseMove, onGap);
        ASSERT_EQ(view->previewCells(), std::vector<int>{drop.expected});
        send(view.get(), QEvent::MouseButtonRelease, onGap);
        expected[static_cast<std::size_t>(drop.expected)] = 1;
        EXPECT_EQ(view->engine().board(), expected);
    }
    // Outside the grid a drop still places nothing.
    const Board before = view->engine().board();
    dragOver(*view, 0, 0, 0);
    // Two pixels beyond the whole gap to the right of the last cell, so no cell counts as nearest.
    const QPoint beyond = view->board()->pos() + view->board()->cellRect(7, 7).bottomRight() + QPoint(gap + 2, 0);
    send(view.get(), QEvent::MouseButtonRelease, beyond);
    EXPECT_EQ(view->engine().board(), before);
}

TEST_F(BlockPuzzleViewTest, TapPlacementsSoundAndMoveTheSelection) {
    Board board(64, 0);
    // Row 0 is filled except column 0, so a single square at (0, 0) completes it.
    for (int c = 1; c < 8; ++c) board[static_cast<std::size_t>(c)] = 8;
    storeSave(board, {0, 5, 3}, 0);
    auto session = start();
    auto view = showRestored(*session, board);
    EXPECT_EQ(session->score(), 0);
    // A restored view selects the first slot that holds a piece.
    EXPECT_EQ(view->selectedSlot(), 0);
    sounds->effects.clear();

    // The square where it does not fit: an error, nothing changes.
    laterForSounds();
    // Cell (0, 3) is already filled, so the selected single square cannot go there; a tap on it
    // plays an error sound.
    click(view.get(), cellPoint(*view, 0, 3));
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"error"});
    EXPECT_EQ(view->engine().board(), board);

    // Completing the row: one chime, the selection moves to slot 1.
    sounds->effects.clear();
    laterForSounds();
    click(view.get(), cellPoint(*view, 0, 0));
    // Of the 110 points, 10 are for the one placed cell at the per-cell rate the drag test checks;
    // the rest come with the completed row.
    EXPECT_EQ(session->score(), 110);
    EXPECT_EQ(sounds->effects, std::vector<std::string>{"merge"});
    EXPECT_EQ(view->selectedSlot(), 1);

    // Selecting slot 2 and placing it without a line: a tap; the selection
    // goes back to the first slot with a piece.
    sounds->effects.clear();
    laterForSounds();
    click(view.get(), slotPoint(*view, 2));
    EXPECT_EQ(view->selectedSlot(), 2);
    EXPECT_TRUE(view->traySlot(2)->isSelected());
    laterForSounds();
    click(view.get(), cellPoint(*view, 5, 0));
    // The score rises by 30 with no line cleared.
    EXPECT_EQ(session->score(), 140);
    // The session chimes for the rising score; the placement itself taps.
    EXPECT_EQ(sounds->effects, (std::vector<std::string>{"merge", "tap"}));
    // Slot 0 is empty, so slot 1 is the first slot that still holds a piece.
    EXPECT_EQ(view->selectedSlot(), 1);

    // The last piece brings three new ones, and the selection is slot 0.
    click(view.get(), cellPoint(*view, 3, 3));
    EXPECT_EQ(view->selectedSlot(), 0);
    const auto refilled = trayIds(view->engine());
    EXPECT_EQ(std::count(refilled.begin(), refilled.end(), -1), 0);
    view->traySlot(0)->animation()->complete();
}

TEST_F(BlockPuzzleViewTest, PlayedPiecesAreRestoredAtNormalByTheNextView) {
    auto session = start();
    auto view = show(*session);
    for (int i = 0; i < 4; ++i) {
        const auto [slot, row, column] = firstFit(view->engine());
        click(view.get(), slotPoint(*view, slot));
        click(view.get(), cellPoint(*view, row, column));
    }
    const Board played = view->engine().board();
    const auto tray = trayIds(view->engine());
    const auto score = view->engine().score();
    // Writes the autosave now, so the next session has something to restore.
    runAutoSave(kGameId);
    // The view is destroyed before the session whose pointer it was built with, so it never
    // outlives that session.
    view.reset();
    session.reset();

    auto next = start();
    auto restored = showRestored(*next, played);
    EXPECT_EQ(trayIds(restored->engine()), tray);
    EXPECT_EQ(next->score(), score);
    // The restored selection must be the index of the first non-empty slot in the saved tray.
    const auto first = std::find_if(tray.begin(), tray.end(), [](int id) { return id >= 0; });
    EXPECT_EQ(restored->selectedSlot(), static_cast<int>(first - tray.begin()));
}

TEST_F(BlockPuzzleViewTest, ADailySessionDealsTheDaysGameAndNeverSaves) {
    storeSave(Board(64, 0), {1, 1, 1}, 40);
    // The raw text of the normal save is kept to show later that the daily game never overwrites
    // it.
    const std::string storedText = *rawSave(kGameId);
    auto session = start(Daily{"2026-12-16", 4242});
    auto view = show(*session);
    settleStorage(kGameId);
    // An engine set up from the same number the daily was given deals the same tray, which the
    // next line compares against.
    const BlockPuzzleEngine sameDeal(GameDifficulty::normal, BlockPuzzleSetup{4242});
    EXPECT_EQ(trayIds(view->engine()), trayIds(sameDeal));
    EXPECT_EQ(session->score(), 0);
    const auto [slot, row, column] = firstFit(view->engine());
    click(view.get(), slotPoint(*view, slot));
    click(view.get(), cellPoint(*view, row, column));
    runAutoSave(kGameId);
    // Even after a move and an explicit autosave, the stored text is byte for byte the earlier
    // one.
    EXPECT_EQ(rawSave(kGameId), storedText);
}

TEST_F(BlockPuzzleViewTest, ABrokenSavedGameGivesAFreshGameAndStays) {
    // Holds 64 zeros without a closing bracket; each case appends the bracket itself.
    std::string board = "[0";
    for (int i = 1; i < 64; ++i) board += ",0";
    const auto payload = [&](const std::string& firstCell, const std::string& rest) {
        // Replaces the leading "[0" with the given first cell, so payload("9", ...) yields a
        // 64-cell board that starts with 9 and is zero elsewhere.
        return R"({"difficulty":"normal","board":[)" + firstCell + board.substr(2) + "]" + rest + "}";
    };
    // These are: text that is not JSON, an array, an empty string, a save that is marked hard,
    // saves without a score, a tray or a board, a tray with a string id, first cells of 9 and -1,
    // and a score too large for 64 bits.
    const std::string cases[] = {
        "not json",
        "[1,2,3]",
        "",
        R"({"difficulty":"hard","board":)" + board + R"(],"tray":[0,1,2],"score":0})",
        R"({"difficulty":"normal","board":)" + board + R"(],"tray":[0,1,2]})",
        R"({"difficulty":"normal","board":)" + board + R"(],"score":5})",
        R"({"difficulty":"normal","tray":[0,1,2],"score":5})",
        R"({"difficulty":"normal","board":)" + board + R"(],"tray":[0,"1",2],"score":5})",
        payload("9", R"(,"tray":[0,1,2],"score":5)"),
        payload("-1", R"(,"tray":[0,1,2],"score":5)"),
        payload("0", R"(,"tray":[0,1,2],"score":18446744073709551616)"),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        settleStorage(kGameId);
        EXPECT_EQ(view->engine().board(), Board(64, 0));
        EXPECT_EQ(view->engine().score(), 0);
        EXPECT_EQ(session->score(), 0);
        // The broken save stays in storage untouched; the fresh game does not overwrite it by the
        // time storage has settled.
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(BlockPuzzleViewTest, InputIsIgnoredWhileNotPlaying) {
    // One filled corner tells the restored board from a fresh empty one, so
    // the test goes on only once the saved game has arrived.
    Board stored(64, 0);
    stored[63] = 3;
    storeSave(stored, {0, 1, 2}, 0);
    auto session = start();
    auto view = showRestored(*session, stored);
    // While paused, the taps, the drag and the release below must leave the board, the selection
    // and the carried piece unchanged.
    session->pause();
    click(view.get(), slotPoint(*view, 1));
    click(view.get(), cellPoint(*view, 0, 0));
    dragOver(*view, 2, 3, 3);
    send(view.get(), QEvent::MouseButtonRelease, cellPoint(*view, 3, 3));
    EXPECT_EQ(view->engine().board(), stored);
    EXPECT_EQ(view->selectedSlot(), 0);
    EXPECT_FALSE(view->carriedPiece()->isVisible());
    session->resume();
    click(view.get(), cellPoint(*view, 0, 0));
    // After resume, the still-selected slot 0 single square lands at (0, 0), and a placed cell
    // reads 1.
    EXPECT_EQ(view->engine().cellAt(0, 0), 1);
}

TEST_F(BlockPuzzleViewTest, ARestartDealsAFreshGameOfTheNewDifficulty) {
    storeSave(isolatedHoles(), {0, 0, 0}, 500);
    auto session = start();
    auto view = showRestored(*session, isolatedHoles());
    // Changing difficulty discards the restored game, including its 500 points, and deals a fresh
    // game of the new difficulty.
    session->setDifficulty(GameDifficulty::easy);
    EXPECT_EQ(view->engine().size(), 10);
    EXPECT_EQ(view->engine().board(), Board(100, 0));
    EXPECT_EQ(view->engine().score(), 0);
    EXPECT_EQ(view->board()->gridSize(), 10);
    // Every shape id in the fresh easy tray is below 10.
    for (const int id : trayIds(view->engine())) EXPECT_LT(id, 10);
}

TEST_F(BlockPuzzleViewTest, TheModuleDescribesTheGame) {
    const BlockPuzzleModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "block_puzzle");
    EXPECT_EQ(metadata.titleKey, "gameBlockPuzzleTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameBlockPuzzleDesc");
    EXPECT_EQ(metadata.category, GameCategory::casual);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"block", "puzzle", "grid", "lines", "casual"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameBlockPuzzleRule1", "gameBlockPuzzleRule2", "gameBlockPuzzleRule3"}));
    auto session = start();
    QWidget parent;
    // buildGame must hand back a BlockPuzzleView parented to the given widget.
    EXPECT_NE(qobject_cast<BlockPuzzleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST_F(BlockPuzzleViewTest, TheBoardIsASquareOfAtMost420AboveTheTray) {
    auto session = start();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto view = show(*session, size);
        const QRect board = view->board()->geometry();
        const QRect first = view->traySlot(0)->geometry();
        const QRect last = view->traySlot(2)->geometry();
        // At 1280 wide the board is capped at 420; at 390 wide it is 390 - 32 = 358.
        EXPECT_EQ(board.width(), std::min(420, size.width() - 32));
        EXPECT_EQ(board.height(), board.width() + 5);
        EXPECT_EQ(first.height(), 92);
        // QRect's bottom is inclusive, so a 12-pixel margin below the tray puts its last row at
        // height - 13, which is 787 for an 800-pixel view.
        EXPECT_EQ(first.bottom(), size.height() - 12 - 1);
        // The span from the first slot's left edge to the last slot's right edge, with 4 pixels
        // added on each side, fits in 440.
        EXPECT_LE(last.right() + 4 - (first.left() - 4) + 1, 440);
        EXPECT_LE(board.bottom() + 1 + 12, first.top());
        EXPECT_NEAR(board.center().x(), size.width() / 2, 1);
    }
}

}  // namespace
}  // namespace tolvaren
