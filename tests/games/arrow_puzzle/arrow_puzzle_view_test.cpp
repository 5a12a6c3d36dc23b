/*
 * Drives ArrowPuzzleView in a real game session through the shared fixture: it clicks cells and
 * the hint button and watches the engine, session status, marks, sound effects, saved games and
 * recorded matches. Saved games are written to storage before a view is shown, and showRestored
 * polls until the view's engine holds that grid. The tests also cover daily sessions, which do not
 * save; broken saves, which are left untouched; paused sessions; the module's metadata; and the
 * board and button layout.
 */
#include "core/session/game_session_controller.h"
#include "games/arrow_puzzle/arrow_puzzle_module.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_board.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Grid = std::vector<ArrowCell>;
using Cell = std::pair<int, int>;
constexpr auto U = GameDirection::up;
constexpr auto R = GameDirection::right;
constexpr auto D = GameDirection::down;

const std::string kGameId = "arrow_puzzle";

// A board of the difficulty with the given cells set.
Grid gridWith(GameDifficulty difficulty, std::initializer_list<std::pair<Cell, GameDirection>> arrows) {
    const int n = ArrowPuzzleRow::forDifficulty(difficulty).size;
    // Default-built optionals, so every cell starts empty.
    Grid grid(static_cast<std::size_t>(n * n));
    // Row-major index: row times n plus column.
    for (const auto& [cell, direction] : arrows) grid[static_cast<std::size_t>(cell.first * n + cell.second)] = direction;
    return grid;
}

class ArrowPuzzleViewTest : public PuzzleSessionFixture {
protected:
    // Only switches away from normal; the tests that leave the difficulty alone expect the session
    // to record "normal".
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt,
                                                 GameDifficulty difficulty = GameDifficulty::normal) {
        auto session = startSession(QString::fromStdString(kGameId), std::move(daily));
        if (difficulty != GameDifficulty::normal) session->setDifficulty(difficulty);
        return session;
    }

    std::unique_ptr<ArrowPuzzleView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<ArrowPuzzleView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // A saved game of the given board; saved at the difficulty, which a
    // session must have been switched to first.
    void storeSave(GameDifficulty difficulty, const Grid& grid, std::int64_t score = 0, std::int64_t mistakes = 0) {
        const ArrowPuzzleEngine engine(difficulty, ArrowPuzzleSetup{1, grid, score, mistakes});
        // wait() blocks until storage has written the save, so a view shown afterwards can load
        // it.
        storage->saveGameState(kGameId, difficulty, nlohmann::json(engine.toJson())).wait();
    }

    std::unique_ptr<ArrowPuzzleView> showRestored(GameSessionController& session, const Grid& grid) {
        auto view = show(session);
        // The saved game arrives through storage, so this waits until the view's engine shows the
        // stored grid instead of checking at once.
        EXPECT_TRUE(waitUntil([&] { return view->engine().grid() == grid; }));
        return view;
    }

    static void tapCell(ArrowPuzzleView& view, Cell cell) {
        // Same offset as elsewhere: cellRect is in board coordinates and the click is sent to the
        // view.
        const QPoint point = view.board()->pos() + view.board()->cellRect(cell.first, cell.second).center();
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, point);
    }

    static void tapHint(ArrowPuzzleView& view) {
        QTest::mouseClick(view.hintButton(), Qt::LeftButton, Qt::NoModifier, view.hintButton()->rect().center());
    }

    std::vector<MatchRow> recorded() {
        // Waits until a match row and the stats are both there, so the rows read afterwards are
        // complete.
        EXPECT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
        return matches(kGameId);
    }
};

TEST_F(ArrowPuzzleViewTest, AGameClearedByHintTapsIsWonAndRecorded) {
    auto session = start();
    auto view = show(*session);
    const int arrows = view->engine().remainingCount();
    ASSERT_GE(arrows, 1);
    for (int step = 0; step < arrows; ++step) {
        sounds->effects.clear();
        laterForSounds();
        tapHint(*view);
        ASSERT_TRUE(view->hintCell());
        // The view's frame must be the engine's own first free arrow, and showing it plays a
        // single "tap" sound.
        EXPECT_EQ(view->hintCell(), view->engine().findHint());
        EXPECT_EQ(sounds->effects, std::vector<std::string>{"tap"});
        laterForSounds();
        tapCell(*view, *view->hintCell());
        // Clearing the hinted arrow removes the frame and adds 25 to the session score.
        EXPECT_FALSE(view->hintCell());
        EXPECT_EQ(session->score(), 25 * (step + 1));
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_TRUE(view->engine().isWon());
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result, "won");
    EXPECT_EQ(rows[0].score, 25 * arrows);
    EXPECT_EQ(rows[0].difficulty, "normal");
    // No save comes after the win; the hint now finds nothing and stays silent.
    timers->advanceSeconds(2);
    settleStorage(kGameId);
    EXPECT_FALSE(rawSave(kGameId));
    sounds->effects.clear();
    laterForSounds();
    tapHint(*view);
    EXPECT_FALSE(view->hintCell());
}

TEST_F(ArrowPuzzleViewTest, AnExpertGameIsLostAtTheThirdBlockedTapAndRecorded) {
    auto session = start(std::nullopt, GameDifficulty::expert);
    // (0,0) points right into the up arrow at (0,3) and is always blocked; (4,4) keeps arrows on
    // the board.
    const Grid grid = gridWith(GameDifficulty::expert, {{{0, 0}, R}, {{0, 3}, U}, {{4, 4}, D}});
    storeSave(GameDifficulty::expert, grid, 25, 0);
    auto view = showRestored(*session, grid);
    EXPECT_TRUE(view->showsMistakes());
    EXPECT_EQ(view->mistakesText(), "Mistakes: 0 / 3");
    EXPECT_FALSE(view->chipRect().isEmpty());
    for (int tap = 1; tap <= 3; ++tap) {
        sounds->effects.clear();
        laterForSounds();
        tapCell(*view, {0, 0});
        EXPECT_EQ(view->blockedCell(), Cell(0, 0));
        EXPECT_EQ(view->engine().mistakes(), tap);
        ASSERT_FALSE(sounds->effects.empty());
        EXPECT_EQ(sounds->effects.front(), "error");
    }
    EXPECT_EQ(view->mistakesText(), "Mistakes: 3 / 3");
    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    const auto rows = recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result, "lost");
    // The loss records the score from the save, since blocked taps earn nothing.
    EXPECT_EQ(rows[0].score, 25);
    EXPECT_EQ(rows[0].difficulty, "expert");
    // Over: a free arrow no longer leaves.
    tapCell(*view, {0, 3});
    EXPECT_TRUE(view->engine().cellAt(0, 3));
}

TEST_F(ArrowPuzzleViewTest, MarksFollowTheTapsAndHints) {
    // On the 5 x 5 board, (0,0) is blocked by (0,3); (0,3) is free; (2,2) and (4,2) point at each
    // other and block each other.
    const Grid grid = gridWith(GameDifficulty::normal, {{{0, 0}, R}, {{0, 3}, U}, {{2, 2}, D}, {{4, 2}, U}});
    storeSave(GameDifficulty::normal, grid, 0, 0);
    auto session = start();
    auto view = showRestored(*session, grid);
    EXPECT_FALSE(view->showsMistakes());
    EXPECT_TRUE(view->chipRect().isEmpty());

    // A blocked tap is marked and counted but not saved.
    tapCell(*view, {0, 0});
    EXPECT_EQ(view->blockedCell(), Cell(0, 0));
    EXPECT_EQ(view->engine().mistakes(), 1);
    runAutoSave(kGameId);
    // The blocked tap raised mistakes to 1 in the engine, but the save still holds 0, so a mistake
    // alone triggers no save.
    EXPECT_EQ((*storage->loadGameState(kGameId).wait())["mistakes"], 0);
    // A cleared arrow removes the mark and is saved with the mistake.
    tapCell(*view, {0, 3});
    EXPECT_FALSE(view->blockedCell());
    runAutoSave(kGameId);
    EXPECT_EQ((*storage->loadGameState(kGameId).wait())["mistakes"], 1);
    // A hint twice shows the same cell; a blocked tap elsewhere keeps the frame.
    tapHint(*view);
    const auto hint = view->hintCell();
    // With (0,3) gone, (0,0) can now leave and is the first free arrow in row-major order.
    EXPECT_EQ(hint, Cell(0, 0));
    tapHint(*view);
    EXPECT_EQ(view->hintCell(), hint);
    tapCell(*view, {2, 2});
    EXPECT_EQ(view->blockedCell(), Cell(2, 2));
    EXPECT_EQ(view->hintCell(), hint);
    // A hint clears the mark; an empty cell takes no tap.
    tapHint(*view);
    EXPECT_FALSE(view->blockedCell());
    // (1,1) is empty, so the counts stay at 2 mistakes, from (0,0) and (2,2), and 3 arrows: (0,0),
    // (2,2) and (4,2).
    tapCell(*view, {1, 1});
    EXPECT_EQ(view->engine().mistakes(), 2);
    EXPECT_EQ(view->engine().remainingCount(), 3);
}

TEST_F(ArrowPuzzleViewTest, ClearedArrowsAreRestoredAtNormalByTheNextView) {
    auto session = start();
    auto view = show(*session);
    // Stops with at least one arrow left, because a won game is not saved.
    for (int i = 0; i < 2 && view->engine().remainingCount() > 1; ++i) {
        const auto hint = view->engine().findHint();
        tapCell(*view, *hint);
    }
    const Grid played = view->engine().grid();
    const auto score = view->engine().score();
    runAutoSave(kGameId);
    // The view is dropped before its session so that nothing is left pointing at the session.
    view.reset();
    session.reset();

    auto next = start();
    auto restored = showRestored(*next, played);
    EXPECT_EQ(next->score(), score);
    EXPECT_EQ(restored->engine().score(), score);
}

TEST_F(ArrowPuzzleViewTest, ADailySessionDealsTheDaysBoardAndNeverSaves) {
    storeSave(GameDifficulty::normal, gridWith(GameDifficulty::normal, {{{0, 0}, U}}), 50);
    const std::string storedText = *rawSave(kGameId);
    // The daily board comes from the daily seed and ignores the stored save; the save's text must
    // still be the same after a tap and an auto-save.
    auto session = start(Daily{"2026-12-16", 31337});
    auto view = show(*session);
    settleStorage(kGameId);
    EXPECT_EQ(view->engine().grid(), ArrowPuzzleEngine(GameDifficulty::normal, ArrowPuzzleSetup{31337}).grid());
    const auto hint = view->engine().findHint();
    tapCell(*view, *hint);
    runAutoSave(kGameId);
    EXPECT_EQ(rawSave(kGameId), storedText);
}

TEST_F(ArrowPuzzleViewTest, ABrokenSavedGameGivesAFreshGameAndStays) {
    // 25 cells, the size of a normal board, with one arrow.
    std::string grid = "[0";
    for (int i = 1; i < 25; ++i) grid += ",null";
    grid += "]";
    const std::string cases[] = {
        "not json",
        "[0,1,2]",
        R"({"difficulty":"hard","grid":)" + grid + "}",
        R"({"grid":)" + grid + "}",
        R"({"difficulty":"normal","score":4})",
        R"({"difficulty":"normal","grid":[4,null]})",
        R"({"difficulty":"normal","grid":["up",null]})",
        R"({"difficulty":"normal","grid":)" + grid + R"(,"score":"4"})",
        R"({"difficulty":"normal","grid":)" + grid + R"(,"mistakes":18446744073709551616})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        storeRawSave(kGameId, text);
        auto session = start();
        auto view = show(*session);
        // The fresh board is captured before storage settles. It must not be replaced later, and
        // the broken text must stay in storage as it was.
        const Grid fresh = view->engine().grid();
        settleStorage(kGameId);
        EXPECT_EQ(view->engine().grid(), fresh);
        EXPECT_EQ(view->engine().score(), 0);
        EXPECT_EQ(session->score(), 0);
        EXPECT_EQ(rawSave(kGameId), text);
    }
}

TEST_F(ArrowPuzzleViewTest, AHandEditedGameAtItsLimitLoadsAndTakesNoTap) {
    auto session = start(std::nullopt, GameDifficulty::expert);
    const Grid grid = gridWith(GameDifficulty::expert, {{{0, 0}, U}});
    // Score 100 and mistakes 3 is already at expert's limit.
    storeSave(GameDifficulty::expert, grid, 100, 3);
    auto view = showRestored(*session, grid);
    EXPECT_EQ(session->score(), 100);
    tapCell(*view, {0, 0});
    EXPECT_TRUE(view->engine().cellAt(0, 0));
    // The tap changes nothing and adds no new mistake, so the session status stays playing even
    // though the engine is at its limit.
    EXPECT_EQ(session->status(), GameSessionStatus::playing);
    // The hint still works at any status; a restart deals afresh.
    tapHint(*view);
    EXPECT_EQ(view->hintCell(), Cell(0, 0));
    session->restart();
    EXPECT_EQ(view->engine().mistakes(), 0);
    EXPECT_FALSE(view->hintCell());
    // The restart deals a new board with at least one arrow and a zero mistake count.
    EXPECT_GE(view->engine().remainingCount(), 1);
}

TEST_F(ArrowPuzzleViewTest, TapsWaitWhilePausedButTheHintWorks) {
    const Grid grid = gridWith(GameDifficulty::normal, {{{0, 0}, U}, {{3, 3}, D}});
    storeSave(GameDifficulty::normal, grid);
    auto session = start();
    auto view = showRestored(*session, grid);
    // While paused, a cell tap is ignored but the hint button still shows its frame.
    session->pause();
    tapCell(*view, {0, 0});
    EXPECT_EQ(view->engine().remainingCount(), 2);
    tapHint(*view);
    EXPECT_EQ(view->hintCell(), Cell(0, 0));
    session->resume();
    tapCell(*view, {0, 0});
    EXPECT_EQ(view->engine().remainingCount(), 1);
}

TEST_F(ArrowPuzzleViewTest, TheModuleDescribesTheGame) {
    const ArrowPuzzleModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "arrow_puzzle");
    EXPECT_EQ(metadata.titleKey, "gameArrowPuzzleTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameArrowPuzzleDesc");
    EXPECT_EQ(metadata.category, GameCategory::casual);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"arrow", "puzzle", "logic", "tap", "clear"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameArrowPuzzleRule1", "gameArrowPuzzleRule2", "gameArrowPuzzleRule3"}));
    auto session = start();
    QWidget parent;
    // buildGame must return an ArrowPuzzleView, and buildIcon a widget of the asked-for square
    // size.
    EXPECT_NE(qobject_cast<ArrowPuzzleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST_F(ArrowPuzzleViewTest, TheBoardIsASquareOfAtMost420AboveTheHint) {
    auto session = start();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto view = show(*session, size);
        const QRect board = view->board()->geometry();
        const QRect button = view->hintButton()->geometry();
        // The width is capped at 420 and shrinks to the window on a narrow screen; the height is 5
        // px more than the width.
        EXPECT_EQ(board.width(), std::min(420, size.width()));
        EXPECT_EQ(board.height(), board.width() + 5);
        EXPECT_EQ(button.bottom(), size.height() - 1);
        // QRect::bottom is the last row inside the rectangle, hence the +1 before the required 12
        // px gap above the button.
        EXPECT_LE(board.bottom() + 1 + 12, button.top());
        EXPECT_NEAR(board.center().x(), button.center().x(), 1);
    }
}

}  // namespace
}  // namespace tolvaren
