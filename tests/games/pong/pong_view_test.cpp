// The pong view in a session: a game steered to its recorded win, keys and
// taps during a pause, the score line, the module and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/pong/pong_module.h"
#include "games/pong/ui/pong_view.h"
#include "shared/rendering/icon_font.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

class PongViewTest : public testing::GameViewHarness {
protected:
    // Starts a pong session and shows a view bound to it and to the harness's ticker, so frames()
    // drives the game.
    PongView& openView(QSize size = kDesktop) {
        start(QStringLiteral("pong"));
        return *show(new PongView(session.get(), nullptr, &ticker), size);
    }

    // Keeps a drag going, its finger at the court's height `y`.
    void dragPaddleTo(const PongView& view, double y) {
        if (!dragging_) {
            press(screenOf(*view.board(), {60, 150}));
            dragging_ = true;
        }
        moveTo(screenOf(*view.board(), {60, y}));
    }

    bool dragging_ = false;
};

TEST_F(PongViewTest, AGameSteeredAtTheBallIsWonAndRecorded) {
    PongView& view = openView();
    EXPECT_EQ(view.chip()->text(), QStringLiteral("You 0  -  0 AI"));
    int played = 0;
    // The cap of 20000 frames ends the loop if the game never finishes, and played is printed on
    // failure.
    while (result() == GameSessionStatus::playing && played < 20000) {
        // Meet the ball near the paddle's lower end: a steep return.
        dragPaddleTo(view, view.engine().ballY - 38);
        frames(1);
        laterForSounds();
        ++played;
    }
    ASSERT_EQ(result(), GameSessionStatus::won) << played;
    EXPECT_EQ(view.engine().playerScore, 7);
    // The session score is 120 per player point, as the losing test also checks: 7 * 120 = 840.
    EXPECT_EQ(session->score(), 840);
    // One merge effect is played for every point, whichever side scores it.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"),
              view.engine().playerScore + view.engine().aiScore);
    EXPECT_EQ(view.chip()->text(), QStringLiteral("You 7  -  %1 AI").arg(view.engine().aiScore));
    // The match record may arrive later, so the test waits for it before reading it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("pong").size() == 1; }));
    EXPECT_EQ(matches("pong")[0].result, "won");
    EXPECT_EQ(matches("pong")[0].score, 840);
}

TEST_F(PongViewTest, ABallLetPastSevenTimesLosesTheGame) {
    PongView& view = openView();
    int played = 0;
    while (result() == GameSessionStatus::playing && played < 20000) {
        // The finger always goes to the edge away from the ball; positions beyond the court are
        // clamped to 34 or 266.
        dragPaddleTo(view, view.engine().ballY > 150 ? 0 : 300);
        frames(1);
        laterForSounds();
        ++played;
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(view.engine().aiScore, 7);
    // A loss still records 120 for each point the player won.
    EXPECT_EQ(session->score(), view.engine().playerScore * 120);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("pong").size() == 1; }));
    EXPECT_EQ(matches("pong")[0].result, "lost");
}

TEST_F(PongViewTest, WhilePausedTheBallStandsStillButKeysAndTapsMoveThePaddle) {
    PongView& view = openView();
    frames(2);
    session->pause();
    const double ballX = view.engine().ballX;
    const double rightY = view.engine().rightY;
    // Twenty frames during the pause move neither the ball nor the computer paddle.
    frames(20);
    EXPECT_EQ(view.engine().ballX, ballX);
    EXPECT_EQ(view.engine().rightY, rightY);
    // Each key press or repeat moves the paddle by 22: 150 to 128 to 106, then two steps down
    // bring it back to 150.
    key(Qt::Key_Up);
    EXPECT_EQ(view.engine().leftY, 128);
    key(Qt::Key_W, true);  // a repeat moves too
    EXPECT_EQ(view.engine().leftY, 106);
    key(Qt::Key_S);
    key(Qt::Key_Down, true);
    EXPECT_EQ(view.engine().leftY, 150);
    key(Qt::Key_Left);  // not this game's axis
    key(Qt::Key_D);
    EXPECT_EQ(view.engine().leftY, 150);
    // A tap moves the paddle's centre to the tapped height, within one unit.
    tapWorld(*view.board(), {300, 80});
    EXPECT_NEAR(view.engine().leftY, 80, 1.0);
    // A drag that ends below the court leaves the paddle at its lowest centre, 266.
    dragWorld(*view.board(), {300, 80}, {300, 1000});  // off the court
    EXPECT_EQ(view.engine().leftY, 266);
    session->resume();
    frames(1);
    EXPECT_NE(view.engine().ballX, ballX);
}

TEST_F(PongViewTest, ALongFrameAdvancesTheBallBy003SecondsAndAnEmptyOneBy0001) {
    PongView& view = openView();
    frames(1);
    EXPECT_DOUBLE_EQ(view.engine().ballX, 230 + 270 * 0.016);
    double x = view.engine().ballX;
    // A 500 ms gap is clamped to the engine's 0.03 s and a zero gap to 0.001 s, so the ball moves
    // 8.1 and then 0.27.
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().ballX, x + 270 * 0.03);
    x = view.engine().ballX;
    frameAfterGap(std::chrono::milliseconds(0));
    EXPECT_DOUBLE_EQ(view.engine().ballX, x + 270 * 0.001);
}

TEST_F(PongViewTest, TheModuleDescribesASportsGame) {
    PongModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("pong"));
    EXPECT_EQ(module.metadata().category, GameCategory::sports);
    EXPECT_FALSE(module.metadata().dailyEligible);
    EXPECT_FALSE(module.metadata().isFeatured);
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
    auto* tile = qobject_cast<GlyphTileIcon*>(icon.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(IconFont::has(tile->style().glyph));
}

TEST_F(PongViewTest, PicturesAtBothSizesInBothThemes) {
    PongView& view = openView();
    // 40 frames put the ball in play before the pictures; the court's width must stay within
    // kMaxCourtWidth.
    frames(40);
    EXPECT_LE(view.board()->boxRect().width(), PongView::kMaxCourtWidth);
    for (QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("pong"), QStringLiteral("pong_light") + suffix + ".png", AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("pong"), QStringLiteral("pong_dark") + suffix + ".png", AppTheme::dark()));
    }
}

TEST_F(PongViewTest, ARestartOrADifficultyChangeBuildsAFreshEngine) {
    PongView& view = openView();
    frames(30);
    // After 30 frames the ball has left 230, so the reset below is visible.
    ASSERT_NE(view.engine().ballX, 230);
    session->restart();
    EXPECT_EQ(view.engine().ballX, 230);
    EXPECT_EQ(view.engine().ballVx, 270);
    // A difficulty change replaces the engine, and the new one carries the new difficulty.
    session->setDifficulty(GameDifficulty::easy);
    EXPECT_EQ(view.engine().difficulty, GameDifficulty::easy);
}

}  // namespace
}  // namespace tolvaren
