// The snake view in a session: keys, swipes over the board and over a key,
// the on-screen keys, the step period, the pause and the recorded end.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/snake/snake_module.h"
#include "games/snake/ui/snake_icon.h"
#include "games/snake/ui/snake_view.h"
#include "shared/widgets/dpad_key3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

// Fixture for the snake view: opens the view through the harness, then moves it on by calling
// timerInterval with the view's own period, so each call is one move of the snake.
class SnakeViewTest : public testing::GameViewHarness {
protected:
    // open returns the view as a base pointer, so it is cast to SnakeView; the size defaults to
    // kDesktop.
    SnakeView& openSnake(QSize size = kDesktop) { return *static_cast<SnakeView*>(open(module, size)); }
    // The head is the front of the body; after a restart the body reads {8,8},{8,7},{8,6}, head
    // first.
    SnakeCell head(const SnakeView& view) const { return view.engine().body().front(); }
    void steps(const SnakeView& view, int n) {
        for (int i = 0; i < n; ++i) {
            // Each interval is exactly one period, so n calls give n moves while the game is still
            // playing.
            timerInterval(view.period());
        }
    }
    // Steps until the game ends; how many it took.
    int stepsToTheEnd(const SnakeView& view) {
        int n = 0;
        // The cap of 40 ends the loop if the game never ends; the tests compare the returned
        // count, so a game that runs too long shows up as a wrong count.
        while (result() == GameSessionStatus::playing && n < 40) {
            timerInterval(view.period());
            ++n;
        }
        return n;
    }
    QPointF keyCentre(const SnakeView& view, GameDirection direction) const {
        DPadKey3D* key = view.key(direction);
        // Maps the point 4 px above the key's centre from the key into the view, which is where
        // tap and swipe expect their coordinates.
        return key->mapTo(this->view(), QPointF(key->width() / 2.0, key->height() / 2.0 - 4));
    }
    void expectRecordedLoss(const SnakeView& view) {
        EXPECT_EQ(result(), GameSessionStatus::lost);
        // Waits for the stored match, because the loss is known before the match shows up in
        // matches().
        ASSERT_TRUE(testing::waitUntil([&] { return matches("snake").size() == 1; }));
        EXPECT_EQ(matches("snake")[0].result, "lost");
        EXPECT_EQ(matches("snake")[0].score, view.engine().score());
    }

    SnakeModule module;
};

TEST_F(SnakeViewTest, KeysSteerAndTheTopWallEndsTheGame) {
    SnakeView& view = openSnake();
    // 145 ms is the normal-difficulty entry of the period table checked further down.
    EXPECT_EQ(view.period(), milliseconds(145));  // normal
    EXPECT_EQ(view.focusWidget(), &view);
    // The snake starts heading right with its head on {8,8}, so one step puts the head on {8,9}.
    steps(view, 1);
    EXPECT_EQ(head(view), (SnakeCell{8, 9}));
    // Left is opposite to the heading, right, so it is ignored; W then turns the snake up.
    key(Qt::Key_Left);  // opposite: ignored
    key(Qt::Key_W);
    steps(view, 1);
    EXPECT_EQ(head(view), (SnakeCell{7, 9}));
    // An auto-repeated key and a key with no binding must both leave the heading up.
    key(Qt::Key_Right, /*autoRepeat=*/true);  // repeats steer nothing
    key(Qt::Key_F1);                          // unknown key
    steps(view, 1);
    EXPECT_EQ(view.engine().direction(), GameDirection::up);
    // Traced: W and one step give row 7, the next step gives row 6, then rows 5 to 0 take six
    // steps and the seventh leaves the board.
    EXPECT_EQ(stepsToTheEnd(view), 7);  // rows 5..0, then out
    expectRecordedLoss(view);
    // The losing step leaves the head on row 0, and further ticks do not move it.
    steps(view, 3);  // the finished game stands still
    EXPECT_EQ(head(view).row, 0);
}

TEST_F(SnakeViewTest, SwipesOverTheBoardAndOverAKeySteer) {
    SnakeView& view = openSnake(kPhone);
    // The swipe is given in board cells, starting on cell {8,8}.
    swipeWorld(*view.board(), {8, 8}, GameDirection::down);
    steps(view, 1);
    EXPECT_EQ(view.engine().direction(), GameDirection::down);
    // A drag below the speed threshold gives nothing.
    drag(screenOf(*view.board(), {4, 4}), screenOf(*view.board(), {4.2, 4}), 8);
    // A 1 ms tick is shorter than any period, so the snake does not move before the pending
    // direction is read.
    timerInterval(milliseconds(1));
    EXPECT_FALSE(view.engine().nextDirection().has_value());
    // A flick to the right that starts on the up key steers right and presses nothing.
    steps(view, 1);
    // The heading is down, so right is not opposite and is queued as the next direction even
    // though the swipe starts on the up key.
    swipe(keyCentre(view, GameDirection::up), GameDirection::right);
    EXPECT_EQ(view.engine().nextDirection(), GameDirection::right);
    steps(view, 1);
    EXPECT_EQ(view.engine().direction(), GameDirection::right);
    // A flick down starting on the left key: down, not left.
    swipe(keyCentre(view, GameDirection::left), GameDirection::down);
    EXPECT_EQ(view.engine().nextDirection(), GameDirection::down);
}

TEST_F(SnakeViewTest, TheKeysSteerToTheLeftWall) {
    SnakeView& view = openSnake(kPhone);
    // Down is not opposite to the starting heading, right, so the first step moves the head from
    // {8,8} to {9,8}.
    tap(keyCentre(view, GameDirection::down));
    steps(view, 1);
    EXPECT_EQ(head(view), (SnakeCell{9, 8}));
    tap(keyCentre(view, GameDirection::left));
    steps(view, 1);
    EXPECT_EQ(head(view), (SnakeCell{9, 7}));
    tap(keyCentre(view, GameDirection::right));  // opposite: refused
    // Traced: from column 7 the head needs seven steps to cover columns 6 to 0, and the eighth
    // leaves the board.
    EXPECT_EQ(stepsToTheEnd(view), 8);          // columns 6..0, then out
    expectRecordedLoss(view);
}

TEST_F(SnakeViewTest, ApplesChimeAndScoreAndPausedTicksStandStill) {
    SnakeView& view = openSnake();
    // Greedy towards the apple; a three-cell snake cannot run into itself.
    int guard = 0;
    // The loop ends at the first apple; guard stops it after 60 moves, and the score check below
    // then fails.
    while (view.engine().score() == 0 && guard++ < 60) {
        const SnakeCell h = head(view);
        const SnakeCell apple = view.engine().apple();
        GameDirection want;
        if (h.col != apple.col) {
            want = h.col < apple.col ? GameDirection::right : GameDirection::left;
        } else {
            want = h.row < apple.row ? GameDirection::down : GameDirection::up;
        }
        // A turn straight back is refused, so the snake turns sideways instead; the next pass can
        // then aim at the apple again.
        if (SnakeEngine::isOpposite(view.engine().direction(), want)) {
            const bool horizontal = want == GameDirection::left || want == GameDirection::right;
            want = horizontal ? (h.row < 15 ? GameDirection::down : GameDirection::up)
                              : (h.col < 15 ? GameDirection::right : GameDirection::left);
        }
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        // The key table is indexed by the direction's value, so it relies on up, down, left and
        // right being 0 to 3 in that order.
        key(keys[static_cast<int>(want)]);
        steps(view, 1);
        ASSERT_EQ(result(), GameSessionStatus::playing);
    }
    // One apple adds 20 points, grows the body from three cells to four and plays one "merge"
    // effect.
    EXPECT_EQ(view.engine().score(), 20);
    EXPECT_EQ(view.engine().body().size(), 4u);
    EXPECT_EQ(session->score(), 20);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 1);

    // Head for the farther wall, so that the steps after the pause are safe.
    const SnakeCell h = head(view);
    // The vertical direction toward the farther wall is tried first; if it is opposite to the
    // heading, the horizontal one is used.
    GameDirection away = h.row < 8 ? GameDirection::down : GameDirection::up;
    if (SnakeEngine::isOpposite(view.engine().direction(), away)) {
        away = h.col < 8 ? GameDirection::right : GameDirection::left;
    }
    const Qt::Key awayKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    key(awayKeys[static_cast<int>(away)]);
    steps(view, 1);
    ASSERT_EQ(result(), GameSessionStatus::playing);

    session->pause();
    const auto body = view.engine().body();
    // Ten ticks while paused must leave the body exactly as it was.
    steps(view, 10);
    EXPECT_EQ(view.engine().body(), body);
    session->resume();
    const GameDirection heading = view.engine().direction();
    steps(view, 1);
    // After resume, one tick moves the snake on in the heading it had before the pause.
    EXPECT_EQ(view.engine().direction(), heading);
    EXPECT_NE(view.engine().body(), body);
}

TEST_F(SnakeViewTest, ThePeriodFollowsTheDifficultyAndARestartStartsAfresh) {
    const std::vector<std::pair<GameDifficulty, int>> periods = {
        {GameDifficulty::easy, 185}, {GameDifficulty::normal, 145}, {GameDifficulty::hard, 110},
        {GameDifficulty::expert, 85}};
    for (const auto& [difficulty, ms] : periods) {
        // Each pass starts a fresh snake session at that difficulty before opening the view.
        start(QStringLiteral("snake")).setDifficulty(difficulty);
        SnakeView& view = openSnake();
        EXPECT_EQ(view.period(), milliseconds(ms));
        // One millisecond short of the period nothing moves; the last millisecond makes exactly
        // one step, from {8,8} to {8,9}.
        timerInterval(milliseconds(ms - 1));
        EXPECT_EQ(head(view), (SnakeCell{8, 8}));
        timerInterval(milliseconds(1));
        EXPECT_EQ(head(view), (SnakeCell{8, 9}));
    }
    SnakeView& view = openSnake();
    key(Qt::Key_Down);
    steps(view, 2);
    session->restart();
    // Lets the view handle the restart before the engine is read.
    QApplication::processEvents();
    // The restart brings back the starting body, heading right, and a score of 0, even though the
    // snake had turned down and moved.
    EXPECT_EQ(view.engine().body(), (std::vector<SnakeCell>{{8, 8}, {8, 7}, {8, 6}}));
    EXPECT_EQ(view.engine().direction(), GameDirection::right);
    EXPECT_EQ(view.engine().score(), 0);
}

TEST_F(SnakeViewTest, TheArrowKeysAreNotMirroredRightToLeft) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    SnakeView& view = openSnake(kPhone);
    const double left = keyCentre(view, GameDirection::left).x();
    const double right = keyCentre(view, GameDirection::right).x();
    // The direction is set back before the check, so a failure cannot leave later tests laid out
    // right to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_LT(left, right);
}

TEST_F(SnakeViewTest, DailySessionsPlaceTheSameApples) {
    // Both sessions get the same daily value, so the first apple must land on the same cell.
    const Daily daily{"2026-12-16", 20261216};
    start(QStringLiteral("snake"), daily);
    const SnakeCell first = openSnake().engine().apple();
    start(QStringLiteral("snake"), daily);
    EXPECT_EQ(openSnake().engine().apple(), first);
}

TEST_F(SnakeViewTest, Pictures) {
    struct Shot {
        const char* name;
        QSize size;
        bool dark;
    };
    for (const Shot& shot : {Shot{"snake_1280x800_light.png", kDesktop, false},
                             Shot{"snake_1280x800_dark.png", kDesktop, true},
                             Shot{"snake_390x844_light.png", kPhone, false},
                             Shot{"snake_390x844_dark.png", kPhone, true}}) {
        // The fixed daily value puts the apples in the same places in every shot, so the four
        // pictures show the same game.
        start(QStringLiteral("snake"), Daily{"2026-12-16", 20261216});
        SnakeView& view = openSnake(shot.size);
        // Up for two steps, then left for three, so each picture shows a bent snake.
        key(Qt::Key_Up);
        steps(view, 2);
        key(Qt::Key_Left);
        steps(view, 3);
        EXPECT_TRUE(savePng(QStringLiteral("snake"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
    auto* card = new QWidget;
    (new SnakeIcon(44, card))->move(20, 20);
    show(card, QSize(84, 84));
    EXPECT_TRUE(savePng(QStringLiteral("snake"), QStringLiteral("snake_icon.png"), AppTheme::light()));
}

}  // namespace
}  // namespace tolvaren
