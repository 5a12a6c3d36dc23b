// The basketball shot view in a session: ten tapped throws on easy to the
// 3,250 maximum, swipes, input while a ball flies, the throws line, the
// module and pictures.
#include "games/basketball_shot/basketball_shot_module.h"
#include "games/basketball_shot/ui/basketball_shot_view.h"
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

class BasketballShotViewTest : public testing::GameViewHarness {
protected:
    // The difficulty is set after the session starts, and the view runs on the harness ticker, so
    // time passes only when frames() is called.
    BasketballShotView& openView(GameDifficulty difficulty = GameDifficulty::easy, QSize size = kDesktop) {
        start(QStringLiteral("basketball_shot"));
        session->setDifficulty(difficulty);
        return *show(new BasketballShotView(session.get(), nullptr, &ticker), size);
    }

    void flyOut(const BasketballShotView& view) {
        // The 400-frame cap stops the loop for a ball that never lands; it also ends when the
        // session stops playing.
        for (int i = 0; i < 400 && view.engine().inFlight && result() == GameSessionStatus::playing; ++i) {
            frames(1);
        }
    }

    // The expected chip text: the localized shots label, a colon and the number of shots left.
    static QString shotsLine(int left) { return currentTexts().gameShotsLeft() + QStringLiteral(": %1").arg(left); }
};

TEST_F(BasketballShotViewTest, TenTappedThrowsOnEasyScoreEveryBasketAndAreRecorded) {
    BasketballShotView& view = openView();
    EXPECT_EQ(view.chip()->text(), shotsLine(10));
    for (int throwNumber = 1; throwNumber <= 10; ++throwNumber) {
        // A tap at world point (100, 300) throws, and the chip drops by one shot at once.
        tapWorld(*view.board(), {100, 300});
        EXPECT_EQ(view.chip()->text(), shotsLine(10 - throwNumber));
        // A second tap while the ball flies is refused.
        frames(2);
        tapWorld(*view.board(), {100, 300});
        EXPECT_EQ(view.engine().shotsLeft, 10 - throwNumber);
        flyOut(view);
        laterForSounds();
    }
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 3250);
    // After consecutive repeats and zeros are removed from the recorded scores, one running total
    // remains per basket: 100, then 100 + 150, and so on up to 3250.
    const std::vector<qint64> expected{100, 250, 450, 700, 1000, 1350, 1750, 2200, 2700, 3250};
    std::vector<qint64> seen = scores;
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    seen.erase(std::remove(seen.begin(), seen.end(), 0), seen.end());
    EXPECT_EQ(seen, expected);
    // Each throw plays one tap sound and each basket one merge sound.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 10);
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 10);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("basketball_shot").size() == 1; }));
    EXPECT_EQ(matches("basketball_shot")[0].result, "won");
    EXPECT_EQ(matches("basketball_shot")[0].score, 3250);
}

TEST_F(BasketballShotViewTest, SwipesThrowWithTheirEndVelocityUnscaled) {
    BasketballShotView& view = openView(GameDifficulty::hard);
    // A slow drag upwards, well under 111 px/s at its end: no throw.
    const QPointF from = screenOf(*view.board(), {180, 430});
    drag(from, from - QPointF(0, 24), 16);
    EXPECT_FALSE(view.engine().inFlight);
    EXPECT_EQ(view.engine().shotsLeft, 10);
    // A quick flick up: far beyond 860 after × 0.72, clamped.
    swipeWorld(*view.board(), {180, 430}, GameDirection::up);
    EXPECT_TRUE(view.engine().inFlight);
    EXPECT_EQ(view.engine().ballVy, -860);
    EXPECT_EQ(view.engine().ballVx, 0);
    EXPECT_EQ(view.chip()->text(), shotsLine(9));
    // While it flies a flick does nothing.
    swipeWorld(*view.board(), {180, 430}, GameDirection::up);
    EXPECT_EQ(view.engine().shotsLeft, 9);
}

TEST_F(BasketballShotViewTest, APauseFreezesTheHoopAndTheBall) {
    BasketballShotView& view = openView(GameDifficulty::expert);
    frames(1);
    // On expert the hoop moves 140 × 0.016 in one frame.
    EXPECT_DOUBLE_EQ(view.engine().hoopX, 180 + 140 * 0.016);
    session->pause();
    // A tap while paused still launches the ball, but the paused frames move neither the hoop nor
    // the ball.
    tapWorld(*view.board(), {100, 300});
    ASSERT_TRUE(view.engine().inFlight);
    const double hoop = view.engine().hoopX;
    frames(10);
    EXPECT_EQ(view.engine().hoopX, hoop);
    EXPECT_EQ(view.engine().ballY, 436);
    session->resume();
    // After resuming, a 500 ms gap advances the world by only 0.03 s, the same cap the engine
    // applies to long steps.
    frameAfterGap(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view.engine().hoopX, hoop + 140 * 0.03);
}

TEST_F(BasketballShotViewTest, TheModuleAndARestart) {
    BasketballShotModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("basketball_shot"));
    EXPECT_EQ(meta.titleKey, QStringLiteral("gameBasketballTitle"));
    EXPECT_EQ(meta.category, GameCategory::sports);
    EXPECT_FALSE(meta.dailyEligible);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    expectGlyphTileIcon(module);

    BasketballShotView& view = openView(GameDifficulty::normal);
    tapWorld(*view.board(), {100, 300});
    frames(20);
    // Changing the difficulty while the ball flies gives a fresh engine: ten shots, no ball in
    // flight, and the chip reset.
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view.engine().difficulty, GameDifficulty::expert);
    EXPECT_EQ(view.engine().shotsLeft, 10);
    EXPECT_FALSE(view.engine().inFlight);
    EXPECT_EQ(view.chip()->text(), shotsLine(10));
}

TEST_F(BasketballShotViewTest, PicturesAtBothSizesInBothThemes) {
    // The pictures use Chinese text and show a normal game 30 frames after a throw.
    useChinese();
    BasketballShotView& view = openView(GameDifficulty::normal);
    tapWorld(*view.board(), {100, 300});
    frames(30);
    savePngsAtBothSizes(QStringLiteral("basketball_shot"));
}

}  // namespace
}  // namespace tolvaren
