// The air hockey view in a session: a game steered to its recorded win,
// drags during a pause, the score chip, the module and pictures.
#include "core/theme/app_theme.h"
#include "games/air_hockey/air_hockey_module.h"
#include "games/air_hockey/ui/air_hockey_view.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "shared/rendering/icon_font.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvaren {
namespace {

// Each test opens the air hockey view at a chosen size, in a session started through the harness,
// with the harness's ticker.
class AirHockeyViewTest : public testing::GameViewHarness {
protected:
    AirHockeyView& openView(QSize size = kDesktop) {
        start(QStringLiteral("air_hockey"));
        return *show(new AirHockeyView(session.get(), nullptr, &ticker), size);
    }

    // Keeps a drag going from the mallet's start, its finger moved to `world`.
    void dragMalletTo(const AirHockeyView& view, QPointF world) {
        // The press comes once, at (170, 416) where the player's mallet starts, and later calls
        // only move the finger, so the mallet follows one unbroken drag. dragging_ is never
        // cleared, so a test holds a single drag.
        if (!dragging_) {
            press(screenOf(*view.board(), {170, 416}));
            dragging_ = true;
        }
        moveTo(screenOf(*view.board(), world));
    }

    // Where the mallet should stand to send the puck at the right half of
    // the computer's goal.
    static QPointF behindPuck(const AirHockeyEngine& engine) {
        const QPointF puck(engine.puckX, engine.puckY);
        QPointF towardsGoal = QPointF(200, 0) - puck;
        towardsGoal /= std::hypot(towardsGoal.x(), towardsGoal.y());
        return puck - 37 * towardsGoal;
    }

    bool dragging_ = false;
};

TEST_F(AirHockeyViewTest, AGameSteeredAtTheGoalIsWonAndRecorded) {
    AirHockeyView& view = openView();
    EXPECT_EQ(view.chip()->text(), QStringLiteral("AI 0  -  0 You"));
    int played = 0;
    // At most 40000 frames, about 640 seconds at 0.016 each, before the test gives up.
    while (result() == GameSessionStatus::playing && played < 40000) {
        const AirHockeyEngine& engine = view.engine();
        // The player goes for any puck in their half, also one come to rest by the centre line.
        dragMalletTo(view, engine.puckY > 260 ? behindPuck(engine) : QPointF(170, 440));
        frames(1);
        laterForSounds();
        ++played;
    }
    ASSERT_EQ(result(), GameSessionStatus::won)
        << played << " frames, " << view.engine().playerScore << ":" << view.engine().aiScore << ", puck at "
        << view.engine().puckX << "," << view.engine().puckY;
    EXPECT_EQ(view.engine().playerScore, 5);
    EXPECT_EQ(session->score(), 750);
    // Each goal reported the player's goals × 100 (a computer goal repeats it).
    for (qint64 score : scores) {
        // Every reported score is a multiple of 100 except the final 750.
        EXPECT_EQ(score % 100, score == 750 ? 50 : 0);
    }
    const int goals = view.engine().playerScore + view.engine().aiScore;
    // One "merge" effect is played per goal, whichever side scored.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), goals);
    EXPECT_EQ(view.chip()->text(),
              QStringLiteral("AI %1  -  5 You").arg(view.engine().aiScore));
    // The match is stored some time after the end, so the test waits until exactly one air hockey
    // match is found.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("air_hockey").size() == 1; }));
    EXPECT_EQ(matches("air_hockey")[0].result, "won");
    EXPECT_EQ(matches("air_hockey")[0].score, 750);
    // Nothing moves after the end.
    const double puckY = view.engine().puckY;
    frames(10);
    EXPECT_EQ(view.engine().puckY, puckY);
}

TEST_F(AirHockeyViewTest, WhilePausedThePuckStandsStillButDragsMoveTheMallet) {
    AirHockeyView& view = openView();
    frames(3);
    session->pause();
    const double puckX = view.engine().puckX;
    const double aiX = view.engine().aiX;
    frames(20);
    EXPECT_EQ(view.engine().puckX, puckX);
    EXPECT_EQ(view.engine().aiX, aiX);
    // Drags still reach the engine while paused, landing within a unit of the finger's table
    // position.
    dragWorld(*view.board(), {170, 416}, {100, 330});
    EXPECT_NEAR(view.engine().playerX, 100, 1.0);
    EXPECT_NEAR(view.engine().playerY, 330, 1.0);
    // A drag far off the table keeps the mallet in its box; a tap moves nothing.
    dragWorld(*view.board(), {100, 330}, {-400, 40});
    // (24, 284) is the corner of the player's box nearest to the finger at (−400, 40).
    EXPECT_EQ(view.engine().playerX, 24);
    EXPECT_EQ(view.engine().playerY, 284);
    tapWorld(*view.board(), {200, 450});
    EXPECT_EQ(view.engine().playerX, 24);
    session->resume();
    frames(2);
    EXPECT_NE(view.engine().puckX, puckX);
}

TEST_F(AirHockeyViewTest, ALongFrameAdvancesTheWorldByAtMost003Seconds) {
    AirHockeyView& view = openView();
    frames(1);  // 0.016 s
    EXPECT_DOUBLE_EQ(view.engine().puckX, 170 + 120 * 0.016);
    const double x = view.engine().puckX;
    const double vx = view.engine().puckVx;
    // A 500 ms gap between frames yields only 0.03 s of movement, at the velocity held before that
    // frame.
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().puckX, x + vx * 0.03);
}

TEST_F(AirHockeyViewTest, TheModuleDescribesAFeaturedSportsGame) {
    AirHockeyModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("air_hockey"));
    EXPECT_EQ(meta.category, GameCategory::sports);
    EXPECT_FALSE(meta.dailyEligible);
    EXPECT_TRUE(meta.isFeatured);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    std::unique_ptr<QWidget> icon(module.buildIcon(44, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
    auto* tile = qobject_cast<GlyphTileIcon*>(icon.get());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(IconFont::has(tile->style().glyph));
}

TEST_F(AirHockeyViewTest, PicturesAtBothSizesInBothThemes) {
    useChinese();
    AirHockeyView& view = openView();
    frames(40);
    // The chip is built from the current texts around the two scores.
    EXPECT_EQ(view.chip()->text(), currentTexts().hudAi() + QStringLiteral(" 0  -  0 ") + currentTexts().hudYou());
    for (QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("air_hockey"), QStringLiteral("air_hockey_light") + suffix + ".png",
                            AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("air_hockey"), QStringLiteral("air_hockey_dark") + suffix + ".png",
                            AppTheme::dark()));
    }
}

TEST_F(AirHockeyViewTest, ARestartOrADifficultyChangeBuildsAFreshEngine) {
    AirHockeyView& view = openView();
    frames(30);
    // Thirty frames first move the puck off its start, so the reset can be seen.
    ASSERT_NE(view.engine().puckY, 260);
    session->restart();
    // restart brings back a new engine's values: the puck at (170, 260) and the computer's mallet
    // at y 104.
    EXPECT_EQ(view.engine().puckX, 170);
    EXPECT_EQ(view.engine().puckY, 260);
    EXPECT_EQ(view.engine().aiY, 104);
    session->setDifficulty(GameDifficulty::expert);
    // The engine after the change carries the chosen level.
    EXPECT_EQ(view.engine().difficulty, GameDifficulty::expert);
}

}  // namespace
}  // namespace tolvaren
