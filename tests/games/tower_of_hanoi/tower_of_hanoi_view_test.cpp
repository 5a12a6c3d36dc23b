/*
 * Drives the tower of Hanoi view through a game session with mouse clicks on its board: one tap
 * selects a peg, a tap on another peg tries a move, and the session's status and score follow the
 * engine, with a win recorded once as a match row. The fixture's start sets up a session at a
 * difficulty and show builds a view of a given size on it; tapPeg and move click peg columns.
 * Further tests cover the sounds of each kind of tap, the lift of the selected disc, undo while
 * paused, rebuilding when the difficulty changes, layout at three sizes and right to left, and the
 * module's catalog data.
 */
#include "core/session/game_session_controller.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/tower_of_hanoi/tower_of_hanoi_module.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_board.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_view.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Pegs = std::array<std::vector<int>, 3>;

// Used both to start the session, as a QString, and to look up its match rows.
const std::string kGameId = "tower_of_hanoi";

class TowerOfHanoiViewTest : public PuzzleSessionFixture {
protected:
    // setDifficulty is called only when the session is not already at the wanted difficulty.
    std::unique_ptr<GameSessionController> start(GameDifficulty difficulty = GameDifficulty::easy) {
        auto session = startSession(QString::fromStdString(kGameId));
        if (difficulty != session->difficulty()) {
            session->setDifficulty(difficulty);
        }
        return session;
    }

    // The returned pointer owns the view; the view is given the session's address, so the caller
    // keeps the session alive alongside it.
    std::unique_ptr<TowerOfHanoiView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<TowerOfHanoiView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // A tap in the peg's column; `low` taps its empty space near the top.
    static void tapPeg(TowerOfHanoiView& view, int peg, bool low = true) {
        const QRectF column = view.board()->columnRect(peg);
        // low taps a third of the column height below its centre; otherwise the tap lands 8 pixels
        // in from the column's top-left corner.
        const QPointF point = low ? column.center() + QPointF(0, column.height() / 3) : column.topLeft() + QPointF(8, 8);
        QTest::mouseClick(view.board(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    }

    // One move is two clicks, select then target, so seven moves take fourteen clicks.
    static void move(TowerOfHanoiView& view, int from, int to) {
        tapPeg(view, from);
        tapPeg(view, to);
    }
};

// The seven moves are the fewest for three discs from the left peg to the right one, so the win
// scores the easy best of 900 and writes one "won" row.
TEST_F(TowerOfHanoiViewTest, EasySolvedInSevenMovesByFourteenClicksScores900) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->movesPill()->text(), "Moves: 0");
    EXPECT_EQ(view->optimalPill()->text(), QStringLiteral("\U0001F3AF Optimal: 7"));
    const std::pair<int, int> moves[] = {{0, 2}, {0, 1}, {2, 1}, {0, 2}, {1, 0}, {1, 2}, {0, 2}};
    int count = 0;
    for (const auto& [from, to] : moves) {
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
        move(*view, from, to);
        ++count;
        EXPECT_EQ(view->engine().moves(), count);
        EXPECT_FALSE(view->selectedPeg());
    }
    EXPECT_EQ(view->movesPill()->text(), "Moves: 7");
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 900);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "easy");
    EXPECT_EQ(rows[0].score, 900);
    EXPECT_EQ(rows[0].result, "won");

    // Over: taps do nothing, Undo still steps back without reporting.
    tapPeg(*view, 2);
    EXPECT_FALSE(view->selectedPeg());
    // Undo after the win brings the engine back to six moves and not won, but the session keeps
    // its score of 900.
    QTest::mouseClick(view->undoButton(), Qt::LeftButton);
    EXPECT_EQ(view->engine().moves(), 6);
    EXPECT_FALSE(view->engine().isWon());
    EXPECT_EQ(session->score(), 900);
}

// Each row taps one peg and checks selection, sounds, moves and score; a selection is cleared by a
// move, by a refused move and by tapping the selected peg again.
TEST_F(TowerOfHanoiViewTest, TapsSelectDeselectMoveOrRefuseWithTheirSounds) {
    auto session = start();
    auto view = show(*session);
    const struct {
        const char* what;
        int peg;
        bool low;
        std::optional<int> selected;
        std::vector<std::string> effects;
        int moves;
        qint64 score;
    } steps[] = {
        {"an empty peg without a selection", 1, true, std::nullopt, {}, 0, 0},
        {"select the left peg", 0, false, 0, {"tap"}, 0, 0},
        {"the same peg again deselects", 0, true, std::nullopt, {}, 0, 0},
        {"select again", 0, true, 0, {"tap"}, 0, 0},
        {"move onto the right peg", 2, true, std::nullopt, {"merge"}, 1, 100},
        {"select the left peg", 0, true, 0, {"tap"}, 1, 100},
        {"a larger disc onto a smaller one", 2, false, std::nullopt, {"error"}, 1, 100},
        {"select the right peg", 2, true, 2, {"tap"}, 1, 100},
        {"the disc off the right peg", 1, true, std::nullopt, {"merge"}, 2, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Effects are cleared before every tap, so each row lists only the sounds of its own tap.
        laterForSounds();
        sounds->effects.clear();
        tapPeg(*view, step.peg, step.low);
        EXPECT_EQ(view->selectedPeg(), step.selected);
        EXPECT_EQ(view->board()->selected(), step.selected);
        EXPECT_EQ(sounds->effects, step.effects);
        EXPECT_EQ(view->engine().moves(), step.moves);
        EXPECT_EQ(session->score(), step.score);
    }
}

TEST_F(TowerOfHanoiViewTest, TheSelectedPegLiftsItsTopDisc) {
    auto session = start();
    auto view = show(*session);
    TowerOfHanoiBoard* board = view->board();
    // Disc index 2 is the top of the three-disc stack, holding size 1.
    const QRectF resting = board->discRect(0, 2, 1);
    tapPeg(*view, 0);
    ASSERT_TRUE(waitUntil([&] { return board->liftOf(0) == TowerOfHanoiBoard::kLift; }));
    EXPECT_DOUBLE_EQ(board->discRect(0, 2, 1).top(), resting.top() - 14);
    // The disc below keeps its place: 24 + 5 = 29 below the resting top of disc 1.
    EXPECT_DOUBLE_EQ(board->discRect(0, 1, 2).top(), resting.top() + 24 + 5);  // the disc below stays
    // Widths: the largest 0.96 of the peg, the smallest 0.34 + 0.62 / n.
    const double peg = board->pegRect(0).width();
    EXPECT_NEAR(board->discRect(0, 0, 3).width(), 0.96 * peg, 1e-9);
    // With three discs the smallest is (0.34 + 0.62 / 3) ≈ 0.547 of the peg width.
    EXPECT_NEAR(resting.width(), (0.34 + 0.62 / 3) * peg, 1e-9);
    tapPeg(*view, 0);
    ASSERT_TRUE(waitUntil([&] { return board->liftOf(0) == 0.0; }));
    EXPECT_EQ(TowerOfHanoiBoard::discColor(1), QColor(0xEF, 0x44, 0x44));
    EXPECT_EQ(TowerOfHanoiBoard::discColor(6), QColor(0x8B, 0x5C, 0xF6));
    // Size 7 gets the same colour as size 1.
    EXPECT_EQ(TowerOfHanoiBoard::discColor(7), QColor(0xEF, 0x44, 0x44));
}

// On normal, 0 → 2 and 0 → 1 leave [4, 3] [2] [1] with score 100; undo then works while the
// session is paused, clears the selection, makes no sound and never changes the score.
TEST_F(TowerOfHanoiViewTest, UndoDeselectsSilentlyAndWorksWhilePaused) {
    auto session = start(GameDifficulty::normal);
    auto view = show(*session);
    EXPECT_EQ(view->optimalPill()->text(), QStringLiteral("\U0001F3AF Optimal: 15"));
    UndoPill* undo = view->undoButton();
    EXPECT_FALSE(undo->isAvailable());
    // While no undo is available the button is shown at 0.45 opacity.
    EXPECT_DOUBLE_EQ(undo->shownOpacity(), 0.45);
    move(*view, 0, 2);
    move(*view, 0, 1);
    EXPECT_EQ(session->score(), 100);
    EXPECT_TRUE(undo->isAvailable());
    tapPeg(*view, 1);
    ASSERT_EQ(view->selectedPeg(), 1);

    session->pause();
    tapPeg(*view, 0);  // paused: nothing
    EXPECT_EQ(view->selectedPeg(), 1);
    laterForSounds();
    sounds->effects.clear();
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_FALSE(view->selectedPeg());
    // The first undo returns disc 2 from the middle peg, leaving disc 1 alone on the right.
    EXPECT_EQ(view->engine().pegs(), (Pegs{{{4, 3, 2}, {}, {1}}}));
    EXPECT_EQ(view->movesPill()->text(), "Moves: 1");
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_EQ(session->score(), 100);  // not reported
    EXPECT_FALSE(undo->isAvailable());
    QTest::mouseClick(undo, Qt::LeftButton);  // nothing left: ignored
    EXPECT_EQ(view->engine().moves(), 0);
}

// Changing the difficulty rebuilds the engine from scratch with expert's six discs and no
// selection; changing the level leaves the disc count at six.
TEST_F(TowerOfHanoiViewTest, ANewRestartNonceRebuildsTheTowerAndClearsTheSelection) {
    auto session = start();
    auto view = show(*session);
    move(*view, 0, 1);
    tapPeg(*view, 0);
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view->engine().discCount(), 6);
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_FALSE(view->selectedPeg());
    EXPECT_EQ(view->optimalPill()->text(), QStringLiteral("\U0001F3AF Optimal: 63"));
    session->setLevel(12);
    EXPECT_EQ(view->engine().discCount(), 6);
}

// At each size a new view on the same expert session stacks the two pills at the top, the capped
// board centred below them, and the undo button under the board reaching the bottom edge.
TEST_F(TowerOfHanoiViewTest, PillsBoardAndUndoStackInAColumn) {
    auto session = start(GameDifficulty::expert);
    for (QSize size : {QSize(1280, 800), QSize(390, 844), QSize(320, 400)}) {
        SCOPED_TRACE(size.width());
        auto view = show(*session, size);
        const QRect moves = view->movesPill()->geometry();
        const QRect optimal = view->optimalPill()->geometry();
        const QRect board = view->board()->geometry();
        const QRect undo = view->undoButton()->geometry();
        EXPECT_EQ(moves.top(), 0);
        EXPECT_FALSE(moves.intersects(optimal));
        // QRect::bottom() is one less than top plus height, hence the + 1 before the gap.
        EXPECT_GE(board.top(), std::max(moves.bottom(), optimal.bottom()) + 1 + TowerOfHanoiView::kGap);
        EXPECT_LE(board.width(), TowerOfHanoiView::kMaxBoardWidth);
        EXPECT_LE(board.height(), TowerOfHanoiView::kMaxBoardHeight);
        EXPECT_NEAR(board.center().x(), size.width() / 2, 1);
        EXPECT_GE(undo.top(), board.bottom() + 1 + TowerOfHanoiView::kGap);
        EXPECT_EQ(undo.bottom() + 1, size.height());
        // The six discs stand inside their peg.
        const QRectF peg = view->board()->pegRect(0);
        // Disc index 5 holds size 1, the top of expert's six-disc stack.
        const QRectF topDisc = view->board()->discRect(0, 5, 1);
        EXPECT_GT(topDisc.top(), peg.top());
    }
}

// Right to left the moves pill sits to the right of the optimal pill, while peg 0 stays left of
// peg 2.
TEST_F(TowerOfHanoiViewTest, RightToLeftTheMovesPillComesFirstFromTheRightButThePegsKeepTheirSides) {
    auto session = start();
    auto view = show(*session);
    view->setLayoutDirection(Qt::RightToLeft);
    EXPECT_GT(view->movesPill()->geometry().left(), view->optimalPill()->geometry().right());
    // The tower starts on the left peg and is rebuilt on the right one in every language.
    EXPECT_LT(view->board()->columnRect(0).left(), view->board()->columnRect(2).left());
}

// Checks the catalog entry, then that buildGame makes a TowerOfHanoiView and buildIcon a widget of
// the asked 44×44 size.
TEST_F(TowerOfHanoiViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const TowerOfHanoiModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "tower_of_hanoi");
    EXPECT_EQ(metadata.titleKey, "gameHanoiTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameHanoiDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_FALSE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"hanoi", "tower", "disks", "logic", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameHanoiRule1", "gameHanoiRule2", "gameHanoiRule3"}));

    auto session = start();
    QWidget parent;
    EXPECT_NE(qobject_cast<TowerOfHanoiView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
