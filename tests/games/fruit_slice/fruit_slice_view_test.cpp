// The fruit slice view in a session: cutting a bomb ends the game lost and
// recorded at once; three fruits left to fall end it too, the hearts chip
// counting down; cut fruits score with a chime; the trail of touches; a
// pause, a long frame, the daily throws; the module and pictures.
#include "games/common/game_icon_checks.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/kit/stat_pill.h"
#include "games/fruit_slice/fruit_slice_module.h"
#include "games/fruit_slice/ui/fruit_slice_view.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

// The text that the lives chip repeats once per remaining life.
const QString kHeart = QStringLiteral("\u2764\uFE0F");

// openView starts a new session on every call, so each view begins its own game.
class FruitSliceViewTest : public testing::GameViewHarness {
protected:
    FruitSliceView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        start(QStringLiteral("fruit_slice"), daily);
        return *show(new FruitSliceView(session.get(), nullptr, &ticker), size);
    }

    // The first item in view of the given kind, if any.
    static const TossItem* inView(const FruitSliceView& view, bool bomb) {
        for (const TossItem& item : view.engine().items) {
            if (item.isBomb == bomb && item.y > 40 && item.y < 460 && item.x > 30 && item.x < 350) {
                return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(FruitSliceViewTest, CuttingABombEndsTheGameAtOnce) {
    FruitSliceView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 8});
    const TossItem* bomb = nullptr;
    // The loop cuts fruits as they appear so the game survives until a bomb is in view. It stops
    // at 3000 frames or when the game ends.
    for (int i = 0; i < 3000 && result() == GameSessionStatus::playing && bomb == nullptr; ++i) {
        frames(1);
        if (const TossItem* fruit = inView(view, false)) {
            tapWorld(*view.board(), {fruit->x, fruit->y});
            laterForSounds();
        }
        bomb = inView(view, true);
    }
    ASSERT_NE(bomb, nullptr);
    // The score is taken before the bomb tap; the recorded score must equal it, since the bomb
    // adds nothing.
    const int score = view.engine().score;
    tapWorld(*view.board(), {bomb->x, bomb->y});
    EXPECT_TRUE(view.engine().gameOver);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    // The match record appears later, so the test waits for it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("fruit_slice").size() == 1; }));
    EXPECT_EQ(matches("fruit_slice")[0].result, "lost");
    EXPECT_EQ(matches("fruit_slice")[0].score, score);
    // Touches after the end add no trail and cut nothing.
    const std::size_t trail = view.trail().size();
    tapWorld(*view.board(), {190, 250});
    EXPECT_EQ(view.trail().size(), trail);
}

TEST_F(FruitSliceViewTest, CutFruitsScoreAndThreeFallingUncutEndTheGame) {
    FruitSliceView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 33});
    EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: ") + kHeart.repeated(3));
    // Cut the first two fruits in view.
    int cut = 0;
    // One tap per frame that has a fruit in view; the checks below need each tap to cut exactly
    // one fruit (2 × 20 = 40).
    for (int i = 0; i < 1000 && cut < 2; ++i) {
        frames(1);
        if (const TossItem* fruit = inView(view, false)) {
            tapWorld(*view.board(), {fruit->x, fruit->y});
            laterForSounds();
            ++cut;
        }
    }
    EXPECT_EQ(view.engine().score, 40);
    // The session's last reported score follows the engine's score.
    EXPECT_EQ(scores.back(), 40);
    // Each fruit cut plays the "merge" effect once.
    EXPECT_EQ(std::count(effects().begin(), effects().end(), "merge"), 2);
    // Then let everything fall.
    for (int i = 0; i < 3000 && result() == GameSessionStatus::playing; ++i) {
        frames(1);
        // While one life is lost, the chip shows two hearts.
        if (view.engine().lives == 2) {
            EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: ") + kHeart.repeated(2));
        }
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(view.engine().lives, 0);
    // With no lives left, the chip shows only its label.
    EXPECT_EQ(view.chip()->text(), QStringLiteral("Lives: "));
    ASSERT_TRUE(testing::waitUntil([&] { return matches("fruit_slice").size() == 1; }));
    EXPECT_EQ(matches("fruit_slice")[0].score, 40);
}

TEST_F(FruitSliceViewTest, TheTrailKeepsTenPointsAndLosesOneAFrame) {
    FruitSliceView& view = openView();
    session->pause();
    // While paused, a drag adds no trail points.
    dragWorld(*view.board(), {20, 20}, {20, 200}, 12);
    EXPECT_TRUE(view.trail().empty());  // nothing while paused
    session->resume();
    dragWorld(*view.board(), {20, 20}, {20, 200}, 14);
    // A 14-step drag leaves only the newest 10 points, the last at the release y.
    EXPECT_EQ(view.trail().size(), 10u);
    EXPECT_NEAR(view.trail().back().y(), 200, 1.0);
    frames(3);
    // One point is dropped per frame: 10 - 3 = 7.
    EXPECT_EQ(view.trail().size(), 7u);
    // Seven frames would empty the trail, so 10 frames leave it surely empty.
    frames(10);
    EXPECT_TRUE(view.trail().empty());
}

TEST_F(FruitSliceViewTest, WhilePausedNothingFliesAndTheChipIsInTheLanguage) {
    useChinese();
    FruitSliceView& view = openView();
    // The chip label comes from the current language's texts, followed by ": " and the hearts.
    EXPECT_EQ(view.chip()->text(), currentTexts().gameLives() + QStringLiteral(": ") + kHeart.repeated(3));
    // 40 frames are 0.64 s, past the 0.5 s first throw, so an item is in flight.
    frames(40);
    ASSERT_FALSE(view.engine().items.empty());
    session->pause();
    const double y = view.engine().items[0].y;
    frames(20);
    EXPECT_EQ(view.engine().items[0].y, y);
}

TEST_F(FruitSliceViewTest, ALongFrameAdvancesTheThrowsBy003Seconds) {
    FruitSliceView& view = openView();
    // One ordinary frame runs before the 500 ms gap.
    frames(1);
    const double countdown = view.engine().spawnCountdown;
    frameAfterGap(std::chrono::milliseconds(500));
    // The countdown falls by only 0.03 s, the engine's cap on a frame.
    EXPECT_DOUBLE_EQ(view.engine().spawnCountdown, countdown - 0.03);
}

TEST_F(FruitSliceViewTest, ADailyChallengeRepeatsTheThrows) {
    const Daily daily{QStringLiteral("2026-12-16"), 2718};
    // The lambda opens a fresh view with the same daily seed each time it runs, and 150 frames
    // (2.4 s) give several throws to compare.
    expectSameOnBothRuns([&] {
        FruitSliceView& view = openView(kDesktop, daily);
        frames(150);
        std::vector<double> throws;
        for (const TossItem& item : view.engine().items) {
            throws.insert(throws.end(), {item.x, item.vy, item.isBomb ? 1.0 : 0.0, double(item.kind)});
        }
        return throws;
    });
}

TEST_F(FruitSliceViewTest, TheModuleIsADailyArcadeGame) {
    FruitSliceModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("fruit_slice"));
    EXPECT_EQ(module.metadata().category, GameCategory::arcade);
    EXPECT_TRUE(module.metadata().dailyEligible);
    // The shared helper checks that the module's icon is a glyph tile.
    expectGlyphTileIcon(module);
}

TEST_F(FruitSliceViewTest, PicturesAtBothSizesInBothThemes) {
    FruitSliceView& view = openView(kDesktop, Daily{QStringLiteral("2026-12-16"), 12});
    // Set after opening, the difficulty applies to the running session before the 140 frames (2.24
    // s) of throws.
    session->setDifficulty(GameDifficulty::expert);
    frames(140);
    // The press and eight moves draw a trail up and to the right, from (60, 380) to (172, 204). It
    // is left unreleased for the pictures.
    press(screenOf(*view.board(), {60, 380}));
    for (int i = 1; i <= 8; ++i) {
        moveTo(screenOf(*view.board(), {60 + 14.0 * i, 380 - 22.0 * i}));
    }
    savePngsAtBothSizes(QStringLiteral("fruit_slice"));
}

}  // namespace
}  // namespace tolvaren
