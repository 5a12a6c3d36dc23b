/*
 * Covers the view-side pieces a puzzle game uses around its session: the restart followers
 * FreshEngineOnRestart and ResetInPlaceOnRestart, saving and ending through SessionLink, restoring
 * through SavedGameSession, and SwipeRecognizer. Followers and links are tied to a view object and
 * stop reacting once it is destroyed. Saves are checked through the fixture's storage, with
 * runAutoSave and settleStorage letting pending writes and reads finish before the stored state is
 * read. The swipe tests either feed timestamped points directly or send real mouse events through
 * Qt, and check the direction judged at release.
 */
#include "games/common/kit/swipe_recognizer.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/common/session/fresh_engine_on_restart.h"
#include "games/common/session/reset_in_place_on_restart.h"
#include "games/common/session/saved_game_session.h"
#include "games/common/session/session_link.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const QString kGame = QStringLiteral("water_sort");

class PuzzleViewPiecesTest : public PuzzleSessionFixture {};

TEST_F(PuzzleViewPiecesTest, FreshEngineFollowsEveryNewRestartNonceOnly) {
    auto session = startSession(kGame);
    QObject view;
    int builds = 0;
    auto* follower = new FreshEngineOnRestart(session.get(), &view, [&builds] { ++builds; });
    // Score changes, elapsed time and pausing do not change the restart nonce, so none of them
    // rebuilds the engine.
    session->updateScore(10);
    timers->advanceSeconds(2);
    session->pause();
    EXPECT_EQ(builds, 0);
    session->restart();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(follower->lastRestartNonce(), session->restartNonce());
    session->setDifficulty(GameDifficulty::hard);
    // Changing difficulty and moving to the next level each bring a new nonce, taking builds from
    // 1 to 3.
    session->nextLevel();
    EXPECT_EQ(builds, 3);
}

TEST_F(PuzzleViewPiecesTest, AFollowerGoneWithItsViewIsNotCalled) {
    auto session = startSession(kGame);
    int builds = 0;
    {
        QObject view;
        // Only the view holds the follower, and the view leaves the scope before the restart, so
        // no build is counted.
        new FreshEngineOnRestart(session.get(), &view, [&builds] { ++builds; });
    }
    session->restart();
    EXPECT_EQ(builds, 0);
}

TEST_F(PuzzleViewPiecesTest, ResetInPlaceWaitsForAPlayingSessionAtZeroWithProgress) {
    auto session = startSession(kGame);
    QObject view;
    bool progress = false;
    int resets = 0;
    // A reset needs three things at once: the session playing, its score at 0, and the progress
    // callback returning true. Until then the new nonce is left unseen, so a later notification
    // can still act on it.
    auto* follower = new ResetInPlaceOnRestart(
        session.get(), &view, [&progress] { return progress; }, [&resets] { ++resets; });

    session->restart();  // no progress to reset: the nonce is not taken
    EXPECT_EQ(resets, 0);
    EXPECT_NE(follower->seenRestartNonce(), session->restartNonce());

    progress = true;
    // Progress is now true, but the score of 5 keeps the follower waiting.
    session->updateScore(5);  // a score other than 0: still waiting
    EXPECT_EQ(resets, 0);
    session->restart();  // score 0 again, playing, progress
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(follower->seenRestartNonce(), session->restartNonce());
    session->updateScore(0);
    // The nonce is already taken, so a later notification at score 0 does not reset a second time.
    timers->advanceSeconds(1);
    EXPECT_EQ(resets, 1);
}

TEST_F(PuzzleViewPiecesTest, ResetInPlaceCanTakeTheNonceAtItsFirstNotification) {
    auto session = startSession(kGame);
    QObject view;
    int resets = 0;
    auto* follower = new ResetInPlaceOnRestart(
        session.get(), &view, [] { return true; }, [&resets] { ++resets; },
        ResetInPlaceOnRestart::FirstNonce::atFirstNotification);
    EXPECT_EQ(follower->seenRestartNonce(), std::nullopt);
    session->restart();  // the first notification only records the nonce
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(follower->seenRestartNonce(), session->restartNonce());
    session->restart();
    EXPECT_EQ(resets, 1);
}

TEST_F(PuzzleViewPiecesTest, AMoveEitherSavesOrEndsTheGame) {
    auto session = startSession(kGame);
    int payloadsTaken = 0;
    const auto payload = [&payloadsTaken] {
        ++payloadsTaken;
        return SavedGamePayload{{"difficulty", "normal"}, {"moves", 3}};
    };
    QObject view;
    SessionLink link(session.get(), &view);
    // The payload callback is called for a move that does not end the game, and runAutoSave then
    // writes what it returned.
    link.saveWith(payload);
    link.report(30);
    runAutoSave(kGame.toStdString());
    const auto saved = storage->loadGameState(kGame.toStdString()).wait();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["moves"], 3);

    // An ending move takes no payload, so the count stays at 1, and the stored save is deleted
    // afterwards, which the wait below polls for.
    link.report(50, GameSessionStatus::won);
    EXPECT_EQ(payloadsTaken, 1);
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 50);
    ASSERT_TRUE(waitUntil([&] { return !storage->loadGameState(kGame.toStdString()).wait(); }));
}

TEST_F(PuzzleViewPiecesTest, RestoreOffersTheStoredPayloadOnce) {
    // The save is stored before the session starts, so restore has something to read.
    storage->saveGameState(kGame.toStdString(), GameDifficulty::normal, {{"difficulty", "normal"}, {"moves", 7}})
        .wait();
    auto session = startSession(kGame);
    QObject view;
    std::vector<SavedGamePayload> offered;
    SavedGameSession::restore(*session, &view, [&offered](const SavedGamePayload& p) { offered.push_back(p); });
    // Restore offers asynchronously, so the test first waits for the offer, then settles storage
    // and checks that no second offer followed.
    ASSERT_TRUE(waitUntil([&] { return !offered.empty(); }));
    settleStorage(kGame.toStdString());
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]["moves"], 7);
}

TEST_F(PuzzleViewPiecesTest, RestoreOffersNothingAfterARestartDailyOrWithoutASave) {
    storage->saveGameState(kGame.toStdString(), GameDifficulty::normal, {{"moves", 7}}).wait();
    int offers = 0;
    const auto count = [&offers](const SavedGamePayload&) { ++offers; };

    // A daily session is never offered a save, though one is stored.
    auto daily = startSession(kGame, Daily{"2026-12-16", 5});
    QObject dailyView;
    SavedGameSession::restore(*daily, &dailyView, count);
    settleStorage(kGame.toStdString());
    EXPECT_EQ(offers, 0);

    auto session = startSession(kGame);
    QObject view;
    SavedGameSession::restore(*session, &view, count);
    session->restart();  // its deletion may reach the database after the read
    settleStorage(kGame.toStdString());
    // The restart wins over the pending read, so the stored payload is not offered.
    EXPECT_EQ(offers, 0);

    SavedGameSession::restore(*session, &view, count);  // the save is gone now
    settleStorage(kGame.toStdString());
    EXPECT_EQ(offers, 0);
}

TEST(SwipeRecognizerTest, JudgesTheRecognisedAxisAtRelease) {
    struct Case {
        const char* name;
        std::vector<QPointF> points;  // press, moves, release; 16 ms apart
        double slop;
        std::optional<GameDirection> expected;
    };
    // "right, then mostly down" still yields right because its first move, 40 px across and 2
    // down, settles the axis and later vertical travel does not change it; "too slow" covers only
    // 3 px in 48 ms.
    const std::vector<Case> cases = {
        {"fast right", {{0, 0}, {30, 1}, {60, 2}, {90, 3}}, SwipeRecognizer::kMouseSlop, GameDirection::right},
        {"fast left", {{0, 0}, {-30, 1}, {-60, 2}, {-90, 3}}, SwipeRecognizer::kMouseSlop, GameDirection::left},
        {"fast down", {{0, 0}, {1, 30}, {2, 60}, {3, 90}}, SwipeRecognizer::kMouseSlop, GameDirection::down},
        {"fast up", {{0, 0}, {1, -30}, {2, -60}, {3, -90}}, SwipeRecognizer::kMouseSlop, GameDirection::up},
        {"right, then mostly down", {{0, 0}, {40, 2}, {50, 70}, {55, 160}}, SwipeRecognizer::kMouseSlop,
         GameDirection::right},
        {"too slow", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, SwipeRecognizer::kMouseSlop, std::nullopt},
        {"touch within its slop", {{0, 0}, {10, 0}, {17, 0}}, SwipeRecognizer::kTouchSlop, std::nullopt},
        {"a tap", {{5, 5}, {5, 5}}, SwipeRecognizer::kMouseSlop, std::nullopt},
    };
    QWidget widget;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeRecognizer swipe(&widget, {});
        qint64 t = 1000;
        swipe.press(c.points.front(), t, c.slop);
        // The press is at t = 1000 and the middle points follow as moves 16 ms apart; the last
        // point is the release, so "fast right" covers 90 px in 48 ms.
        for (std::size_t i = 1; i + 1 < c.points.size(); ++i) {
            swipe.move(c.points[i], t += 16);
        }
        EXPECT_EQ(swipe.release(c.points.back(), t + 16), c.expected);
        // Release always ends tracking, whether or not a direction was found.
        EXPECT_FALSE(swipe.isTracking());
    }
}

// A steady drag along x at `speed` px/s, sampled every 20 ms.
std::optional<GameDirection> steadyDrag(SwipeRecognizer& swipe, double speed) {
    // At speed 90 the release lands at x = 114.4 after 160 ms; negative speeds drag leftwards.
    qint64 t = 1000;
    swipe.press({100, 100}, t, SwipeRecognizer::kMouseSlop);
    for (int i = 1; i < 8; ++i) {
        swipe.move({100 + speed * 0.02 * i, 100}, t + 20 * i);
    }
    return swipe.release({100 + speed * 0.02 * 8, 100}, t + 160);
}

TEST(SwipeRecognizerTest, MinimumSpeedIsTheViewsChoice) {
    struct Case {
        const char* name;
        std::optional<double> minimum;  // none: the default
        double speed;
        std::optional<GameDirection> expected;
    };
    // With an 80 minimum, 90 px/s passes and 70 does not; the default minimum lies above 119 px/s
    // and no higher than 130.
    const std::vector<Case> cases = {
        {"80 takes 90", 80.0, 90.0, GameDirection::right},
        {"80 takes 90 leftwards", 80.0, -90.0, GameDirection::left},
        {"80 refuses 70", 80.0, 70.0, std::nullopt},
        {"default refuses 119", std::nullopt, 119.0, std::nullopt},
        {"default takes 130", std::nullopt, 130.0, GameDirection::right},
    };
    QWidget widget;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeRecognizer swipe(&widget, {});
        if (c.minimum) {
            swipe.setMinimumSpeed(*c.minimum);
        }
        EXPECT_EQ(steadyDrag(swipe, c.speed), c.expected);
        // A drag refused for speed is still not a tap, and the press position survives the
        // release.
        EXPECT_FALSE(swipe.releasedAsTap());
        EXPECT_EQ(swipe.pressPosition(), QPointF(100, 100));
    }
}

TEST(SwipeRecognizerTest, ReportsTapsAndSwipePositionsWhenAsked) {
    QWidget view;
    view.resize(300, 300);
    std::vector<QPointF> taps;
    std::vector<std::pair<GameDirection, QPointF>> swipes;
    int plainSwipes = 0;
    auto* swipe = new SwipeRecognizer(&view, [&plainSwipes](GameDirection) { ++plainSwipes; });
    swipe->setMinimumSpeed(80);
    swipe->setOnTap([&taps](QPointF at) { taps.push_back(at); });
    swipe->setOnSwipeAt([&swipes](GameDirection d, QPointF at) { swipes.emplace_back(d, at); });
    view.show();

    // Each event adds 20 ms, so the drag below spans 100 ms from press to release.
    quint64 t = 5000;
    const auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, view.mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(t += 20);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    // A press and release at one point report a tap at the press position.
    send(QEvent::MouseButtonRelease, {40, 60}, Qt::NoButton);
    ASSERT_EQ(taps, std::vector<QPointF>{QPointF(40, 60)});

    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) {
        send(QEvent::MouseMove, {100, 100 + 1.8 * i}, Qt::LeftButton);  // 90 px/s down
    }
    // 9 px over 100 ms is 90 px/s, above the 80 minimum.
    send(QEvent::MouseButtonRelease, {100, 109}, Qt::NoButton);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].first, GameDirection::down);
    EXPECT_EQ(swipes[0].second, QPointF(100, 100));
    // With setOnSwipeAt set, the swipe goes only there, and the constructor's callback is not
    // called.
    EXPECT_EQ(plainSwipes, 0);
    EXPECT_EQ(taps.size(), 1u);
}

TEST(SwipeRecognizerTest, TakesDragsThatChildrenPassUp) {
    QWidget view;
    view.resize(300, 300);
    auto* child = new QWidget(&view);
    child->setGeometry(50, 50, 200, 200);
    std::vector<GameDirection> swipes;
    new SwipeRecognizer(&view, [&swipes](GameDirection d) { swipes.push_back(d); });
    view.show();

    quint64 t = 5000;
    const auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, child->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(t += 16);
        // Events go to the child, which as a plain QWidget ignores mouse events, so Qt passes them
        // on to the view, where the recognizer sees them.
        QApplication::sendEvent(child, &event);
    };
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    send(QEvent::MouseMove, {100, 70}, Qt::LeftButton);
    send(QEvent::MouseMove, {100, 40}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {100, 10}, Qt::NoButton);
    // 90 px upwards in 48 ms.
    EXPECT_EQ(swipes, std::vector<GameDirection>{GameDirection::up});
}

TEST(SwipeRecognizerTest, WatchedButtonsKeepTheirTapsAndSwipesOverThemSteer) {
    QWidget view;
    view.resize(300, 300);
    auto* button = new QPushButton(QStringLiteral("B"), &view);
    button->setGeometry(100, 200, 80, 60);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    std::vector<GameDirection> swipes;
    std::vector<QPointF> pressedAt;
    auto* swipe = new SwipeRecognizer(&view, [&swipes](GameDirection d) { swipes.push_back(d); });
    swipe->setOnSwipeAt([&](GameDirection d, QPointF at) {
        swipes.push_back(d);
        pressedAt.push_back(at);
    });
    // Watching the button lets the recognizer see its events while the button still gets its own
    // clicks.
    swipe->watchChild(button);
    swipe->watchChild(nullptr);  // ignored
    view.show();

    quint64 t = 5000;
    const auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, button->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(t += 16);
        QApplication::sendEvent(button, &event);
    };
    // A tap: the button is clicked, no swipe.
    send(QEvent::MouseButtonPress, {40, 30}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {40, 30}, Qt::NoButton);
    // A tap leaves the click to the button and produces no swipe.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(swipes.empty());
    // A flick to the left starting on the button steers, in the view's coordinates.
    send(QEvent::MouseButtonPress, {40, 30}, Qt::LeftButton);
    send(QEvent::MouseMove, {10, 30}, Qt::LeftButton);
    send(QEvent::MouseMove, {-20, 31}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {-50, 31}, Qt::NoButton);
    EXPECT_EQ(swipes, std::vector<GameDirection>{GameDirection::left});
    // The press at (40, 30) on the button, which sits at (100, 200), is reported as (140, 230) in
    // view coordinates.
    EXPECT_EQ(pressedAt, std::vector<QPointF>{QPointF(140, 230)});
}

}  // namespace
}  // namespace tolvaren
