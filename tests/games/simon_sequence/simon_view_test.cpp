/*
 * Drives SimonView over a real GameSessionController with the fixture's fake timers, clicking pads
 * through mouse events and reading which pad is lit. The watch helper steps time in 10 ms slices
 * while playback runs and records each newly lit pad and the time taken, so a test can repeat
 * exactly what the view showed. Tests cover a won and a lost game with their recorded matches,
 * restart, pausing before or during playback, the pad-centre animation under a hand-driven
 * FrameTicker, closing the view mid playback, and the module's metadata.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/simon_sequence/simon_sequence_module.h"
#include "games/simon_sequence/ui/simon_view.h"
#include "shared/rendering/frame_ticker.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <chrono>
#include <memory>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;
using testing::PuzzleSessionFixture;
using testing::waitUntil;

// Used both to start sessions and to look up recorded matches.
const std::string kGameId = "simon_sequence";

class SimonViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start() { return startSession(QString::fromStdString(kGameId)); }

    // Sized to 1280 x 800 and shown before any click or playback check.
    static std::unique_ptr<SimonView> show(GameSessionController& session) {
        auto view = std::make_unique<SimonView>(&session);
        view->resize(1280, 800);
        view->show();
        return view;
    }

    // Press and release at the pad's centre are sent synchronously with sendEvent, so the view has
    // handled the tap when click returns.
    static void click(SimonView& view, int pad) {
        const QPointF point = view.padCentre(pad);
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    // Steps the playback through, noting the pads it lights; a person's eyes.
    std::vector<int> watch(SimonView& view) {
        std::vector<int> seen;
        // A pad still lit by the tap that ended the round is not part of the playback.
        std::optional<int> last = view.litPad();
        int elapsed = 0;
        // The 20 s cap ends the loop if playback never stops.
        while (view.playingBack() && elapsed < 20000) {
            timers->advance(milliseconds(10));
            elapsed += 10;
            // A pad counts when it is lit and differs from the previous slice. Because last
            // returns to empty in the dark gap between pads, one pad shown twice in a row is
            // counted twice.
            if (view.litPad() && view.litPad() != last) {
                seen.push_back(*view.litPad());
            }
            last = view.litPad();
        }
        // Kept so tests can check playback length, e.g. 350 + 600 × 3 = 2150 ms for three pads.
        lastPlaybackMs = elapsed;
        return seen;
    }

    // Set by watch, in whole 10 ms steps.
    int lastPlaybackMs = 0;
};

TEST_F(SimonViewTest, RepeatingEveryShownSequenceWinsWith1100) {
    auto session = start();
    auto view = show(*session);
    // The level-one target is 6 and the first round shows 2 pads, hence 2/6.
    EXPECT_EQ(view->roundLabel()->text(), QStringLiteral("🧠 Round: 2/6"));
    EXPECT_TRUE(view->playingBack());
    for (int length = 2; length <= 6; ++length) {
        const std::vector<int> shown = watch(*view);
        ASSERT_EQ(static_cast<int>(shown.size()), length);
        // Playback lasts a 350 ms lead-in plus 600 ms per pad, measured to the 10 ms step: 1550 ms
        // for two pads.
        EXPECT_EQ(lastPlaybackMs, 350 + 600 * length);
        EXPECT_EQ(shown, view->engine().sequence());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            click(*view, shown[i]);
            // A tap lights the tapped pad at once.
            EXPECT_EQ(view->litPad(), shown[i]);
            if (i + 1 < shown.size()) {  // the round's last tap starts the next playback at once
                // The tap's light is gone within 180 ms.
                timers->advance(milliseconds(180));
                EXPECT_FALSE(view->litPad());
            }
        }
        if (length < 6) {
            EXPECT_EQ(view->roundLabel()->text(), QStringLiteral("🧠 Round: %1/6").arg(length + 1));
        }
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1100);
    // The match may be recorded later, so the test waits for it before checking that exactly one
    // exists.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    ASSERT_EQ(matches(kGameId).size(), 1u);
    EXPECT_EQ(matches(kGameId)[0].result, "won");
    EXPECT_EQ(matches(kGameId)[0].score, 1100);
    // No effect named "tap" is played in the whole won game.
    for (const std::string& effect : sounds->effects) {
        EXPECT_NE(effect, "tap");
    }
}

TEST_F(SimonViewTest, TapsDuringPlaybackDoNothingAndAWrongPadLoses) {
    auto session = start();
    auto view = show(*session);
    // 400 ms is past the 350 ms lead-in, so playback is under way.
    timers->advance(milliseconds(400));
    ASSERT_TRUE(view->playingBack());
    const int first = view->engine().sequence()[0];
    // A wrong pad during playback is ignored: there is no failure and input stays at the first
    // pad.
    click(*view, (first + 1) % 4);
    EXPECT_FALSE(view->engine().failed());
    EXPECT_EQ(view->engine().inputIndex(), 0);
    watch(*view);
    click(*view, first);
    // Once playback is over, the correct first tap scores 40.
    EXPECT_EQ(session->score(), 40);
    click(*view, (view->engine().sequence()[1] + 1) % 4);
    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    EXPECT_EQ(session->score(), 40);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    ASSERT_EQ(matches(kGameId).size(), 1u);
    EXPECT_EQ(matches(kGameId)[0].result, "lost");
    EXPECT_EQ(matches(kGameId)[0].score, 40);
}

TEST_F(SimonViewTest, ARestartAfterAScoringTapPlaysANewSequenceInPlace) {
    auto session = start();
    auto view = show(*session);
    const std::vector<int> first = watch(*view);
    session->restart();  // no progress yet: nothing happens
    EXPECT_FALSE(view->playingBack());
    click(*view, first[0]);
    ASSERT_EQ(view->litPad(), first[0]);
    // After a scoring tap, restart resets the engine inside the same view: score 0, no lit pad and
    // a new playback.
    session->restart();
    EXPECT_EQ(view->engine().score(), 0);
    EXPECT_FALSE(view->litPad());
    EXPECT_TRUE(view->playingBack());
    const std::vector<int> second = watch(*view);
    // The new playback shows the reset engine's sequence.
    EXPECT_EQ(second, view->engine().sequence());
    // A new view of the session shows the first sequence again.
    auto again = show(*session);
    // A freshly built view starts its engine from the session again, so it shows the first
    // sequence and not the one after the restart.
    EXPECT_EQ(again->engine().sequence(), first);
}

TEST_F(SimonViewTest, TheFirstPlaybackWaitsUntilTheSessionPlays) {
    auto session = start();
    session->pause();  // as the frame holds a first visit while its quick guide shows
    auto view = show(*session);
    EXPECT_TRUE(session->isRealTime());
    // While paused, no pad lights for 3 s.
    for (int elapsed = 0; elapsed < 3000; elapsed += 10) {
        timers->advance(milliseconds(10));
        ASSERT_FALSE(view->litPad()) << elapsed;
    }
    // The view counts as in playback but is still waiting to start it.
    EXPECT_TRUE(view->playingBack());
    EXPECT_TRUE(view->waitingToPlay());
    // The tap is on the right pad and still scores nothing.
    click(*view, view->engine().sequence()[0]);  // the pads take no taps before the sequence was shown
    EXPECT_EQ(session->score(), 0);

    session->resume();
    // The lead-in is counted from the resume, so the first playback takes kLeadIn plus 600 ms for
    // each of the two pads.
    EXPECT_EQ(watch(*view), view->engine().sequence());
    EXPECT_EQ(lastPlaybackMs, SimonView::kLeadIn + 600 * 2);
    EXPECT_EQ(view->roundLabel()->text(), QStringLiteral("🧠 Round: 2/6"));
}

TEST_F(SimonViewTest, APlaybackInterruptedByAPauseStartsOverOnResume) {
    auto session = start();
    auto view = show(*session);
    // The lead-in plus one lit and one dark period plus 100 ms lands inside the second pad's
    // light.
    timers->advance(milliseconds(SimonView::kLeadIn + SimonView::kLitTime + SimonView::kDarkTime + 100));
    ASSERT_EQ(view->litPad(), view->engine().sequence()[1]);
    session->pause();
    // Pausing darkens the lit pad at once.
    EXPECT_FALSE(view->litPad());
    for (int elapsed = 0; elapsed < 2000; elapsed += 10) {
        timers->advance(milliseconds(10));
        ASSERT_FALSE(view->litPad()) << elapsed;
    }
    session->resume();
    // Resume replays the whole sequence from its first pad, not from where it was cut off, and
    // then playback ends.
    EXPECT_EQ(watch(*view), view->engine().sequence());
    EXPECT_FALSE(view->playingBack());
}

TEST_F(SimonViewTest, ThePadCentreGrowsAndFadesOver120Ms) {
    qint64 nowMs = 0;
    // The ticker reads its time from nowMs and is ticked only by the test, so the centre animation
    // is sampled at exact times apart from the fake timers.
    FrameTicker ticker([&nowMs] { return nowMs; });
    ticker.setDrivenByHand(true);
    auto session = start();
    SimonView view(session.get(), nullptr, &ticker);
    view.resize(1280, 800);
    view.show();
    timers->advance(milliseconds(SimonView::kLeadIn));
    // After the lead-in the first pad is lit while the ticker clock still reads 0, so its
    // animation starts at 0 ms.
    ASSERT_TRUE(view.litPad());
    const int pad = *view.litPad();
    const int other = (pad + 1) % 4;
    const auto centreAt = [&](qint64 ms, int which) {
        nowMs = ms;
        ticker.tick();
        return view.pads()->centre(which);
    };
    struct Step {
        qint64 ms;
        double diameter;
        double opacity;
    };
    // Lit at 0 ms: 22 px at 22 % grows linearly to 34 px at 65 %.
    for (const Step& step : {Step{0, 22, 0.22}, Step{30, 25, 0.3275}, Step{60, 28, 0.435}, Step{120, 34, 0.65},
                             Step{300, 34, 0.65}}) {
        // The values are linear. At 30 ms, a quarter of 120, the diameter is 22 + 12/4 = 25 and
        // the opacity is 0.22 + 0.43/4 = 0.3275. Past 120 ms they stay at 34 and 0.65.
        const SimonPads::Centre centre = centreAt(step.ms, pad);
        EXPECT_NEAR(centre.diameter, step.diameter, 1e-6) << step.ms;
        EXPECT_NEAR(centre.opacity, step.opacity, 1e-6) << step.ms;
        // A pad that is not lit keeps the resting 22 px.
        EXPECT_NEAR(view.pads()->centre(other).diameter, 22, 1e-6) << step.ms;
    }
    // Dark again at 400 ms: back to 22 px at 22 % by 520 ms.
    nowMs = 400;
    // nowMs is set to 400 before the timer darkens the pad, so the shrink runs from 400 ms to 520
    // ms.
    timers->advance(milliseconds(SimonView::kLitTime));
    ASSERT_FALSE(view.litPad());
    // 460 ms is halfway back, at 28 px and 0.435.
    for (const Step& step : {Step{400, 34, 0.65}, Step{460, 28, 0.435}, Step{520, 22, 0.22}}) {
        const SimonPads::Centre centre = centreAt(step.ms, pad);
        EXPECT_NEAR(centre.diameter, step.diameter, 1e-6) << step.ms;
        EXPECT_NEAR(centre.opacity, step.opacity, 1e-6) << step.ms;
    }
}

TEST_F(SimonViewTest, AViewClosedMidPlaybackIsLeftAlone) {
    auto session = start();
    auto view = show(*session);
    timers->advance(milliseconds(500));
    ASSERT_TRUE(view->litPad());
    // Closing the view while a pad is lit must not touch the session afterwards: five more seconds
    // change neither score nor status.
    view.reset();
    timers->advance(milliseconds(5000));
    EXPECT_EQ(session->score(), 0);
    EXPECT_EQ(session->status(), GameSessionStatus::playing);
}

TEST_F(SimonViewTest, TheModuleDescribesTheGame) {
    const SimonSequenceModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "simon_sequence");
    EXPECT_EQ(metadata.titleKey, "gameSimonTitle");
    EXPECT_EQ(metadata.category, GameCategory::brain);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    // The tags include a Chinese name, compared as a QStringLiteral.
    EXPECT_EQ(metadata.tags, (QStringList{"simon", "memory", "sequence", QStringLiteral("西蒙记忆")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameSimonRule1", "gameSimonRule2", "gameSimonRule3"}));
    auto session = start();
    QWidget parent;
    // buildGame returns a SimonView for the session, and the icon widget is square at the
    // requested size.
    EXPECT_NE(qobject_cast<SimonView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
