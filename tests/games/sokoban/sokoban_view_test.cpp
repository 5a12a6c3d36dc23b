/*
 * Drives a SokobanView through key presses, mouse drags used as swipes, clicks on the direction
 * pad's keys and clicks on the undo pill. It then checks the session the view reports to: status,
 * score, the sounds played and the stored match, as well as the view's layout and the module's
 * metadata. start creates a session for the sokoban id and changes its difficulty only when
 * needed, and show builds a view on that session. The helpers send Qt events straight to the view,
 * so their effects can be checked at once. The stored match is the exception: expectOneWonMatch
 * waits for it. The winning move lists and their scores are the same ones the engine test checks.
 */
#include "core/session/game_session_controller.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/sokoban/sokoban_module.h"
#include "games/sokoban/ui/sokoban_board.h"
#include "games/sokoban/ui/sokoban_view.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/dpad_key3d.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using enum GameDirection;

const std::string kGameId = "sokoban";

class SokobanViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(GameDifficulty difficulty = GameDifficulty::easy) {
        auto session = startSession(QString::fromStdString(kGameId));
        // setDifficulty is called only when the difficulty differs from the session's current one.
        if (difficulty != session->difficulty()) {
            session->setDifficulty(difficulty);
        }
        return session;
    }

    // The tests declare the session before the view, so the view is destroyed first.
    std::unique_ptr<SokobanView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<SokobanView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // Sends a press and then a release; autoRepeat marks both as a held key repeating.
    static void key(QWidget* view, Qt::Key code, bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(view, &release);
    }

    // A drag with the left button through the given points, `stepMs` apart.
    static void drag(QWidget* view, std::initializer_list<QPointF> points, qint64 stepMs = 16) {
        // The clock is static and jumps 10000 ms for each drag, so the timestamps of one drag are
        // later than, and far from, those of every earlier drag.
        static quint64 clock = 100000;
        clock += 10000;
        std::size_t i = 0;
        for (const QPointF& point : points) {
            const bool first = i == 0;
            const bool last = i + 1 == points.size();
            // The first point is the press, the last is the release and any points between are
            // moves; with two points there are no moves.
            const QEvent::Type type =
                first ? QEvent::MouseButtonPress : (last ? QEvent::MouseButtonRelease : QEvent::MouseMove);
            QMouseEvent event(type, point, view->mapToGlobal(point),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              last ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
            event.setTimestamp(clock + i * static_cast<quint64>(stepMs));
            QApplication::sendEvent(view, &event);
            ++i;
        }
    }

    // A quick swipe of 120 px in the direction, starting on empty space.
    static void swipe(QWidget* view, GameDirection direction) {
        const QPointF from(100, 100);
        QPointF step;
        switch (direction) {
            case up:
                step = {0, -40};
                break;
            case down:
                step = {0, 40};
                break;
            case left:
                step = {-40, 0};
                break;
            case right:
                step = {40, 0};
                break;
        }
        // Three steps of 40 px, 16 ms apart: 120 px in 48 ms, which is far above the 120 px/s
        // floor used in the slow-swipe test.
        drag(view, {from, from + step, from + 2 * step, from + 3 * step});
    }

    static void padTap(SokobanView& view, GameDirection direction) {
        CartoonDPad3D* pad = view.pad();
        DPadKey3D* keyWidget = direction == up     ? pad->upKey()
                               : direction == down ? pad->downKey()
                               : direction == left ? pad->leftKey()
                                                   : pad->rightKey();
        // Clicks at the centre of the chosen key of the pad.
        QTest::mouseClick(keyWidget, Qt::LeftButton);
    }

    void expectOneWonMatch(const char* difficulty, std::int64_t score) {
        // The match is stored after the win is known, so the test waits for it before requiring
        // exactly one.
        ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
        const auto rows = matches(kGameId);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].difficulty, difficulty);
        EXPECT_EQ(rows[0].score, score);
        EXPECT_EQ(rows[0].result, "won");
    }
};

TEST_F(SokobanViewTest, EasyWonByKeysIsRecordedWith870) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->engine().difficulty(), GameDifficulty::easy);
    for (Qt::Key code : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
        key(view.get(), code);
        ASSERT_EQ(session->status(), GameSessionStatus::playing);
    }
    // After five of the six moves one box is on its goal: 200 points and still playing.
    EXPECT_EQ(session->score(), 200);
    key(view.get(), Qt::Key_Left);
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    // The sixth move wins: 2 × 200 + 470.
    EXPECT_EQ(session->score(), 870);
    expectOneWonMatch("easy", 870);

    // The game is over: keys move nothing.
    const SokobanCell player = view->engine().player();
    key(view.get(), Qt::Key_Right);
    EXPECT_EQ(view->engine().player(), player);
}

TEST_F(SokobanViewTest, HardWonBySwipesAndWasdMatchTheArrows) {
    auto session = start(GameDifficulty::hard);
    auto view = show(*session);
    // Up, down, down, up, left, right, right: swipes and WASD keys in turn.
    swipe(view.get(), up);
    key(view.get(), Qt::Key_S);
    swipe(view.get(), down);
    key(view.get(), Qt::Key_W);
    swipe(view.get(), left);
    key(view.get(), Qt::Key_D);
    EXPECT_EQ(session->status(), GameSessionStatus::playing);
    swipe(view.get(), right);
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    expectOneWonMatch("hard", 1265);
}

TEST_F(SokobanViewTest, EasyWonByTheDirectionPad) {
    auto session = start();
    auto view = show(*session);
    for (GameDirection direction : {up, right, right, down, left, left}) {
        padTap(*view, direction);
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    expectOneWonMatch("easy", 870);
}

TEST_F(SokobanViewTest, SlowSwipesAndHeldKeysDoNothingMore) {
    auto session = start();
    auto view = show(*session);
    // Slower than 120 px/s.
    drag(view.get(), {{100, 100}, {110, 100}, {120, 100}, {130, 100}}, 200);
    EXPECT_EQ(view->engine().moves(), 0);
    key(view.get(), Qt::Key_Down);
    for (int i = 0; i < 4; ++i) {
        // Auto-repeated presses are ignored, so only the Down press counts.
        key(view.get(), Qt::Key_Left, /*autoRepeat=*/true);
    }
    EXPECT_EQ(view->engine().moves(), 1);
    // Space is not a direction key, so it moves nothing.
    key(view.get(), Qt::Key_Space);
    EXPECT_EQ(view->engine().moves(), 1);
}

TEST_F(SokobanViewTest, SoundsFollowTheMoves) {
    auto session = start();
    auto view = show(*session);
    const struct {
        Qt::Key key;
        std::vector<std::string> effects;
        qint64 score;
    } steps[] = {
        {Qt::Key_Down, {"tap"}, 0},            // a plain step
        {Qt::Key_Down, {"error"}, 0},          // into the wall
        {Qt::Key_Up, {"tap"}, 0},              // back
        {Qt::Key_Up, {"tap", "merge"}, 200},   // a box onto its goal: the session chimes
        {Qt::Key_Right, {"tap"}, 200},
        {Qt::Key_Up, {"tap"}, 200},
        {Qt::Key_Left, {"tap"}, 0},            // the box off its goal: no chime
    };
    // Each step's effects are cleared before the key, so only the effects of that one key are
    // compared.
    for (const auto& step : steps) {
        laterForSounds();
        sounds->effects.clear();
        key(view.get(), step.key);
        EXPECT_EQ(sounds->effects, step.effects) << step.key;
        EXPECT_EQ(session->score(), step.score);
    }
}

TEST_F(SokobanViewTest, UndoIsSilentUnreportedAndWorksWhilePausedAndAfterTheWin) {
    auto session = start();
    auto view = show(*session);
    UndoPill* undo = view->undoButton();
    EXPECT_FALSE(undo->isAvailable());
    // The pill is drawn at 0.45 opacity while there is nothing to undo and at 1.0 once there is.
    EXPECT_DOUBLE_EQ(undo->shownOpacity(), 0.45);
    QTest::mouseClick(undo, Qt::LeftButton);  // nothing to undo: ignored
    EXPECT_EQ(view->engine().moves(), 0);

    key(view.get(), Qt::Key_Up);
    EXPECT_TRUE(undo->isAvailable());
    EXPECT_DOUBLE_EQ(undo->shownOpacity(), 1.0);

    // Paused: keys, swipes and the pad do nothing, Undo still steps back.
    session->pause();
    // While paused, the key, the swipe and the pad tap all leave the single move in place.
    key(view.get(), Qt::Key_Right);
    swipe(view.get(), right);
    padTap(*view, right);
    EXPECT_EQ(view->engine().moves(), 1);
    laterForSounds();
    sounds->effects.clear();
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_EQ(view->engine().boxes(), SokobanEngine(GameDifficulty::easy).boxes());
    // Undo does not send its score to the session, so the session still shows 200 although no box
    // is on a goal.
    EXPECT_EQ(session->score(), 200);  // not reported
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_FALSE(undo->isAvailable());
    session->resume();

    for (Qt::Key code : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left}) {
        key(view.get(), code);
    }
    ASSERT_EQ(session->status(), GameSessionStatus::won);
    // After the win, undo takes back one of the six moves in the engine; the session stays won at
    // 870 and still has one match.
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_FALSE(view->engine().isWon());
    EXPECT_EQ(view->engine().moves(), 5);
    EXPECT_EQ(session->score(), 870);
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    expectOneWonMatch("easy", 870);
}

TEST_F(SokobanViewTest, ANewRestartNonceStartsTheLevelOfTheNewDifficulty) {
    auto session = start();
    auto view = show(*session);
    key(view.get(), Qt::Key_Up);
    session->restart();
    // Restart clears the moves and the undo history.
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_FALSE(view->undoButton()->isAvailable());
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view->engine().difficulty(), GameDifficulty::expert);
    // Changing the difficulty rebuilds the engine on the expert level, which is 9 columns wide.
    EXPECT_EQ(view->engine().cols(), 9);
    session->setLevel(7);  // the level number changes nothing of the map
    EXPECT_EQ(view->engine().boxes(), SokobanEngine(GameDifficulty::expert).boxes());
}

TEST_F(SokobanViewTest, TheViewKeepsTheKeysAndLaysOutBoardAndControls) {
    auto session = start(GameDifficulty::normal);
    for (QSize size : {QSize(1280, 800), QSize(390, 844), QSize(320, 480)}) {
        SCOPED_TRACE(size.width());
        auto view = show(*session, size);
        // The view takes keyboard focus, while the pill and the pad keys never do, so arrow keys
        // keep reaching the view.
        EXPECT_EQ(view->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(view->undoButton()->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(view->pad()->upKey()->focusPolicy(), Qt::NoFocus);
        const QRect board = view->board()->geometry();
        EXPECT_LE(board.width(), SokobanView::kMaxBoardWidth);
        EXPECT_LE(board.height(), SokobanView::kMaxBoardHeight);
        EXPECT_GT(board.width(), 150);
        // The board is centred across the width to within 1 px.
        EXPECT_NEAR(board.center().x(), size.width() / 2, 1);
        const QRect pad = view->pad()->geometry();
        const QRect undo = view->undoButton()->geometry();
        // The pad and the pill both start at least kControlsGap below the board and end inside the
        // view.
        EXPECT_GE(pad.top(), board.bottom() + SokobanView::kControlsGap);
        EXPECT_GE(undo.top(), board.bottom() + SokobanView::kControlsGap);
        EXPECT_LE(pad.bottom(), size.height());
        EXPECT_LE(undo.bottom(), size.height());
        EXPECT_FALSE(pad.intersects(undo));
        // Square cells, 3 apart, inside the board.
        const QRectF first = view->board()->cellRect(0, 0);
        const QRectF next = view->board()->cellRect(1, 1);
        EXPECT_EQ(first.width(), first.height());
        // QRectF::right is left plus width, so this is the exact gap of 3 between neighbouring
        // cells.
        EXPECT_DOUBLE_EQ(next.left() - first.right(), 3.0);
        // Cell (6, 7) of the normal level must lie inside the board's rectangle.
        EXPECT_TRUE(QRectF(view->board()->rect()).contains(view->board()->cellRect(6, 7)));
    }
}

// The pad moves the worker on a board that is not mirrored: right to left it
// keeps its place at the left of the row, where it stands left to right.
TEST_F(SokobanViewTest, RightToLeftThePadKeepsTheBoardsSide) {
    auto session = start();
    auto view = show(*session);
    const QRect pad = view->pad()->geometry();
    EXPECT_LT(pad.right(), view->undoButton()->geometry().left());
    // Only the view's direction changes; the pad must keep its geometry and stay left of the pill.
    view->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(view->pad()->geometry(), pad);
    EXPECT_LT(view->pad()->geometry().right(), view->undoButton()->geometry().left());
    // The board stays centred at 640, half of the 1280 px width.
    EXPECT_NEAR(view->board()->geometry().center().x(), 640, 1);
}

TEST_F(SokobanViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const SokobanModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "sokoban");
    EXPECT_EQ(metadata.titleKey, "gameSokobanTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameSokobanDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    // Sokoban does not take part in daily play, cannot be resumed and is not featured.
    EXPECT_FALSE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"sokoban", "boxes", "warehouse", "logic", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameSokobanRule1", "gameSokobanRule2", "gameSokobanRule3"}));

    auto session = start();
    QWidget parent;
    // buildGame must return a SokobanView for the session, and buildIcon an icon of the size asked
    // for.
    EXPECT_NE(qobject_cast<SokobanView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
