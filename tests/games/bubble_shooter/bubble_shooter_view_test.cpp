// The bubble shooter view in a session: taps, drags and keys aim and shoot,
// the swap button and key, the pause, a restart and a daily deal, a whole
// game to its recorded end, and pictures.
#include "core/theme/app_theme.h"
#include "games/bubble_shooter/bubble_shooter_module.h"
#include "games/bubble_shooter/ui/bubble_shooter_icon.h"
#include "games/bubble_shooter/ui/bubble_shooter_painter.h"
#include "games/bubble_shooter/ui/bubble_shooter_view.h"
#include "games/common/game_view_harness.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

using Engine = BubbleShooterEngine;

// Adds helpers to the shared view harness for opening the bubble shooter view, counting effects,
// waiting for a bubble to land and pressing the swap button.
class BubbleShooterViewTest : public testing::GameViewHarness {
protected:
    // Starts a session only when none exists yet or a daily deal is given. Without a daily, a
    // second call reuses the running session; with one, the session is started afresh.
    BubbleShooterView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        if (!session || daily) {
            start(QStringLiteral("bubble_shooter"), daily);
        }
        return *show(new BubbleShooterView(session.get(), nullptr, &ticker), size);
    }
    // Counts how many times the named effect appears among the effects recorded so far.
    int count(const char* effect) const {
        return static_cast<int>(std::count(effects().begin(), effects().end(), effect));
    }
    // Frames until the bubble in flight has settled.
    void settle(const BubbleShooterView& view) {
        // Stops at the first frame where nothing is flying, giving up after 120 frames.
        for (int i = 0; i < 120 && view.engine().flying(); ++i) {
            frames(1);
        }
    }
    // Clicks the swap button at its centre with the left button.
    void tapSwap(const BubbleShooterView& view) {
        QTest::mouseClick(view.swapButton(), Qt::LeftButton, Qt::NoModifier, view.swapButton()->rect().center());
    }
};

// The palette has seven entries: index 0 is fully transparent for an empty cell, and colours 1 to
// 6 are bubble colours.
TEST_F(BubbleShooterViewTest, ThePaletteHasSixColoursAndTheModuleItsCatalogEntry) {
    ASSERT_EQ(BubbleShooterPainter::palette().size(), 7u);
    EXPECT_EQ(BubbleShooterPainter::colorOf(1).rgba(), 0xFFEF4444u);
    EXPECT_EQ(BubbleShooterPainter::colorOf(6).rgba(), 0xFFEC4899u);
    EXPECT_EQ(BubbleShooterPainter::colorOf(0).alpha(), 0);
    BubbleShooterModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("bubble_shooter"));
    EXPECT_EQ(module.metadata().category, GameCategory::casual);
    EXPECT_TRUE(module.metadata().dailyEligible);
    EXPECT_EQ(module.ruleKeys().size(), 3);
}

// Each turn key moves the aim 0.07. Left plus a repeated A gives -0.14, then Right and two D
// presses give +0.21, for +0.07 overall. W and Down neither turn the aim nor fire.
TEST_F(BubbleShooterViewTest, KeysTurnTheAimShootAndSwapButWAndDownDoNothing) {
    BubbleShooterView& view = openView();
    EXPECT_EQ(view.focusWidget(), &view);
    const double start = view.engine().aimAngle();
    key(Qt::Key_Left);
    key(Qt::Key_A, /*autoRepeat=*/true);
    EXPECT_NEAR(view.engine().aimAngle(), start - 0.14, 1e-12);
    key(Qt::Key_Right);
    key(Qt::Key_D);
    key(Qt::Key_D, /*autoRepeat=*/true);
    EXPECT_NEAR(view.engine().aimAngle(), start + 0.07, 1e-12);
    key(Qt::Key_W);
    key(Qt::Key_Down);
    EXPECT_NEAR(view.engine().aimAngle(), start + 0.07, 1e-12);
    EXPECT_FALSE(view.engine().flying());
    EXPECT_EQ(count("tap"), 0);

    const int current = view.engine().currentColor();
    const int next = view.engine().nextColor();
    // S swaps the loaded and waiting colours, and the preview follows, all without a "tap" effect.
    key(Qt::Key_S);
    EXPECT_EQ(view.engine().currentColor(), next);
    EXPECT_EQ(view.engine().nextColor(), current);
    EXPECT_EQ(view.nextPreview()->color(), current);
    EXPECT_EQ(count("tap"), 0);  // the key swaps silently

    // Up fires and plays one "tap". Space while a bubble is flying is ignored, but an
    // auto-repeated Space fires once the bubble has settled.
    key(Qt::Key_Up);
    EXPECT_TRUE(view.engine().flying());
    EXPECT_EQ(count("tap"), 1);
    key(Qt::Key_Space);  // one bubble at a time
    EXPECT_EQ(count("tap"), 1);
    settle(view);
    key(Qt::Key_Space, /*autoRepeat=*/true);
    EXPECT_TRUE(view.engine().flying());
}

TEST_F(BubbleShooterViewTest, ATapAimsAndShootsATapLowDownKeepsTheAimAndADragShootsOnRelease) {
    BubbleShooterView& view = openView(kPhone);
    const BoardBox& board = *view.board();
    // A tap left of the launcher both aims and fires, so the bubble leaves with negative vx.
    tapWorld(board, {60, 300});
    ASSERT_TRUE(view.engine().flying());
    EXPECT_LT(view.engine().flying()->vx, 0);
    const double aim = view.engine().aimAngle();
    settle(view);

    tapWorld(board, {320, 490});  // below the launcher: the aim stays
    ASSERT_TRUE(view.engine().flying());
    EXPECT_DOUBLE_EQ(view.engine().aimAngle(), aim);
    settle(view);

    // The press starts at the launcher's x, and each of six moves goes 20 units right, ending at
    // 298.5. Nothing fires while moving, and the aim follows the finger: 120 units right and from
    // y 484 up to 300. Only the release fires.
    press(screenOf(board, {178.5, 300}));
    for (int i = 1; i <= 6; ++i) {
        moveTo(screenOf(board, {178.5 + 20 * i, 300}));
        EXPECT_FALSE(view.engine().flying());
    }
    EXPECT_NEAR(view.engine().aimAngle(), std::atan2(300 - 484.0, 120.0), 0.02);
    release(screenOf(board, {298.5, 300}));
    ASSERT_TRUE(view.engine().flying());
    EXPECT_GT(view.engine().flying()->vx, 0);
}

// Fires, then checks that the swap button is disabled and does nothing while the bubble flies.
// Pausing must freeze the bubble's y, and resuming moves it up again, so y decreases.
TEST_F(BubbleShooterViewTest, WhilePausedTheBubbleHangsAndNothingFiresButAimAndSwapStillWork) {
    BubbleShooterView& view = openView();
    key(Qt::Key_Space);
    frames(2);
    ASSERT_TRUE(view.engine().flying());
    EXPECT_FALSE(view.swapButton()->isEnabled());
    const int current = view.engine().currentColor();
    tapSwap(view);  // inert while a bubble flies
    EXPECT_EQ(view.engine().currentColor(), current);
    session->pause();
    const FlyingBubble before = *view.engine().flying();
    frames(10);
    EXPECT_DOUBLE_EQ(view.engine().flying()->y, before.y);
    session->resume();
    frames(1);
    EXPECT_LT(view.engine().flying()->y, before.y);
    settle(view);

    // Paused with nothing in flight, the swap button works and plays a "tap", and keys still aim.
    // Space and taps fire nothing, though a tap still changes the aim.
    session->pause();
    EXPECT_TRUE(view.swapButton()->isEnabled());
    laterForSounds();
    const int taps = count("tap");
    const int launcher = view.engine().currentColor();
    const int following = view.engine().nextColor();
    tapSwap(view);
    EXPECT_EQ(count("tap"), taps + 1);
    EXPECT_EQ(view.engine().currentColor(), following);
    EXPECT_EQ(view.engine().nextColor(), launcher);
    key(Qt::Key_Right);
    const double aim = view.engine().aimAngle();
    EXPECT_NEAR(aim, Engine::kStraightUp + 0.07, 1e-12);
    key(Qt::Key_Space);
    tapWorld(*view.board(), {100, 200});
    EXPECT_FALSE(view.engine().flying());
    EXPECT_NE(view.engine().aimAngle(), aim);  // the tap aimed all the same
}

// Plays a seeded daily deal with up to 300 shots, cycling through a tap, a drag from the launcher
// and a turn key followed by Space. Every rise in score must come with a new "merge" effect, and
// the end must match the engine, the session and the stored match record.
TEST_F(BubbleShooterViewTest, AWholeGameWithTapsDragsAndKeysEndsInTheRecordedResult) {
    BubbleShooterView& view = openView(kDesktop, Daily{"2026-12-16", 20261216});
    const BoardBox& board = *view.board();
    int shots = 0;
    int lastScore = 0;
    while (result() == GameSessionStatus::playing && shots < 300) {
        laterForSounds();
        const int merges = count("merge");
        // x = 40 + (shots * 53) % 280 spreads targets between 40 and 319; for example shot 1 aims
        // at 93 and shot 2 at 146.
        const double x = 40 + (shots * 53) % 280;
        switch (shots % 3) {
            case 0: tapWorld(board, {x, 250}); break;
            case 1: dragWorld(board, {178.5, 300}, {x, 200}, 4); break;
            default:
                key(shots % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
                key(Qt::Key_Space);
                break;
        }
        ++shots;
        settle(view);
        if (view.engine().score() > lastScore) {
            EXPECT_GT(count("merge"), merges);
            lastScore = view.engine().score();
        }
    }
    // Won exactly when the board was cleared, lost otherwise. After the end the swap button stays
    // disabled and Space fires nothing.
    ASSERT_NE(result(), GameSessionStatus::playing);
    EXPECT_EQ(result(), view.engine().cleared() ? GameSessionStatus::won : GameSessionStatus::lost);
    EXPECT_EQ(session->score(), view.engine().score());
    EXPECT_FALSE(view.swapButton()->isEnabled());
    ASSERT_TRUE(testing::waitUntil([&] { return matches("bubble_shooter").size() == 1; }));
    EXPECT_EQ(matches("bubble_shooter")[0].score, view.engine().score());
    EXPECT_EQ(matches("bubble_shooter")[0].result, view.engine().cleared() ? "won" : "lost");
    key(Qt::Key_Space);
    EXPECT_FALSE(view.engine().flying());
}

// After one shot, a restart of the daily session must deal the same grid and the same two colours
// as the first deal.
TEST_F(BubbleShooterViewTest, ARestartDealsAfreshAndADailySeedDealsTheSameGrid) {
    const Daily daily{"2026-12-16", 777};
    BubbleShooterView& first = openView(kDesktop, daily);
    const Engine::Grid grid = first.engine().grid();
    const int current = first.engine().currentColor();
    const int next = first.engine().nextColor();
    key(Qt::Key_Space);
    settle(first);
    session->restart();
    // Runs pending events so the restart has taken effect before the checks.
    QApplication::processEvents();
    EXPECT_EQ(first.engine().grid(), grid);
    EXPECT_FALSE(first.engine().flying());
    EXPECT_EQ(first.engine().currentColor(), current);
    EXPECT_EQ(first.engine().nextColor(), next);
}

TEST_F(BubbleShooterViewTest, Pictures) {
    struct Shot {
        const char* name;
        QSize size;
        bool dark;
    };
    // Each shot opens its view with the same daily deal, which starts a new session, so all four
    // pictures show the same board after two taps. The two Right presses then leave the aiming
    // dots visible.
    for (const Shot& shot : {Shot{"bubble_shooter_1280x800_light.png", kDesktop, false},
                             Shot{"bubble_shooter_1280x800_dark.png", kDesktop, true},
                             Shot{"bubble_shooter_390x844_light.png", kPhone, false},
                             Shot{"bubble_shooter_390x844_dark.png", kPhone, true}}) {
        BubbleShooterView& view = openView(shot.size, Daily{"2026-12-16", 20261216});
        tapWorld(*view.board(), {90, 250});
        settle(view);
        tapWorld(*view.board(), {250, 250});
        settle(view);
        key(Qt::Key_Right);  // the aiming dots of the next shot
        key(Qt::Key_Right);
        EXPECT_TRUE(savePng(QStringLiteral("bubble_shooter"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
    auto* card = new QWidget;
    (new BubbleShooterIcon(44, card))->move(20, 20);
    show(card, QSize(84, 84));
    EXPECT_TRUE(savePng(QStringLiteral("bubble_shooter"), QStringLiteral("bubble_shooter_icon.png"), AppTheme::light()));
}

}  // namespace
}  // namespace tolvaren
