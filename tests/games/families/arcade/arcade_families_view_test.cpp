// The ball rally, lane dodge, target aim and timing tap views played
// offscreen on the harness's frame ticker and timers to their end: the
// scores the session saw, the result and the recorded match; pausing
// freezes every loop.
#include "arcade_families_fixture.h"

#include "games/common/kit/board_box.h"
#include "games/families/family_hud.h"
#include "games/families/family_view_harness.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/bidi_text.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <utility>

namespace tolvaren {
namespace {

using testing::aimRecord;
using testing::arcadeModule;
using testing::laneRecord;
using testing::rallyRecord;
using testing::timingRecord;

// openView builds a module around View, starts the session under the id, sets a level other than
// 1, opens the module and returns the widget cast to View. The cast yields null when the widget is
// of another type, which each test asserts against.
class ArcadeFamiliesViewTest : public testing::FamilyViewHarness {
protected:
    template <class View, class Config>
    View* openView(const QString& id, Config record, int level = 1) {
        FrameTicker* frameTicker = &ticker;
        // The builder copies the record and the ticker pointer, so it refers to none of openView's
        // locals.
        auto module = arcadeModule(id, [record, frameTicker](QWidget* parent, GameSessionController* controller) -> QWidget* {
            // Only the rally and timing views take a ticker; the branch is chosen at compile time,
            // so the other view types are never built with four arguments.
            if constexpr (std::is_same_v<View, BallRallyView> || std::is_same_v<View, TimingTapView>) {
                return new View(controller, record, parent, frameTicker);
            } else {
                (void)frameTicker;
                return new View(controller, record, parent);
            }
        });
        // The session is started before setLevel and before the module builds the view.
        start(id);
        if (level != 1) {
            session->setLevel(level);
        }
        return qobject_cast<View*>(open(*module));
    }

    // A tap on the rally court at world x (the paddle's height).
    void tapCourt(BallRallyView* view, double x) {
        // The y is pinned to the paddle's row, so only x chooses where the paddle goes.
        tapWorld(*view->court(), QPointF(x, BallRallyEngine::kPlayerY));
    }
};

TEST_F(ArcadeFamiliesViewTest, ARallyIsWonWithThePaddleUnderTheBall) {
    const QString id = QStringLiteral("rally_win");
    auto* view = openView<BallRallyView>(id, rallyRecord());
    ASSERT_NE(view, nullptr);
    // Before any play the HUD shows both sides at zero and the goal of 5 from the record.
    EXPECT_EQ(view->hud()->text(), QStringLiteral("You 0 - 0 AI (Goal: 5)"));
    // The loop ends once the session leaves playing; the 20000-frame cap stops a run that never
    // ends.
    for (int i = 0; i < 20000 && result() == GameSessionStatus::playing; ++i) {
        const BallRallyEngine& engine = view->engine();
        // Tapping under the ball on every frame keeps the player's paddle beneath it.
        tapCourt(view, engine.ballX());
        // Keep the computer away from the ball so that it misses.
        if (engine.vy() < 0) {
            // The AI is sent to 282 or 38, the paddle limits the next test shows, on the side away
            // from the ball; 160 is midway between them.
            view->engine().setAiX(engine.ballX() < 160 ? 282 : 38);
        }
        frames(1);
    }
    ASSERT_TRUE(view->engine().won());
    EXPECT_EQ(view->engine().score(), 875);
    // Five player points and none for the AI: the HUD agrees with the engine's win.
    EXPECT_EQ(view->hud()->text(), QStringLiteral("You 5 - 0 AI (Goal: 5)"));
    // expectEnd checks that the session saw this id end with score 875 and a win.
    expectEnd(id, 875, true);
    const double y = view->engine().ballY();
    // After the end the ticker no longer moves the ball, so ten more frames leave its y unchanged.
    frames(10);
    EXPECT_EQ(view->engine().ballY(), y);
}

TEST_F(ArcadeFamiliesViewTest, ARallyIsLostWithThePaddleAwayFromTheBall) {
    const QString id = QStringLiteral("rally_lose");
    auto* view = openView<BallRallyView>(id, rallyRecord(230.0));
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 20000 && result() == GameSessionStatus::playing; ++i) {
        const BallRallyEngine& engine = view->engine();
        // The paddle is moved only while vy is positive, the same sign under which the win test
        // leaves the AI alone.
        if (engine.vy() > 0) {
            // A drag along the court puts the paddle on the far side.
            const double away = engine.ballX() < 160 ? 300 : 20;
            // The drag starts at court centre 160 and reaches the far side in 2 steps.
            dragWorld(*view->court(), QPointF(160, BallRallyEngine::kPlayerY), QPointF(away, BallRallyEngine::kPlayerY),
                      2);
        }
        frames(1);
    }
    ASSERT_TRUE(view->engine().lost());
    // The AI reaching five points, the rally goal, ends the match as a loss.
    EXPECT_EQ(view->engine().aiPoints(), 5);
    expectEnd(id, view->engine().score(), false);
    // A tap near an edge puts the paddle centre at the limit.
    tapCourt(view, 2);
    EXPECT_DOUBLE_EQ(view->engine().playerX(), 38);
    tapCourt(view, 318);
    EXPECT_DOUBLE_EQ(view->engine().playerX(), 282);
}

TEST_F(ArcadeFamiliesViewTest, ALaneGameIsWonCatchingBonuses) {
    const QString id = QStringLiteral("lane_win");
    const LaneDodgeConfig record = laneRecord(4, 600, true, 300);
    auto* view = openView<LaneDodgeView>(id, record);
    ASSERT_NE(view, nullptr);
    // Both chips come from the record and the starting lives before the first tick.
    EXPECT_EQ(chipText(view->goalChip()), QStringLiteral("Goal: 600"));
    EXPECT_EQ(chipText(view->livesChip()), QStringLiteral("Lives: 3"));
    int ticks = 0;
    // At most 200 ticks are played; the session's end stops the loop sooner.
    for (int i = 0; i < 200 && result() == GameSessionStatus::playing; ++i) {
        const LaneDodgeEngine& engine = view->engine();
        // The item that reaches row 7 on the next tick.
        for (const LaneObstacle& item : engine.obstacles()) {
            if (item.distance != 6) {
                continue;
            }
            if (item.isBonus) {
                // A tap on row 3 of the bonus's lane moves the runner into that lane, so the bonus
                // is caught.
                tap(view->cellCenter(item.lane, 3));
            } else if (item.lane == engine.playerLane()) {
                // A hazard in the runner's lane is dodged with D from lane 0 and A from any other
                // lane, so the move never leaves the road.
                key(item.lane == 0 ? Qt::Key_D : Qt::Key_A);
            }
        }
        // One tickMs interval advances exactly one tick, and after each tick the session's score
        // matches the engine's.
        timerInterval(std::chrono::milliseconds(record.tickMs));
        ++ticks;
        ASSERT_EQ(view->engine().tick(), ticks);
        EXPECT_EQ(session->score(), view->engine().score());
    }
    ASSERT_TRUE(view->engine().won());
    // The score must beat ten per tick, which the message credits to caught bonuses, and the goal
    // of 600 must fall within 60 ticks.
    EXPECT_GT(view->engine().score(), 10 * view->engine().tick()) << "bonuses were caught";
    EXPECT_LT(view->engine().tick(), 60);
    expectEnd(id, view->engine().score(), true);
    // Five more intervals after the end leave the tick count where it stopped.
    timerInterval(std::chrono::milliseconds(record.tickMs * 5));
    EXPECT_EQ(view->engine().tick(), ticks);
}

TEST_F(ArcadeFamiliesViewTest, ALaneGameIsLostToHazardsAndThePillsChangeLanes) {
    const QString id = QStringLiteral("lane_lose");
    const LaneDodgeConfig record = laneRecord(5, 750, false, 280);
    auto* view = openView<LaneDodgeView>(id, record);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->leftPill()->label(), QStringLiteral("Left"));
    // The five-lane road starts the runner in lane 2; each pill tap moves it one lane, left down
    // and right up.
    EXPECT_EQ(view->engine().playerLane(), 2);
    // Pill centres are mapped into the view's coordinates, because tap takes a point in the view.
    tap(view->leftPill()->mapTo(view, view->leftPill()->rect().center()));
    EXPECT_EQ(view->engine().playerLane(), 1);
    tap(view->rightPill()->mapTo(view, view->rightPill()->rect().center()));
    tap(view->rightPill()->mapTo(view, view->rightPill()->rect().center()));
    EXPECT_EQ(view->engine().playerLane(), 3);
    key(Qt::Key_Left);
    // The second argument marks auto-repeat, so only the first Left moves the runner, from 3 to 2.
    key(Qt::Key_Left, true);
    EXPECT_EQ(view->engine().playerLane(), 2) << "auto-repeat is ignored";
    for (int i = 0; i < 400 && result() == GameSessionStatus::playing; ++i) {
        for (const LaneObstacle& item : view->engine().obstacles()) {
            if (item.distance == 6 && !item.isBonus) {
                // Tapping the hazard's lane at row 7 puts the runner in its path, so each hazard
                // costs a life.
                tap(view->cellCenter(item.lane, 7));
            } else if (item.distance == 6 && item.lane == view->engine().playerLane()) {
                // A bonus coming into the runner's lane is dodged by moving one lane on, wrapping
                // 4 to 0, so no bonus is collected while lives run out.
                tap(view->cellCenter((item.lane + 1) % 5, 0));
            }
        }
        timerInterval(std::chrono::milliseconds(record.tickMs));
    }
    ASSERT_TRUE(view->engine().lost());
    // All three starting lives are gone when the game is lost.
    EXPECT_EQ(chipText(view->livesChip()), QStringLiteral("Lives: 0"));
    expectEnd(id, view->engine().score(), false);
    const int lane = view->engine().playerLane();
    // The key points at a lane that exists (Right from lane 0), so the unchanged lane shows that
    // input is ignored after the end.
    key(lane == 0 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(view->engine().playerLane(), lane);
}

// The interface in a language, and in its reading direction, while it lives.
class InterfaceLanguage {
public:
    // The locale is set with the given code and an empty second field; the application's direction
    // follows it, and processEvents lets widgets take the change before the test reads them.
    explicit InterfaceLanguage(const char* code) {
        CurrentLocalizations::instance().setLocale(AppLocale{QString::fromLatin1(code), QString()});
        QApplication::setLayoutDirection(CurrentLocalizations::instance().layoutDirection());
        QApplication::processEvents();
    }
    // Restores English and left to right, so later cases and tests start from there.
    ~InterfaceLanguage() {
        CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::processEvents();
    }
    // Copies are deleted so exactly one object restores the language.
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
};

// The road is not mirrored right to left, and neither are its pills: the
// pill standing at the left shows the left chevron and moves the runner to
// a lower lane, the one at the right to a higher lane. Only the labels are
// translated, each still led by its icon (on its right, right to left).
TEST_F(ArcadeFamiliesViewTest, RightToLeftThePillsKeepTheRoadsSides) {
    // Each language gets its own view and id; the language is set after the resize and restored to
    // English at the end of each pass.
    for (const char* code : {"ar", "he"}) {
        SCOPED_TRACE(code);
        auto* view = openView<LaneDodgeView>(QStringLiteral("lane_rtl_") + QString::fromLatin1(code), laneRecord(5));
        ASSERT_NE(view, nullptr);
        resize(kPhone);
        const InterfaceLanguage language(code);
        ASSERT_EQ(view->layoutDirection(), Qt::RightToLeft);
        CartoonPillButton* atLeft = view->leftPill();
        CartoonPillButton* atRight = view->rightPill();
        // The pills are sorted by where their centres sit, so the checks hold whichever pill the
        // layout places left.
        if (centreOf(atRight).x() < centreOf(atLeft).x()) {
            std::swap(atLeft, atRight);
        }
        EXPECT_EQ(atLeft->iconName().toStdString(), "chevron_left_rounded");
        EXPECT_EQ(atRight->iconName().toStdString(), "chevron_right_rounded");
        EXPECT_EQ(atLeft->label().toStdString(), currentTexts().hudLeft().toStdString());
        EXPECT_EQ(atRight->label().toStdString(), currentTexts().hudRight().toStdString());
        EXPECT_NE(atLeft->label().toStdString(), "Left");
        for (CartoonPillButton* pill : {atLeft, atRight}) {
            EXPECT_EQ(pill->layoutDirection(), Qt::RightToLeft);
            // Right to left, the icon sits right of the label; one pixel of slack allows edges
            // that touch.
            EXPECT_GE(pill->iconRect().left(), pill->labelRect().right() - 1);
        }
        ASSERT_EQ(view->engine().playerLane(), 2);
        // From lane 2, two taps on the left pill reach lane 0 and three on the right pill reach
        // lane 3.
        tap(centreOf(atLeft));
        EXPECT_EQ(view->engine().playerLane(), 1);
        tap(centreOf(atLeft));
        EXPECT_EQ(view->engine().playerLane(), 0);
        tap(centreOf(atRight));
        tap(centreOf(atRight));
        tap(centreOf(atRight));
        EXPECT_EQ(view->engine().playerLane(), 3);
    }
}

TEST_F(ArcadeFamiliesViewTest, TheRoadIsPaintedOncePerLaneCountAndSize) {
    auto* view = openView<LaneDodgeView>(QStringLiteral("lane_road"), laneRecord(3, 600, true, 300));
    ASSERT_NE(view, nullptr);
    // grab() paints the view offscreen; the first paint draws the road exactly once.
    view->grab();
    ASSERT_EQ(view->board()->roadPaints(), 1);
    // Six ticks, each followed by a repaint, leave the count at 1: moving obstacles reuse the road
    // already painted.
    for (int i = 0; i < 6; ++i) {
        timerInterval(std::chrono::milliseconds(300));
        view->grab();
    }
    EXPECT_EQ(view->engine().tick(), 6);
    EXPECT_EQ(view->board()->roadPaints(), 1);
    // A smaller board paints it again.
    resize(QSize(320, 420));
    view->grab();
    EXPECT_EQ(view->board()->roadPaints(), 2);
}

TEST_F(ArcadeFamiliesViewTest, AnAimGameIsPlayedToItsEndWithClicks) {
    const QString id = QStringLiteral("aim_view");
    auto* view = openView<TargetAimView>(id, aimRecord(8, 750));
    ASSERT_NE(view, nullptr);
    // The wind ("→ +12") is one left-to-right unit inside the sentence.
    const QString wind =
        BidiText::leftToRightUnit(QString::fromStdString(TargetAimEngine::windText(view->engine().wind())));
    // The HUD joins round, wind and goal with bullets (U+2022) around the wrapped wind text.
    EXPECT_EQ(view->hud()->text(), QStringLiteral("Round: 8 \u2022 Wind: ") + wind + QStringLiteral(" \u2022 Goal: 750"));
    // A miss, then shots at the target against the wind.
    const TargetAimEngine& engine = view->engine();
    // The shot goes to the edge away from the target (0.98 when targetX is under 0.5, else 0.02)
    // and misses: one shot spent, no score, yet a hit mark is set.
    tap(view->fieldPoint(engine.targetX() < 0.5 ? 0.98 : 0.02, 0.95));
    EXPECT_EQ(engine.shotsLeft(), 7);
    EXPECT_EQ(engine.score(), 0);
    ASSERT_TRUE(engine.lastHitX().has_value());
    int shots = 1;
    while (result() == GameSessionStatus::playing && shots < 8) {
        // Aiming at targetX minus the wind offsets the shot by the wind, which lets every later
        // shot hit.
        tap(view->fieldPoint(engine.targetX() - engine.wind(), engine.targetY()));
        ++shots;
        EXPECT_EQ(session->score(), engine.score());
    }
    ASSERT_TRUE(engine.won());
    EXPECT_EQ(engine.score(), 800);
    // Five shots are the miss plus four hits; 800 over four hits is 200 each, which first passes
    // 750 on the fourth hit.
    EXPECT_EQ(shots, 5);
    expectEnd(id, 800, true);
    tap(view->fieldPoint(engine.targetX(), engine.targetY()));
    // A tap after the win spends nothing, so 8 − 5 = 3 shots stay left.
    EXPECT_EQ(engine.shotsLeft(), 3);
}

TEST_F(ArcadeFamiliesViewTest, AnAimGameRunsOutOfShots) {
    const QString id = QStringLiteral("aim_lose");
    // At level 23 the record's goal of 700 becomes 1624.
    auto* view = openView<TargetAimView>(id, aimRecord(8, 700), 23);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->engine().config().targetScore, 1624);
    for (int i = 0; i < 8; ++i) {
        // All eight shots hit, at 200 each that is 1600, still under 1624, so the game is lost
        // when the shots run out.
        tap(view->fieldPoint(view->engine().targetX() - view->engine().wind(), view->engine().targetY()));
    }
    ASSERT_TRUE(view->engine().lost());
    expectEnd(id, 1600, false);
}

TEST_F(ArcadeFamiliesViewTest, ATimingGameIsPlayedWithTheSpaceKey) {
    const QString id = QStringLiteral("timing_view");
    auto* view = openView<TimingTapView>(id, timingRecord(650, 1.0, 0.22));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(chipText(view->streakChip()), QStringLiteral("Streak: 0x"));
    EXPECT_EQ(view->actionButton()->text(), QStringLiteral("Submit"));
    // The ticker moves the cursor and reports nothing.
    frames(10);
    // Ten frames at speed 1.0 move the cursor to 0.16, and movement alone reports no score to the
    // session.
    EXPECT_NEAR(view->engine().cursor(), 0.16, 1e-9);
    EXPECT_TRUE(scores.empty());
    EXPECT_FALSE(view->stage()->inZone());
    // A miss with the button, then hits with the space key.
    view->engine().setCursor(0.0);
    const QPoint button = view->actionButton()->mapTo(view, view->actionButton()->rect().center());
    tap(button);
    EXPECT_EQ(view->engine().lives(), 2);
    EXPECT_EQ(chipText(view->livesChip()), QStringLiteral("Lives: 2"));
    // The missed button press counts as the first tap.
    int presses = 1;
    for (int i = 0; i < 5000 && result() == GameSessionStatus::playing; ++i) {
        frames(1);
        // Presses come only within 0.03 of the zone centre, the hits the score comment below
        // counts as perfect.
        if (view->engine().inZone() && std::abs(view->engine().cursor() - view->engine().zoneCenter()) < 0.03) {
            EXPECT_TRUE(view->stage()->inZone());
            // The auto-repeat press comes first and must not count; the real press then adds one
            // tap.
            key(Qt::Key_Space, true);
            EXPECT_EQ(view->engine().taps(), presses) << "auto-repeat is ignored";
            key(Qt::Key_Space);
            ++presses;
            EXPECT_EQ(session->score(), view->engine().score());
        }
    }
    ASSERT_TRUE(view->engine().won());
    // Five perfect hits after the miss: 135 + 150 + 165 + 180 + 195.
    EXPECT_EQ(view->engine().streak(), 5);
    EXPECT_EQ(view->engine().score(), 825);
    expectEnd(id, 825, true);
    key(Qt::Key_Space);
    // A press after the win adds no tap.
    EXPECT_EQ(view->engine().taps(), presses);
}

// Filipino chip texts wrap the HUD onto a second row at phone width: the
// column gives the HUD and the board the height they need at its width, so
// the action button keeps its whole height inside the view. At desktop width
// the HUD is one row and the column as high as before, centred.
TEST_F(ArcadeFamiliesViewTest, TheTimingColumnTakesTheHeightItsWrappedHudNeeds) {
    // Filipino is chosen before the view opens, so its chip texts are in place from the first
    // layout.
    useLanguage(QStringLiteral("fil"));
    auto* view = openView<TimingTapView>(QStringLiteral("timing_fil"), timingRecord());
    ASSERT_NE(view, nullptr);
    QWidget* hud = view->streakChip()->parentWidget();
    QWidget* column = hud->parentWidget();
    ASSERT_NE(column, nullptr);
    // At the starting size the column keeps its size hint and is centred vertically in the view.
    EXPECT_EQ(column->height(), column->sizeHint().height());
    EXPECT_EQ(column->geometry().center().y(), view->rect().center().y());

    // At 366 px wide the chips no longer fit one row, which the next assert confirms.
    resize(QSize(366, 844));
    ASSERT_GT(hud->heightForWidth(hud->width()), hud->sizeHint().height()) << "the HUD wraps";
    EXPECT_GE(column->height(), column->heightForWidth(column->width()));
    EXPECT_GE(hud->height(), hud->heightForWidth(hud->width()));
    TimingActionButton* button = view->actionButton();
    EXPECT_EQ(button->height(), TimingActionButton::kHeight);
    // The whole button lies inside the column, and the column inside the view.
    EXPECT_TRUE(column->geometry().contains(QRect(button->mapTo(column, QPoint(0, 0)), button->size())));
    EXPECT_TRUE(view->rect().contains(column->geometry()));
}

TEST_F(ArcadeFamiliesViewTest, PausingFreezesEveryLoop) {
    // Each case gives an opener and reads its loop's state as a double, so one body checks all
    // three views.
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        std::function<double(QWidget*)> state;
    };
    const std::vector<Case> cases = {
        {"rally", [this] { return openView<BallRallyView>(QStringLiteral("rally_pause"), rallyRecord()); },
         [](QWidget* w) { return qobject_cast<BallRallyView*>(w)->engine().ballY(); }},
        {"lane", [this] { return openView<LaneDodgeView>(QStringLiteral("lane_pause"), laneRecord()); },
         [](QWidget* w) { return qobject_cast<LaneDodgeView*>(w)->engine().tick(); }},
        {"timing", [this] { return openView<TimingTapView>(QStringLiteral("timing_pause"), timingRecord()); },
         [](QWidget* w) { return qobject_cast<TimingTapView*>(w)->engine().cursor(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* view = c.open();
        ASSERT_NE(view, nullptr);
        // The first 20 frames let the loop start; the next 20 must change the state, showing it
        // runs.
        frames(20);
        const double moving = c.state(view);
        frames(20);
        EXPECT_NE(c.state(view), moving);
        session->pause();
        const double paused = c.state(view);
        // Both the ticker and a 2 s timer interval run while paused, covering loops driven by
        // frames and by the timer.
        frames(40);
        timerInterval(std::chrono::seconds(2));
        EXPECT_EQ(c.state(view), paused);
        session->resume();
        frames(20);
        // After resume the same frames change the state again.
        EXPECT_NE(c.state(view), paused);
    }
}

TEST_F(ArcadeFamiliesViewTest, ARestartAfterPlayResetsTheEngineInPlace) {
    auto* view = openView<TargetAimView>(QStringLiteral("aim_restart"), aimRecord());
    ASSERT_NE(view, nullptr);
    // Two restarts before any play leave the full eight shots.
    session->restart();
    session->restart();
    EXPECT_EQ(view->engine().shotsLeft(), 8);
    // A corner shot spends one shot and sets a hit mark for the restart to clear.
    tap(view->fieldPoint(0.02, 0.98));
    ASSERT_EQ(view->engine().shotsLeft(), 7);
    session->restart();
    EXPECT_EQ(view->engine().shotsLeft(), 8);
    EXPECT_FALSE(view->engine().lastHitX().has_value());
    // The restart resets the engine in place: the fixture still holds the same view.
    EXPECT_EQ(view, this->view());

    auto* lanes = openView<LaneDodgeView>(QStringLiteral("lane_restart"), laneRecord());
    ASSERT_NE(lanes, nullptr);
    session->restart();
    // laneRecord's default tickMs is 300, so three intervals give three ticks.
    timerInterval(std::chrono::milliseconds(300 * 3));
    ASSERT_EQ(lanes->engine().tick(), 3);
    // Pausing and resuming first does not stop the restart from setting the tick back to 0 and the
    // runner to lane 2.
    session->pause();
    session->resume();
    session->restart();
    EXPECT_EQ(lanes->engine().tick(), 0);
    EXPECT_EQ(lanes->engine().playerLane(), 2);
}

}  // namespace
}  // namespace tolvaren
