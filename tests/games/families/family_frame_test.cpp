// The frame shared by the family views: level scaling, the cluster pop
// colour rule, the restart rule (first notification, played test, paused,
// score, a later reset), the end-of-action reports, and the loops that stop
// when the frame hides a view it replaces.
#include "games/families/casual/cluster_pop_fixture.h"
#include "games/common/game_view_harness.h"
#include "games/families/casual/cluster_pop_game.h"
#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "games/families/family_view_base.h"

#include "core/session/game_session_controller.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

namespace tolvaren {
namespace {

using namespace std::chrono_literals;

// The game id each harness test starts and under which the recorded matches are then looked up.
const QString kGameId = QStringLiteral("family_frame_test");

// A family view whose engine only counts: steps of its loop and resets;
// its played test is a flag the test sets.
class CountingView : public FamilyViewBase {
public:
    // Which loop the constructor starts: none, one step per ticker frame, or one step every 450
    // ms.
    enum class Loop { none, frame, periodic };

    // The restart rule is installed before either loop starts, so a view of any loop kind keeps
    // the restart behaviour the tests below check.
    CountingView(GameSessionController* controller, Loop loop, FrameTicker* ticker = nullptr)
        : FamilyViewBase(controller, nullptr) {
        // The first callback is the played test and only reads `played`, which each test sets by
        // hand; the second callback only counts, so `resets` shows how many times the rule reset
        // in place.
        installRestartRule([this] { return played; }, [this] { ++resets; });
        if (loop == Loop::frame) {
            // The step is driven by the given ticker, so the harness's `frames()` decides how many
            // steps happen.
            startFrameLoop([this] { ++steps; }, ticker);
        } else if (loop == Loop::periodic) {
            // Each tick reports the running total as an ongoing score: after two ticks the score
            // is 2 × 10 = 20.
            startPeriodicLoop(450ms, [this] {
                ++steps;
                reportEveryInput(steps * 10, FamilyResult::ongoing);
            });
        }
    }

    // Exposes the protected keyboard switch so the key test can enable it before the view is
    // shown.
    void useKeyboard() { enableKeyboard(); }

    // Public so the tests can set and read it directly; the played test returns it unchanged.
    bool played = false;
    int resets = 0;
    int steps = 0;
    std::vector<GameDirection> directions;
    int otherKeys = 0;

protected:
    // Direction keys are kept in arrival order so the key test can compare the whole sequence.
    void directionKey(GameDirection direction) override { directions.push_back(direction); }
    void otherKey(QKeyEvent*) override { ++otherKeys; }
};

class FamilyFrameTest : public testing::GameViewHarness {
protected:
    CountingView* openCounting(CountingView::Loop loop) {
        start(kGameId);
        // The view is bound to the session just started and to the harness ticker, so `frames()`
        // and `timerInterval()` drive its loops.
        return show(new CountingView(session.get(), loop, &ticker));
    }
};

// The integer cases follow value × (1 + k × (level − 1)) with halves rounded away from zero: 1200
// at L3 with 0.08 is 1200 × 1.16 = 1392, and 25 at L2 with 0.06 is 26.5, which becomes 27.
TEST(FamilyScalingTest, LevelsScaleSettingsAndRoundHalvesAwayFromZero) {
    struct Case {
        int value;
        int level;
        double k;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{1200, 1, 0.08, 1200},
                                           {1200, 2, 0.08, 1296},
                                           {1200, 3, 0.08, 1392},
                                           {1200, 30, 0.08, 3984},
                                           {25, 2, 0.06, 27},
                                           {150, 2, 0.05, 158},
                                           {650, 2, 0.05, 683},
                                           {650, 4, 0.05, 747}}) {
        EXPECT_EQ(family::scaleInt(c.value, c.level, c.k), c.expected) << c.value << " at L" << c.level;
    }
    // 240 × (1 + 0.025 × 29) = 240 × 1.725 = 414; at level 1 the factor is 1, so 3.0 stays 3.0.
    EXPECT_DOUBLE_EQ(family::scaleReal(240.0, 30, 0.025), 414.0);
    EXPECT_DOUBLE_EQ(family::scaleReal(3.0, 1, 0.02), 3.0);
}

// Hard and expert add one colour and the result is held within 3..8: 4 becomes 5, 8 stays 8, and 2
// becomes 3 even on easy and normal.
TEST(FamilyScalingTest, HardAndExpertAddOneColourWithinThreeToEight) {
    struct Case {
        int colours;
        GameDifficulty difficulty;
        int expected;
    };
    const std::vector<Case> cases = {
        {4, GameDifficulty::easy, 4},   {4, GameDifficulty::normal, 4}, {4, GameDifficulty::hard, 5},
        {4, GameDifficulty::expert, 5}, {8, GameDifficulty::hard, 8},   {8, GameDifficulty::expert, 8},
        {2, GameDifficulty::easy, 3},   {2, GameDifficulty::normal, 3}, {2, GameDifficulty::hard, 3},
        {2, GameDifficulty::expert, 3},
    };
    for (const Case& c : cases) {
        ClusterPopConfig config;
        config.colorCount = c.colours;
        config.targetScore = 1200;
        // Level 3 scales the target alongside the colours: 1200 becomes 1392 whatever the
        // difficulty.
        const ClusterPopConfig scaled = ClusterPopView::scaledConfig(config, 3, c.difficulty);
        EXPECT_EQ(scaled.colorCount, c.expected) << c.colours << " on " << static_cast<int>(c.difficulty);
        EXPECT_EQ(scaled.targetScore, 1392);
    }
}

// The view sees no nonce until its first notification; here that notification is a restart, yet
// the rule only records it and never resets, even though `played` is set.
TEST_F(FamilyFrameTest, TheFirstNotificationOnlyRecordsTheNonceEvenOnARestart) {
    CountingView* view = openCounting(CountingView::Loop::none);
    EXPECT_EQ(view->seenRestartNonce(), std::nullopt);
    view->played = true;
    session->restart();
    EXPECT_EQ(view->resets, 0);
    EXPECT_EQ(view->seenRestartNonce(), session->restartNonce());
    // A later restart resets in place.
    session->restart();
    EXPECT_EQ(view->resets, 1);
    EXPECT_EQ(view->seenRestartNonce(), session->restartNonce());
}

// Each case shows one condition that must hold before a pending restart may reset: the played test
// returns true, the session is not paused, and the score is 0.
TEST_F(FamilyFrameTest, ARestartWaitsForPlayingAtScoreZeroWithThePlayedTest) {
    struct Case {
        const char* name;
        // After a restart the view has not played in: `hold` notifies while
        // the rule must still wait, `release` notifies once it may reset.
        std::function<void(CountingView&)> hold;
        std::function<void(CountingView&)> release;
    };
    const std::vector<Case> cases = {
        {"played test false", [](CountingView&) {},
         [this](CountingView& v) {
             v.played = true;
             // A clock notification with nothing else changed lets the rule act on the pending
             // restart.
             timerInterval(1s);  // the session clock notifies
         }},
        {"paused",
         [this](CountingView& v) {
             v.played = true;
             session->pause();
         },
         [this](CountingView&) { session->resume(); }},
        {"score above 0",
         [this](CountingView& v) {
             v.played = true;
             session->updateScore(10);
         },
         [this](CountingView&) { session->updateScore(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingView* view = openCounting(CountingView::Loop::none);
        // A notification with no restart yet records the starting nonce, so the restart below is a
        // later one that may reset.
        timerInterval(1s);  // the first notification records nonce 0
        ASSERT_EQ(view->seenRestartNonce(), 0);
        session->restart();
        c.hold(*view);
        EXPECT_EQ(view->resets, 0);
        // While held, the pending nonce is left untaken, so the release notification can still
        // reset for it.
        EXPECT_EQ(view->seenRestartNonce(), 0);  // the new nonce is not taken
        c.release(*view);
        EXPECT_EQ(view->resets, 1);
        // Released, the rule resets exactly once and records nonce 1.
        EXPECT_EQ(view->seenRestartNonce(), 1);
    }
}

// `reportAcceptedInput` reports only when its first argument is true and returns that choice; even
// a refused input carrying `won` neither scores nor ends the session.
TEST_F(FamilyFrameTest, OnlyAnAcceptedInputReportsAndEveryInputReportsAlways) {
    CountingView* view = openCounting(CountingView::Loop::none);
    EXPECT_FALSE(view->reportAcceptedInput(false, 90, FamilyResult::won));
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(result(), GameSessionStatus::playing);

    EXPECT_TRUE(view->reportAcceptedInput(true, 40, FamilyResult::ongoing));
    EXPECT_EQ(session->score(), 40);
    // An ended result ends the session, and later reports are ignored.
    view->reportEveryInput(40, FamilyResult::lost);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    // A later report changes nothing: the session has ended.
    view->reportEveryInput(70, FamilyResult::won);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    // Storage writes are settled first, so the single recorded match can be read synchronously.
    settleStorage(kGameId.toStdString());
    ASSERT_EQ(matches(kGameId.toStdString()).size(), 1u);
    EXPECT_EQ(matches(kGameId.toStdString()).front().result, "lost");
}

// A frame loop takes one step per frame, whatever the gap, stops while the session is paused, and
// stops for good once the view is hidden.
TEST_F(FamilyFrameTest, AFrameLoopStepsOncePerFrameOnlyWhilePlayingAndAttached) {
    CountingView* view = openCounting(CountingView::Loop::frame);
    frames(3);
    EXPECT_EQ(view->steps, 3);
    // Steps count frames, not elapsed time: a 250 ms frame still adds exactly one step.
    frameAfterGap(250ms);  // a long frame is still one step
    EXPECT_EQ(view->steps, 4);
    session->pause();
    frames(2);
    EXPECT_EQ(view->steps, 4);
    session->resume();
    frames(1);
    EXPECT_EQ(view->steps, 5);

    // The frame replaces the view: hidden, then deleted later.
    view->played = true;
    // Hiding the view itself marks it detached and stops its loop.
    view->hide();
    EXPECT_TRUE(view->isDetached());
    EXPECT_FALSE(view->isLoopRunning());
    frames(3);
    EXPECT_EQ(view->steps, 5);
    // A detached view ignores restarts: after the first restart records the nonce, the second
    // would reset an attached view with `played` set, but `resets` stays 0.
    session->restart();
    session->restart();
    EXPECT_EQ(view->resets, 0);
}

// Two 450 ms intervals give two steps and a score of 20; after hiding, 2000 ms would have been
// four more ticks, yet steps and score stay put.
TEST_F(FamilyFrameTest, APeriodicLoopStopsWhenTheViewIsHidden) {
    CountingView* view = openCounting(CountingView::Loop::periodic);
    timerInterval(450ms);
    timerInterval(450ms);
    EXPECT_EQ(view->steps, 2);
    EXPECT_EQ(session->score(), 20);
    view->hide();
    EXPECT_FALSE(view->isLoopRunning());
    timerInterval(2000ms);
    EXPECT_EQ(view->steps, 2);
    EXPECT_EQ(session->score(), 20);
}

// Hiding only the parent hides the view implicitly but does not detach it, so the frame loop steps
// again once the parent is shown.
TEST_F(FamilyFrameTest, AParentHiddenDoesNotDetachTheView) {
    start(kGameId);
    auto* parent = show(new QWidget);
    auto* view = new CountingView(session.get(), CountingView::Loop::frame, &ticker);
    view->setParent(parent);
    view->show();
    parent->hide();
    EXPECT_FALSE(view->isDetached());
    parent->show();
    // The show events are processed before frames are advanced, so the loop is running when the
    // frame arrives.
    QApplication::processEvents();
    frames(1);
    EXPECT_EQ(view->steps, 1);
}

TEST_F(FamilyFrameTest, KeysGoToTheViewOnKeyDownOnly) {
    start(kGameId);
    auto* view = new CountingView(session.get(), CountingView::Loop::none);
    view->useKeyboard();
    show(view);
    // The view takes focus on its first show without being clicked, so the key events below reach
    // it.
    EXPECT_EQ(view->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(view->focusWidget(), view);  // taken on the first show
    // Left maps to left and W to up; the auto-repeated Down is dropped entirely, appearing neither
    // as a direction nor as another key; Space goes to `otherKey`.
    key(Qt::Key_Left);
    key(Qt::Key_W);
    key(Qt::Key_Down, /*autoRepeat=*/true);
    key(Qt::Key_Space);
    EXPECT_EQ(view->directions, (std::vector<GameDirection>{GameDirection::left, GameDirection::up}));
    EXPECT_EQ(view->otherKeys, 1);
}

// A cluster pop view on an 8 × 7 board with goal 1200: refused taps change nothing, and an
// accepted tap scores, counts a move and starts the flip animation.
TEST_F(FamilyFrameTest, ARefusedTapReportsNothingAndAnAcceptedOneFlipsItsCells) {
    auto module = testing::clusterModule(kGameId, testing::clusterRecord(8, 7, 4, 1200), std::nullopt, &ticker);
    auto* view = qobject_cast<ClusterPopView*>(open(*module));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->board()->isFlipping());  // the first deal appears at once
    EXPECT_EQ(view->goalChip()->text(), QStringLiteral("Goal: 1200"));
    EXPECT_EQ(view->movesChip()->text(), QStringLiteral("Moves: 0"));

    std::optional<std::pair<int, int>> lone;
    // Scans the 8 rows and 7 columns for a cell whose cluster is only itself, which a tap must
    // refuse.
    for (int r = 0; r < 8 && !lone; ++r) {
        for (int c = 0; c < 7 && !lone; ++c) {
            if (view->engine().findCluster(r, c).size() == 1) {
                lone = std::make_pair(r, c);
            }
        }
    }
    ASSERT_TRUE(lone.has_value());
    const auto before = view->engine().grid();
    tap(view->cellCenter(lone->first, lone->second));
    // A tap that misses every cell is refused too, so no score is reported and the grid is
    // unchanged.
    tap(QPointF(2, 2));  // outside the board
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(view->engine().grid(), before);
    EXPECT_FALSE(view->board()->isFlipping());

    const auto group = testing::firstGroup(view->engine());
    ASSERT_TRUE(group.has_value());
    tap(view->cellCenter(group->first, group->second));
    EXPECT_EQ(view->engine().moves(), 1);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back(), view->engine().score());
    EXPECT_EQ(view->movesChip()->text(), QStringLiteral("Moves: 1"));
    EXPECT_TRUE(view->board()->isFlipping());
    // At 14 frames the 200 ms flip has finished.
    frames(14);  // 200 ms
    EXPECT_FALSE(view->board()->isFlipping());

    // Switching the language retranslates the chip's label but keeps its value, so the text still
    // ends in ": 1200".
    useChinese();
    EXPECT_NE(view->goalChip()->text(), QStringLiteral("Goal: 1200"));
    EXPECT_TRUE(view->goalChip()->text().endsWith(QStringLiteral(": 1200")));
}

// The cases fit angle = 1.1 × (1 − t) and scale = 0.55 + 0.45 × t with t held within 0..1.2, while
// opacity stays 0 up to t = 0.15 and then rises linearly to 1 at t = 1.0: at 0.575 it is 0.425 /
// 0.85 = 0.5.
TEST(ClusterPopFlipTest, OpacityTurnAndScaleFollowTheAnimationValue) {
    struct Case {
        double t;
        double opacity;
        double angle;
        double scale;
    };
    for (const Case& c : std::vector<Case>{{-0.3, 0.0, 1.1, 0.55},
                                           {0.0, 0.0, 1.1, 0.55},
                                           {0.15, 0.0, 0.935, 0.6175},
                                           {0.575, 0.5, 0.4675, 0.80875},
                                           {1.0, 1.0, 0.0, 1.0},
                                           {1.2, 1.0, -0.22, 1.09},
                                           {1.5, 1.0, -0.22, 1.09}}) {
        const ClusterPopBoard::FlipLook look = ClusterPopBoard::flipLook(c.t);
        EXPECT_NEAR(look.opacity, c.opacity, 1e-9) << c.t;
        EXPECT_NEAR(look.angle, c.angle, 1e-9) << c.t;
        EXPECT_NEAR(look.scale, c.scale, 1e-9) << c.t;
    }
}

// Chips of 60 × 30 are laid out in centred rows; when right to left, the first chip takes the
// rightmost slot.
TEST(FamilyHudRowTest, ChipsWrapInCentredRowsInReadingOrder) {
    struct Case {
        const char* name;
        int width;
        Qt::LayoutDirection direction;
    };
    for (const Case& c : std::vector<Case>{{"one row", 400, Qt::LeftToRight},
                                           {"wrapped", 150, Qt::LeftToRight},
                                           {"right to left", 400, Qt::RightToLeft}}) {
        SCOPED_TRACE(c.name);
        FamilyHudRow row;
        row.setLayoutDirection(c.direction);
        std::vector<QWidget*> chips;
        for (int i = 0; i < 3; ++i) {
            auto* chip = new QWidget;
            chip->setFixedSize(60, 30);
            row.addChip(chip);
            chips.push_back(chip);
        }
        // The height comes from the flow for the width; the row is then resized and the flow given
        // its rect, so the chips get their geometry.
        const int height = row.flow()->heightForWidth(c.width);
        row.resize(c.width, height);
        row.flow()->setGeometry(row.rect());
        if (c.width == 150) {
            // 60 + 8 + 60 fits, the third wraps 6 below; each row centred.
            EXPECT_EQ(height, 30 + FamilyHudRow::kRunSpacing + 30);
            EXPECT_EQ(chips[0]->geometry(), QRect(11, 0, 60, 30));
            EXPECT_EQ(chips[1]->geometry(), QRect(79, 0, 60, 30));
            EXPECT_EQ(chips[2]->geometry(), QRect(45, 36, 60, 30));
            continue;
        }
        EXPECT_EQ(height, 30);
        // At 400 wide, the three chips with two gaps of 8 span 196, so each row starts at (400 −
        // 196) / 2 = 102 and slots step by 60 + 8 = 68.
        const int left = (400 - (3 * 60 + 2 * FamilyHudRow::kSpacing)) / 2;
        const bool rtl = c.direction == Qt::RightToLeft;
        for (int i = 0; i < 3; ++i) {
            const int slot = rtl ? 2 - i : i;
            EXPECT_EQ(chips[static_cast<std::size_t>(i)]->x(), left + slot * 68) << i;
        }
    }
}

}  // namespace
}  // namespace tolvaren
