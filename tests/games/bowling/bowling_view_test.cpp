// The bowling view in a session: ten frames bowled with taps to the 2,500
// maximum, swipes that curve the ball, input while the ball rolls, the
// frame line, the module and pictures.
#include "games/bowling/bowling_module.h"
#include "games/bowling/ui/bowling_view.h"
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

// Opens a bowling view on a fresh session and drives it with the harness's ticker, one frame at a
// time.
class BowlingViewTest : public testing::GameViewHarness {
protected:
    BowlingView& openView(QSize size = kDesktop) {
        // The session is started before the view is built, because the view takes session.get().
        start(QStringLiteral("bowling"));
        return *show(new BowlingView(session.get(), nullptr, &ticker), size);
    }

    void rollOut(const BowlingView& view) {
        // Advances at most 200 frames, stopping as soon as the ball no longer rolls.
        for (int i = 0; i < 200 && view.engine().rolling; ++i) {
            frames(1);
        }
    }

    static QString frameLine(int frame, int roll) {
        // Builds the expected chip text from the current language's labels, shaped as "<frame
        // label> 3 / 10 • <roll label> 1".
        return QStringLiteral("%1 %2 / 10  \u2022  %3 %4")
            .arg(currentTexts().hudFrame())
            .arg(frame)
            .arg(currentTexts().hudRoll())
            .arg(roll);
    }
};

TEST_F(BowlingViewTest, TenTappedStrikesMakeThe2500MaximumAndAreRecorded) {
    BowlingView& view = openView();
    EXPECT_EQ(view.chip()->text(), frameLine(1, 1));
    for (int frame = 1; frame <= 10; ++frame) {
        ASSERT_EQ(view.engine().frame, frame);
        // A tap at x 136 aims along the line that the engine tests show fells all ten pins.
        tapWorld(*view.board(), {136, 300});
        ASSERT_TRUE(view.engine().rolling);
        rollOut(view);
        laterForSounds();
        if (frame < 10) {
            EXPECT_EQ(view.chip()->text(), frameLine(frame + 1, 1));
        }
    }
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 2500);
    // One tap sound for each of the ten bowls.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 10);
    EXPECT_GE(std::count(effects().begin(), effects().end(), "merge"), 10);
    // The head pin and the two behind it fall first; the strike bonus shows
    // with the next pins that fall.
    EXPECT_EQ(scores.front(), 45);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("bowling").size() == 1; }));
    EXPECT_EQ(matches("bowling")[0].result, "won");
    EXPECT_EQ(matches("bowling")[0].score, 2500);
    // Once the game is won, a tap no longer starts a roll.
    tapWorld(*view.board(), {136, 300});
    EXPECT_FALSE(view.engine().rolling);
}

TEST_F(BowlingViewTest, SwipesBowlCurvedInAnyDirectionAndRollingBallsIgnoreInput) {
    BowlingView& view = openView();
    // A quick sideways flick: far above 1000 px/s across, curved at the cap.
    swipeWorld(*view.board(), {120, 400}, GameDirection::right);
    ASSERT_TRUE(view.engine().rolling);
    // 140 is the engine's cap on the curve, so the sideways speed shows the swipe was clamped.
    EXPECT_EQ(view.engine().ballVx, 140);
    EXPECT_GT(view.engine().ballX, 120);
    // While it rolls, taps and drags change nothing.
    const double x = view.engine().ballX;
    tapWorld(*view.board(), {60, 300});
    dragWorld(*view.board(), {200, 400}, {80, 300});
    EXPECT_EQ(view.engine().ballX, x);
    EXPECT_EQ(view.engine().ballVx, 140);
    rollOut(view);
    laterForSounds();
    // A swipe straight down bowls just the same, without curve.
    ASSERT_FALSE(view.engine().rolling);
    const int roll = view.engine().roll;
    swipeWorld(*view.board(), {150, 300}, GameDirection::down);
    EXPECT_TRUE(view.engine().rolling);
    EXPECT_EQ(view.engine().ballVx, 0);
    // Bowling does not advance the roll counter; it only changes once the ball has rolled out.
    EXPECT_EQ(view.engine().roll, roll);
    laterForSounds();
    // Two bowls, two tap sounds.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "tap"), 2);
}

TEST_F(BowlingViewTest, APausedLaneTakesTheBowlAndRollsOnResume) {
    BowlingView& view = openView();
    session->pause();
    // A tap while paused still starts the roll, but the five frames that follow leave the ball
    // where it was.
    tapWorld(*view.board(), {150, 300});
    EXPECT_TRUE(view.engine().rolling);
    frames(5);
    EXPECT_EQ(view.engine().ballY, 452);
    session->resume();
    frameAfterGap(std::chrono::milliseconds(500));
    // The 500 ms gap after resume is clamped to 0.03 s, so the ball advances exactly 540 x 0.03.
    EXPECT_DOUBLE_EQ(view.engine().ballY, 452 - 540 * 0.03);
}

TEST_F(BowlingViewTest, TheModuleAndARestart) {
    BowlingModule module;
    const GameMetadata& meta = module.metadata();
    EXPECT_EQ(meta.id, QStringLiteral("bowling"));
    EXPECT_EQ(meta.category, GameCategory::sports);
    EXPECT_FALSE(meta.dailyEligible);
    EXPECT_EQ(meta.tags.size(), 4);
    EXPECT_EQ(module.ruleKeys().size(), 3);
    expectGlyphTileIcon(module);

    BowlingView& view = openView();
    tapWorld(*view.board(), {150, 300});
    rollOut(view);
    // A roll at 150 leaves two pins, so the game is on roll 2 when it restarts.
    ASSERT_EQ(view.engine().roll, 2);
    session->restart();
    EXPECT_EQ(view.engine().roll, 1);
    EXPECT_EQ(view.engine().score, 0);
    EXPECT_EQ(view.chip()->text(), frameLine(1, 1));
}

TEST_F(BowlingViewTest, PicturesAtBothSizesInBothThemes) {
    // The language is switched before the view opens, so its text is in Chinese.
    useChinese();
    BowlingView& view = openView();
    tapWorld(*view.board(), {150, 300});
    rollOut(view);
    tapWorld(*view.board(), {108, 300});
    // The second roll, at 108, has run for only 24 frames, so the pictures catch the ball
    // mid-lane.
    frames(24);
    savePngsAtBothSizes(QStringLiteral("bowling"));
}

}  // namespace
}  // namespace tolvaren
