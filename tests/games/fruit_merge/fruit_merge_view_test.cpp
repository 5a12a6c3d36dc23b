// The fruit merge view in a session: taps, drags and keys aim and drop, the
// cool-down, the pause, the box per difficulty, a restart and a daily deal,
// a whole game to its recorded end, and pictures.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/fruit_merge/fruit_merge_module.h"
#include "games/fruit_merge/ui/fruit_merge_icon.h"
#include "games/fruit_merge/ui/fruit_merge_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvaren {
namespace {

using Engine = FruitMergeEngine;

// Fixture that keeps one session across openView calls unless a daily deal is asked for, counts
// named effects, and waits out the drop cool-down for the tests below.
class FruitMergeViewTest : public testing::GameViewHarness {
protected:
    // Each call builds a new view on the current session. A session is started only when none
    // exists yet or a daily deal is given, so a difficulty set on the existing session still
    // applies to the next view.
    FruitMergeView& openView(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        if (!session || daily) {
            start(QStringLiteral("fruit_merge"), daily);
        }
        return *show(new FruitMergeView(session.get(), nullptr, &ticker), size);
    }
    // Counts the entries of the harness's effect list equal to the given name, such as "tap" for
    // drops and "merge" for chimes.
    int count(const char* effect) const {
        return static_cast<int>(std::count(effects().begin(), effects().end(), effect));
    }
    // Frames until the cool-down is over.
    void cool(const FruitMergeView& view) {
        // Capped at 40 frames so that a cool-down that never runs out cannot hang the test; the
        // checks that follow fail instead.
        for (int i = 0; i < 40 && view.engine().dropCooldown() > 0; ++i) {
            frames(1);
        }
    }
};

TEST_F(FruitMergeViewTest, TheModuleItsCatalogEntry) {
    FruitMergeModule module;
    EXPECT_EQ(module.metadata().id, QStringLiteral("fruit_merge"));
    EXPECT_EQ(module.metadata().category, GameCategory::casual);
    EXPECT_EQ(module.metadata().engineTier, GameEngineTier::physicsLoop);
    EXPECT_TRUE(module.metadata().dailyEligible);
    EXPECT_EQ(module.ruleKeys().front(), QStringLiteral("gameFruitMergeRule1"));
}

TEST_F(FruitMergeViewTest, ArrowKeysMoveTheAimToTheWallAndSpaceOrDownDrop) {
    FruitMergeView& view = openView();
    EXPECT_EQ(view.focusWidget(), &view);
    // The right-wall bound depends on the radius of the fruit being aimed, so it is read before
    // any key.
    const double r = Engine::radiusOf(view.engine().currentTier());
    const double start = view.engine().aimX();
    key(Qt::Key_Right);
    // One right step moves the aim 18 units, clamped to 4 units inside the 360-wide box less the
    // radius.
    EXPECT_DOUBLE_EQ(view.engine().aimX(), std::min(start + 18, 360 - r - 4));
    // Thirty more steps would move 540 units, more than the box is wide, so the aim must end
    // pinned at the wall.
    for (int i = 0; i < 30; ++i) {
        key(Qt::Key_Right, /*autoRepeat=*/true);
    }
    EXPECT_DOUBLE_EQ(view.engine().aimX(), 360 - r - 4);
    // A steps the other way by the same 18 units, measured from the wall.
    key(Qt::Key_A);
    EXPECT_DOUBLE_EQ(view.engine().aimX(), 360 - r - 4 - 18);
    // W, S and Up are not drop keys, so the box stays empty until Down.
    key(Qt::Key_W);
    key(Qt::Key_S);
    key(Qt::Key_Up);
    EXPECT_TRUE(view.engine().bodies().empty());
    key(Qt::Key_Down);
    EXPECT_EQ(view.engine().bodies().size(), 1u);
    EXPECT_EQ(count("tap"), 1);
    key(Qt::Key_Space);  // within the cool-down
    EXPECT_EQ(view.engine().bodies().size(), 1u);
    cool(view);
    laterForSounds();
    // An auto-repeated Space still drops once the cool-down has run out.
    key(Qt::Key_Space, /*autoRepeat=*/true);
    EXPECT_EQ(view.engine().bodies().size(), 2u);
    EXPECT_EQ(count("tap"), 2);
}

TEST_F(FruitMergeViewTest, ATapDropsAtItsXTheNextChipFollowsAndTheCooldownRefusesTaps) {
    FruitMergeView& view = openView(kPhone);
    const int next = view.engine().nextTier();
    // Before any drop, the next-fruit badge shows the engine's next tier.
    EXPECT_EQ(view.nextBadge()->tier(), next);
    tapWorld(*view.board(), {120, 300});
    ASSERT_EQ(view.engine().bodies().size(), 1u);
    EXPECT_NEAR(view.engine().bodies()[0].x, 120, 1.0);
    // A drop makes the former next tier current and draws a new next, which the badge follows.
    EXPECT_EQ(view.engine().currentTier(), next);
    EXPECT_EQ(view.nextBadge()->tier(), view.engine().nextTier());
    frames(20);  // 0.32 s
    // The cool-down outlasts these 20 frames, so this tap is refused; the 4 frames after it end
    // the cool-down.
    tapWorld(*view.board(), {200, 300});
    EXPECT_EQ(view.engine().bodies().size(), 1u);
    frames(4);
    // A drag aims while it moves and drops at its release x.
    dragWorld(*view.board(), {60, 200}, {250, 200}, 6);
    ASSERT_EQ(view.engine().bodies().size(), 2u);
    // The second fruit has the tier that was next before the first drop, so its wall bound uses
    // that radius; 250 is clamped only if it lies past the wall.
    EXPECT_NEAR(view.engine().bodies()[1].x, std::min(250.0, 360 - Engine::radiusOf(next) - 4), 1.0);
}

TEST_F(FruitMergeViewTest, WhilePausedFruitsHangDropsAreRefusedAndDragsStillAim) {
    FruitMergeView& view = openView();
    key(Qt::Key_Space);
    frames(5);
    // Pausing 5 frames after the drop leaves the fruit in mid-fall.
    session->pause();
    const double y = view.engine().bodies()[0].y;
    frames(30);
    EXPECT_DOUBLE_EQ(view.engine().bodies()[0].y, y);
    EXPECT_GT(view.engine().dropCooldown(), 0);  // the cool-down waits too
    // The drag runs from x 180 left in five 20-unit steps to 80. Aiming still works while paused,
    // clamped at the left wall (radius plus 4).
    press(screenOf(*view.board(), {180, 200}));
    for (int i = 1; i <= 5; ++i) {
        moveTo(screenOf(*view.board(), {180 - 20.0 * i, 200}));
    }
    EXPECT_NEAR(view.engine().aimX(), std::max(80.0, Engine::radiusOf(view.engine().currentTier()) + 4), 1.0);
    release(screenOf(*view.board(), {80, 200}));
    // While paused, neither the release nor Space drops, so the box keeps one fruit.
    key(Qt::Key_Space);
    EXPECT_EQ(view.engine().bodies().size(), 1u);
    session->resume();
    frames(1);
    // y grows downward, so one frame after resuming the fruit is lower.
    EXPECT_GT(view.engine().bodies()[0].y, y);
}

TEST_F(FruitMergeViewTest, TheBoxFollowsTheDifficultysWidth) {
    // Starting here lets the difficulty be set before openView, which then reuses this session.
    start(QStringLiteral("fruit_merge"));
    session->setDifficulty(GameDifficulty::expert);
    FruitMergeView& expert = openView();
    // The expert box is 310 wide, and nearly equal sx and sy mean the board scales the world
    // uniformly.
    EXPECT_EQ(expert.board()->worldSize(), QSizeF(310, 520));
    EXPECT_NEAR(expert.board()->sx(), expert.board()->sy(), 0.01);
    session->setDifficulty(GameDifficulty::easy);
    // openView without a daily deal reuses the same session, now set to easy, whose box is 400
    // wide.
    FruitMergeView& easy = openView();
    EXPECT_EQ(easy.board()->worldSize(), QSizeF(400, 520));
}

TEST_F(FruitMergeViewTest, AWholeGameWithTapsDragsAndKeysEndsLostAndIsRecorded) {
    // A daily deal makes openView start a fresh seeded session.
    FruitMergeView& view = openView(kDesktop, Daily{"2026-12-16", 20261216});
    const BoardBox& board = *view.board();
    int drops = 0;
    int frameCount = 0;
    // Capped at 20000 frames so that a game that never ends fails at the assertion below rather
    // than hanging.
    while (result() == GameSessionStatus::playing && frameCount < 20000) {
        if (view.engine().dropCooldown() <= 0) {
            // x stays between 150 and 209. For example, drops = 3 gives 87 % 60 = 27, so x = 177.
            const double x = 150 + (drops * 29) % 60;
            // Rotating tap, drag and the Down key drives each input path within the same game.
            switch (drops % 3) {
                case 0: tapWorld(board, {x, 100}); break;
                case 1: dragWorld(board, {100, 100}, {x, 100}, 3); break;
                default: key(Qt::Key_Down); break;
            }
            ++drops;
        }
        laterForSounds();
        // Merge count and score are taken before the frame so the frame's effect can be compared.
        const int merges = count("merge");
        const int score = view.engine().score();
        frames(1);
        ++frameCount;
        EXPECT_LE(count("merge"), merges + 1);  // one chime a frame
        // A score rise within a frame must come with exactly one chime.
        if (view.engine().score() > score) {
            EXPECT_EQ(count("merge"), merges + 1);
        }
    }
    ASSERT_EQ(result(), GameSessionStatus::lost);
    EXPECT_TRUE(view.engine().gameOver());
    EXPECT_EQ(session->score(), view.engine().score());
    // The match record appears only later, so the test waits for it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("fruit_merge").size() == 1; }));
    EXPECT_EQ(matches("fruit_merge")[0].result, "lost");
    EXPECT_EQ(matches("fruit_merge")[0].score, view.engine().score());
    // After the end, 40 frames pass and a Space press adds no fruit.
    const auto bodies = view.engine().bodies().size();
    frames(40);
    key(Qt::Key_Space);
    EXPECT_EQ(view.engine().bodies().size(), bodies);
}

TEST_F(FruitMergeViewTest, ARestartEmptiesTheBoxAndADailySeedDropsTheSameTiers) {
    FruitMergeView& view = openView(kDesktop, Daily{"2026-12-16", 4242});
    std::vector<int> first;
    // Records the tier that is current before each of four drops, waiting out the cool-down after
    // each one.
    for (int i = 0; i < 4; ++i) {
        first.push_back(view.engine().currentTier());
        key(Qt::Key_Space);
        cool(view);
    }
    session->restart();
    // Pending events run before the engine is checked, so the view has handled the restart.
    QApplication::processEvents();
    EXPECT_TRUE(view.engine().bodies().empty());
    std::vector<int> again;
    for (int i = 0; i < 4; ++i) {
        again.push_back(view.engine().currentTier());
        key(Qt::Key_Space);
        cool(view);
    }
    // After the restart the same four tiers come again, so the daily seed starts the tier draws
    // over.
    EXPECT_EQ(again, first);
}

TEST_F(FruitMergeViewTest, Pictures) {
    struct Shot {
        const char* name;
        QSize size;
        bool dark;
    };
    for (const Shot& shot : {Shot{"fruit_merge_1280x800_light.png", kDesktop, false},
                             Shot{"fruit_merge_1280x800_dark.png", kDesktop, true},
                             Shot{"fruit_merge_390x844_light.png", kPhone, false},
                             Shot{"fruit_merge_390x844_dark.png", kPhone, true}}) {
        // Each shot passes a daily deal, so openView starts a fresh session and every picture
        // shows the same seeded game.
        FruitMergeView& view = openView(shot.size, Daily{"2026-12-16", 20261216});
        for (int i = 0; i < 14; ++i) {
            // x = 60 + (i * 67) % 260 spreads the 14 drops across the box. For example, i = 1
            // gives 127 and i = 4 gives 60 + 8 = 68.
            tapWorld(*view.board(), {60.0 + (i * 67) % 260, 100});
            cool(view);
            frames(10);
        }
        // Sixty more frames let the last fruits fall before the capture.
        frames(60);
        EXPECT_TRUE(savePng(QStringLiteral("fruit_merge"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
    // The 44-wide icon is placed at (20, 20) in an 84-square card, leaving 20 units on every side.
    auto* card = new QWidget;
    (new FruitMergeIcon(44, card))->move(20, 20);
    show(card, QSize(84, 84));
    EXPECT_TRUE(savePng(QStringLiteral("fruit_merge"), QStringLiteral("fruit_merge_icon.png"), AppTheme::light()));
}

}  // namespace
}  // namespace tolvaren
