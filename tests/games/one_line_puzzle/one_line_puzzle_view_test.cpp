/*
 * Drives the one-line puzzle view through a real game session and checks what a player would see.
 * The fixture's start and show build a session at a chosen difficulty and a visible view over it,
 * and tapDot clicks a dot at the centre the board reports. After each action the tests read the
 * engine's path, the progress pill, the Undo pill, the session's status and score, the played
 * sound effects and the stored match rows. A final pair of tests checks the column layout at three
 * window sizes and the module's metadata and factories.
 */
#include "core/session/game_session_controller.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/one_line_puzzle/one_line_puzzle_module.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_board.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_view.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

// One id serves both to start the session and to look up its stored match rows.
const std::string kGameId = "one_line_puzzle";

QString progress(int used, int total) {
    return QStringLiteral("\u270F\uFE0F %1 / %2").arg(used).arg(total);
}

class OneLinePuzzleViewTest : public PuzzleSessionFixture {
protected:
    // setDifficulty is called only on a real change, because changing the difficulty restarts the
    // figure (see the restart test below).
    std::unique_ptr<GameSessionController> start(GameDifficulty difficulty = GameDifficulty::easy) {
        auto session = startSession(QString::fromStdString(kGameId));
        if (difficulty != session->difficulty()) {
            session->setDifficulty(difficulty);
        }
        return session;
    }

    // The caller owns the returned view; it is shown at once so its layout and geometry are
    // settled before taps are sent.
    std::unique_ptr<OneLinePuzzleView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<OneLinePuzzleView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // The board's dot centre is a floating point that toPoint rounds, so the click lands on the
    // pixel nearest the dot.
    static void tapDot(OneLinePuzzleView& view, int id) {
        QTest::mouseClick(view.board(), Qt::LeftButton, Qt::NoModifier, view.board()->dotCenter(id).toPoint());
    }
};

// Nine taps make a start dot plus eight lines, the easy figure's total. The path grows by exactly
// one per tap, so each tap is accepted, and the session stays in play until the last one.
TEST_F(OneLinePuzzleViewTest, EasyTracedFromDotThreeScores1100) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->progressPill()->text(), progress(0, 8));
    const int taps[] = {3, 4, 2, 1, 0, 2, 3, 1, 4};
    for (std::size_t i = 0; i < std::size(taps); ++i) {
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        tapDot(*view, taps[i]);
        ASSERT_EQ(view->engine().path().size(), i + 1);
    }
    EXPECT_EQ(view->progressPill()->text(), progress(8, 8));
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1100);
    // The match row may be written after the win is reported, so the test waits for it before
    // reading.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "easy");
    EXPECT_EQ(rows[0].score, 1100);
    EXPECT_EQ(rows[0].result, "won");

    // Over: taps do nothing; Undo steps back without reporting.
    tapDot(*view, 1);
    // The tap after the win is ignored, so the path still holds nine dots.
    EXPECT_EQ(view->engine().path().size(), 9u);
    QTest::mouseClick(view->undoButton(), Qt::LeftButton);
    // The pill counts lines, not dots: eight dots left after Undo make seven lines, shown as 7 /
    // 8. The score stays at 1100.
    EXPECT_EQ(view->engine().path().size(), 8u);
    EXPECT_EQ(view->progressPill()->text(), progress(7, 8));
    EXPECT_EQ(session->score(), 1100);
}

// Each row gives one tap and the sounds, path and score that must follow it. The score tracks the
// lines in the current path at 100 each, so stepping back to the previous dot drops it from 200 to
// 100.
TEST_F(OneLinePuzzleViewTest, TapsPlayTheirSoundsAndReportTheScore) {
    auto session = start();
    auto view = show(*session);
    const struct {
        const char* what;
        int dot;
        std::vector<std::string> effects;
        std::vector<int> path;
        qint64 score;
    } steps[] = {
        {"the start scores nothing", 0, {"tap"}, {0}, 0},
        {"the current dot is refused", 0, {"error"}, {0}, 0},
        {"a dot without a line is refused", 3, {"error"}, {0}, 0},
        {"a line", 1, {"tap", "merge"}, {0, 1}, 100},
        {"another line", 3, {"tap", "merge"}, {0, 1, 3}, 200},
        {"the previous dot steps back", 1, {"tap"}, {0, 1}, 100},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // laterForSounds runs before the list is cleared, so each step compares only the effects
        // of its own tap.
        laterForSounds();
        sounds->effects.clear();
        tapDot(*view, step.dot);
        EXPECT_EQ(sounds->effects, step.effects);
        EXPECT_EQ(view->engine().path(), step.path);
        EXPECT_EQ(session->score(), step.score);
    }
    // The current dot grows to 32 across, the others stay at 24.
    ASSERT_TRUE(waitUntil([&] { return view->board()->dotDiameter(1) == OneLinePuzzleBoard::kCurrentDot; }));
    ASSERT_TRUE(waitUntil([&] { return view->board()->dotDiameter(3) == OneLinePuzzleBoard::kDot; }));
    EXPECT_EQ(view->board()->dotDiameter(0), OneLinePuzzleBoard::kDot);
}

// Hard has fifteen lines. While paused, taps are ignored but Undo still works. Undo plays no sound
// and does not lower the reported score, unlike the step-back tap in the test above.
TEST_F(OneLinePuzzleViewTest, UndoIsSilentUnreportedWorksWhilePausedAndClearsTheStart) {
    auto session = start(GameDifficulty::hard);
    auto view = show(*session);
    EXPECT_EQ(view->progressPill()->text(), progress(0, 15));
    UndoPill* undo = view->undoButton();
    EXPECT_FALSE(undo->isAvailable());
    // A greyed Undo pill is drawn at 0.45 opacity while nothing can be undone.
    EXPECT_DOUBLE_EQ(undo->shownOpacity(), 0.45);
    tapDot(*view, 0);
    EXPECT_TRUE(undo->isAvailable());
    tapDot(*view, 1);
    EXPECT_EQ(session->score(), 100);

    session->pause();
    tapDot(*view, 2);  // paused: nothing
    EXPECT_EQ(view->engine().path(), (std::vector<int>{0, 1}));
    laterForSounds();
    sounds->effects.clear();
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(view->engine().path(), (std::vector<int>{0}));
    EXPECT_EQ(view->progressPill()->text(), progress(0, 15));
    // With only the start dot left, Undo empties the path and the pill turns unavailable again.
    QTest::mouseClick(undo, Qt::LeftButton);  // only the start: cleared
    EXPECT_TRUE(view->engine().path().empty());
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_EQ(session->score(), 100);  // not reported
    EXPECT_FALSE(undo->isAvailable());
    session->resume();
    // Once the path is empty, the first tap may start at any dot.
    tapDot(*view, 4);  // a new start anywhere
    EXPECT_EQ(view->engine().path(), (std::vector<int>{4}));
}

// Changing the difficulty mid-game makes the view rebuild from the expert figure: the path is
// cleared, the total becomes 14 and Undo is unavailable. A tap on dot 6 then being accepted shows
// the board holds the new figure's dots.
TEST_F(OneLinePuzzleViewTest, ANewRestartNonceBringsTheFigureOfTheNewDifficulty) {
    auto session = start();
    auto view = show(*session);
    tapDot(*view, 3);
    tapDot(*view, 4);
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view->engine().difficulty(), GameDifficulty::expert);
    EXPECT_TRUE(view->engine().path().empty());
    EXPECT_EQ(view->progressPill()->text(), progress(0, 14));
    EXPECT_FALSE(view->undoButton()->isAvailable());
    tapDot(*view, 6);  // the board shows the new figure's dots
    EXPECT_EQ(view->engine().path(), (std::vector<int>{6}));
}

TEST_F(OneLinePuzzleViewTest, PillBoardAndUndoStackInAColumn) {
    auto session = start();
    // One session is reused, with a new view built at each size, including a small 320x400 window.
    for (QSize size : {QSize(1280, 800), QSize(390, 844), QSize(320, 400)}) {
        SCOPED_TRACE(size.width());
        auto view = show(*session, size);
        const QRect pill = view->progressPill()->geometry();
        const QRect board = view->board()->geometry();
        const QRect undo = view->undoButton()->geometry();
        EXPECT_EQ(pill.top(), 0);
        EXPECT_NEAR(pill.center().x(), size.width() / 2, 1);
        // QRect::bottom is inclusive, hence the +1 before the gap is added.
        EXPECT_GE(board.top(), pill.bottom() + 1 + OneLinePuzzleView::kPillGap);
        EXPECT_LE(board.width(), OneLinePuzzleView::kMaxBoardWidth);
        EXPECT_LE(board.height(), OneLinePuzzleView::kMaxBoardHeight);
        EXPECT_EQ(board.height(), board.width() + 5);  // a square board above its shadow strip
        EXPECT_NEAR(board.center().x(), size.width() / 2, 1);
        EXPECT_GE(undo.top(), board.bottom() + 1 + OneLinePuzzleView::kUndoGap);
        // The Undo pill sits flush with the window's bottom edge.
        EXPECT_EQ(undo.bottom() + 1, size.height());
        const QRectF area = view->board()->drawingRect();
        // Whatever the board widget's size, the area the figure is drawn in stays square.
        EXPECT_DOUBLE_EQ(area.width(), area.height());
    }
}

TEST_F(OneLinePuzzleViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const OneLinePuzzleModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "one_line_puzzle");
    EXPECT_EQ(metadata.titleKey, "gameOneLineTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameOneLineDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_FALSE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"one line", "euler", "stroke", "graph", "puzzle"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameOneLineRule1", "gameOneLineRule2", "gameOneLineRule3"}));

    auto session = start();
    QWidget parent;
    // buildGame must return the game's own view, checked by qobject_cast; the icon is built at the
    // size asked for.
    EXPECT_NE(qobject_cast<OneLinePuzzleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
