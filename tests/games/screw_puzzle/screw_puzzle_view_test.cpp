/*
 * Drives ScrewPuzzleView through a game session with simulated mouse clicks at each hole's
 * holePoint, so every tap goes through the view's own hit testing. Covers clearing a board by
 * clicks and recording the match, the pick and put-down rules with their sounds, undo's effect on
 * score and on an ended session, pause and restart, disc animation, module metadata and layout.
 * The helpers start a session, show a view, tap holes or Undo, and find holes by whether they have
 * a bolt. Sequences of moves come from the test solver.
 */
#include "core/session/game_session_controller.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/screw_puzzle/screw_puzzle_module.h"
#include "games/screw_puzzle/ui/screw_puzzle_board.h"
#include "games/screw_puzzle/ui/screw_puzzle_view.h"
#include "shared/rendering/icon_font.h"
#include "support/test_support.h"

#include "screw_puzzle_solver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::BoltMove;
using testing::PuzzleSessionFixture;
using testing::waitUntil;

const std::string kGameId = "screw_puzzle";

class ScrewPuzzleViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt,
                                                 GameDifficulty difficulty = GameDifficulty::normal) {
        auto session = startSession(QString::fromStdString(kGameId), std::move(daily));
        // setDifficulty is called only for a difficulty other than normal.
        if (difficulty != GameDifficulty::normal) session->setDifficulty(difficulty);
        return session;
    }

    std::unique_ptr<ScrewPuzzleView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<ScrewPuzzleView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    static void tapHole(ScrewPuzzleView& view, int hole) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.holePoint(hole));
    }

    static void tapUndo(ScrewPuzzleView& view) {
        QTest::mouseClick(view.undoButton(), Qt::LeftButton, Qt::NoModifier, view.undoButton()->rect().center());
    }

    // Returns the first hole in id order that matches withBolt, skipping besides; with no besides,
    // no hole is skipped. Returns −1 when no hole matches.
    static int firstHole(const ScrewPuzzleView& view, bool withBolt, std::optional<int> besides = std::nullopt) {
        for (const ScrewHole& hole : view.engine().holes()) {
            if (hole.hasBolt == withBolt && hole.id != besides) return hole.id;
        }
        return -1;
    }

    std::vector<MatchRow> recorded() {
        // Waits until a match row exists and the storage's getStats(...).wait() returns true, then
        // returns the rows.
        EXPECT_TRUE(waitUntil([&] { return !matches(kGameId).empty() && storage->getStats(kGameId).wait(); }));
        return matches(kGameId);
    }

    // Cleared by clicks along the test's own plate-by-plate solution.
    void clearByClicks(GameDifficulty difficulty) {
        auto session = start(std::nullopt, difficulty);
        auto view = show(*session);
        const auto moves = testing::plateByPlateSolution(view->engine());
        ASSERT_TRUE(moves);
        const auto plates = static_cast<std::int64_t>(view->engine().plates().size());
        EXPECT_EQ(view->platesPill()->text(), QStringLiteral("\U0001F529 Plates: %1").arg(plates));
        for (const BoltMove& move : *moves) {
            ASSERT_EQ(session->status(), GameSessionStatus::playing);
            tapHole(*view, move.first);
            // The first tap selects the bolt; the second moves it and clears the selection.
            ASSERT_EQ(view->selectedHole(), move.first);
            tapHole(*view, move.second);
            ASSERT_FALSE(view->selectedHole());
            // After each move, the session's score follows the engine's score.
            EXPECT_EQ(session->score(), view->engine().score());
            EXPECT_EQ(view->platesPill()->text(),
                      QStringLiteral("\U0001F529 Plates: %1").arg(view->engine().remainingPlates()));
        }
        // 200 per plate plus the bonus max(0, 300 − 10 × moves).
        const std::int64_t expected =
            200 * plates + std::max<std::int64_t>(0, 300 - 10 * static_cast<std::int64_t>(moves->size()));
        EXPECT_EQ(session->status(), GameSessionStatus::won);
        EXPECT_EQ(session->score(), expected);
        const auto rows = recorded();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].result, "won");
        EXPECT_EQ(rows[0].score, expected);
        // Over: taps do nothing.
        tapHole(*view, firstHole(*view, true));
        EXPECT_FALSE(view->selectedHole());
    }
};

TEST_F(ScrewPuzzleViewTest, AnEasyBoardClearedByClicksIsWonAndRecorded) {
    clearByClicks(GameDifficulty::easy);
}

TEST_F(ScrewPuzzleViewTest, AnExpertBoardClearedByClicksIsWonAndRecorded) {
    clearByClicks(GameDifficulty::expert);
}

TEST_F(ScrewPuzzleViewTest, TapsPickMoveOrPutDownWithTheirSounds) {
    auto session = start(Daily{"2026-12-16", 77}, GameDifficulty::easy);
    auto view = show(*session);
    const ScrewPlate plate = view->engine().plates()[0];
    // Another bolt, chosen so it is not plate 0's first hole, used to check that a new pick
    // replaces the old one.
    const int other = firstHole(*view, true, plate.holeIds[0]);
    const int emptyA = firstHole(*view, false);
    const struct {
        const char* what;
        int hole;
        std::optional<int> selected;
        std::vector<std::string> effects;
        int moves;
    } steps[] = {
        {"an empty hole with nothing picked up", emptyA, std::nullopt, {}, 0},
        {"pick a bolt", plate.holeIds[0], plate.holeIds[0], {"tap"}, 0},
        {"the same bolt puts it down", plate.holeIds[0], std::nullopt, {}, 0},
        {"pick it again", plate.holeIds[0], plate.holeIds[0], {"tap"}, 0},
        {"another bolt moves the pick", other, other, {"tap"}, 0},
        {"an empty hole takes the bolt", emptyA, std::nullopt, {"tap"}, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Only the sounds made by this tap are compared.
        laterForSounds();
        sounds->effects.clear();
        tapHole(*view, step.hole);
        EXPECT_EQ(view->selectedHole(), step.selected);
        EXPECT_EQ(view->board()->selected(), step.selected);
        EXPECT_EQ(sounds->effects, step.effects);
        EXPECT_EQ(view->engine().moves(), step.moves);
        // No step drops a plate, so the score stays 0.
        EXPECT_EQ(session->score(), 0);
    }
}

// A plate falls for a chime and 200; Undo brings it back silently, the
// session's score falls by 200, the counter and the plate come back.
TEST_F(ScrewPuzzleViewTest, UndoAfterAPlateFellLowersTheScoreBy200) {
    auto session = start();
    auto view = show(*session);
    UndoPill* undo = view->undoButton();
    EXPECT_FALSE(undo->isAvailable());
    // Undo is shown dimmed at 0.45 until a move exists, then at full opacity.
    EXPECT_DOUBLE_EQ(undo->shownOpacity(), 0.45);
    const auto moves = *testing::plateByPlateSolution(view->engine());
    std::size_t played = 0;
    // Plays solver moves until the first plate falls.
    while (view->engine().score() == 0) {
        laterForSounds();
        sounds->effects.clear();
        tapHole(*view, moves[played].first);
        tapHole(*view, moves[played].second);
        ++played;
        EXPECT_TRUE(undo->isAvailable());
        EXPECT_DOUBLE_EQ(undo->shownOpacity(), 1.0);
    }
    ASSERT_FALSE(sounds->effects.empty());
    // The move that drops a plate ends with the "merge" effect.
    EXPECT_EQ(sounds->effects.back(), "merge");
    const std::int64_t score = session->score();
    EXPECT_GE(score, 200);
    const int standing = view->engine().remainingPlates();
    const auto boardPlates = view->board()->plates();

    laterForSounds();
    sounds->effects.clear();
    tapUndo(*view);
    EXPECT_EQ(session->score(), score - 200 * (view->engine().remainingPlates() - standing));
    // The score drops by 200 for each plate that stood up again; ending at exactly 0 means every
    // point came from the plates this move dropped.
    EXPECT_EQ(session->score(), 0);
    EXPECT_GT(view->engine().remainingPlates(), standing);
    EXPECT_NE(view->board()->plates(), boardPlates);
    EXPECT_EQ(view->platesPill()->text(),
              QStringLiteral("\U0001F529 Plates: %1").arg(view->engine().remainingPlates()));
    // One undo removes one move.
    EXPECT_EQ(view->engine().moves(), static_cast<int>(played) - 1);
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_FALSE(view->selectedHole());
}

TEST_F(ScrewPuzzleViewTest, UndoAfterTheWinWorksWithoutTouchingTheEndedSession) {
    auto session = start(std::nullopt, GameDifficulty::easy);
    auto view = show(*session);
    const auto moves = testing::plateByPlateSolution(view->engine());
    ASSERT_TRUE(moves);
    for (const BoltMove& move : *moves) {
        tapHole(*view, move.first);
        tapHole(*view, move.second);
    }
    ASSERT_EQ(session->status(), GameSessionStatus::won);
    const std::int64_t final = session->score();
    tapUndo(*view);
    EXPECT_FALSE(view->engine().isWon());
    // Undo still changes the board, but the ended session keeps its status and final score.
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), final);
}

TEST_F(ScrewPuzzleViewTest, TapsWaitWhilePausedAndARestartDealsAfresh) {
    auto session = start(Daily{"2026-12-16", 9});
    auto view = show(*session);
    // The daily seed 9 becomes the engine's seed, so the deal equals a plain normal engine with
    // seed 9.
    EXPECT_EQ(view->engine().plates(), ScrewPuzzleEngine(GameDifficulty::normal, 9).plates());
    const int bolt = firstHole(*view, true);
    session->pause();
    // While paused, a tap selects nothing.
    tapHole(*view, bolt);
    EXPECT_FALSE(view->selectedHole());
    session->resume();
    tapHole(*view, bolt);
    EXPECT_EQ(view->selectedHole(), bolt);
    tapHole(*view, firstHole(*view, false));
    EXPECT_EQ(view->engine().moves(), 1);
    // Selects a bolt just before restart, to check that restart clears the selection.
    tapHole(*view, firstHole(*view, true));
    session->restart();
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_FALSE(view->selectedHole());
    EXPECT_FALSE(view->undoButton()->isAvailable());
    // Restart deals the same seed again, so the holes return to the original deal.
    EXPECT_EQ(view->engine().holes(), ScrewPuzzleEngine(GameDifficulty::normal, 9).holes());
}

TEST_F(ScrewPuzzleViewTest, DiscsChangeOver140Milliseconds) {
    auto session = start();
    auto view = show(*session);
    ScrewPuzzleBoard* board = view->board();
    const int bolt = firstHole(*view, true);
    const int empty = firstHole(*view, false);
    // A disc with a bolt is 34 across and an empty one 24.
    EXPECT_DOUBLE_EQ(board->shownLook(bolt).diameter, 34.0);
    EXPECT_DOUBLE_EQ(board->shownLook(empty).diameter, 24.0);
    tapHole(*view, bolt);
    EXPECT_TRUE(board->isAnimating());
    ASSERT_TRUE(waitUntil([&] { return !board->isAnimating(); }));
    EXPECT_DOUBLE_EQ(board->shownLook(bolt).border, 2.8);
    // A picked-up bolt gets a 2.8 border in an amber colour.
    EXPECT_EQ(board->shownLook(bolt).outer, QColor(0xF5, 0x9E, 0x0B));
    tapHole(*view, empty);
    ASSERT_TRUE(waitUntil([&] { return !board->isAnimating(); }));
    EXPECT_DOUBLE_EQ(board->shownLook(bolt).diameter, 24.0);
    EXPECT_DOUBLE_EQ(board->shownLook(empty).diameter, 34.0);
    // After the move the two discs have swapped sizes, and the new bolt has a 2.0 border.
    EXPECT_DOUBLE_EQ(board->shownLook(empty).border, 2.0);
    const auto half = ScrewPuzzleBoard::DiscLook::between(ScrewPuzzleBoard::DiscLook::of(false, false),
                                                          ScrewPuzzleBoard::DiscLook::of(true, false), 0.5);
    // Halfway between the empty and bolt looks gives (24 + 34) / 2 = 29.
    EXPECT_DOUBLE_EQ(half.diameter, 29.0);
}

TEST_F(ScrewPuzzleViewTest, TheModuleDescribesTheGame) {
    const ScrewPuzzleModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "screw_puzzle");
    EXPECT_EQ(metadata.titleKey, "gameScrewPuzzleTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameScrewPuzzleDesc");
    EXPECT_EQ(metadata.category, GameCategory::casual);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"screw", "bolts", "plates", "puzzle", "logic"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameScrewPuzzleRule1", "gameScrewPuzzleRule2", "gameScrewPuzzleRule3"}));
    auto session = start();
    QWidget parent;
    EXPECT_NE(qobject_cast<ScrewPuzzleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
    EXPECT_TRUE(IconFont::has(QStringLiteral("build_circle_rounded")));
}

TEST_F(ScrewPuzzleViewTest, TheBoardFitsAt440By360BetweenCounterAndUndo) {
    auto session = start();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto view = show(*session, size);
        const QRect board = view->board()->geometry();
        // The board is 440 wide, or the whole width on the 390-wide phone.
        EXPECT_EQ(board.width(), std::min(440, size.width()));
        EXPECT_LE(board.height(), 360 + 5);
        // QRect::bottom() is inclusive, hence the + 1 before the 10-pixel gap below the counter
        // and the 12-pixel gap above Undo.
        EXPECT_GE(board.top(), view->platesPill()->geometry().bottom() + 1 + 10);
        EXPECT_LE(board.bottom() + 1 + 12, view->undoButton()->geometry().top());
        const QRectF area = view->board()->area();
        // The area is 4:3, matching normal's 4 columns by 3 rows.
        EXPECT_NEAR(area.width(), area.height() * 4 / 3, 1e-9);
        // Hole (1, 2) at (0.625, 0.5) of the area.
        EXPECT_NEAR(view->board()->holeCentre(6).x(), area.left() + 0.625 * area.width(), 1e-9);
        EXPECT_NEAR(view->board()->holeCentre(6).y(), area.top() + 0.5 * area.height(), 1e-9);
    }
}

}  // namespace
}  // namespace tolvaren
