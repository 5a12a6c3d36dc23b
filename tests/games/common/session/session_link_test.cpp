/*
 * Tests SessionLink, which a game view uses to reach its session for playing state, score and end
 * reports, saving and restoring, restart rules and retranslation. Each FakeView creates its link
 * with itself as the second argument, and deleting a view stops that link's callbacks. The
 * fixture's destructor sets the locale back to English, so language changes do not carry into
 * later tests.
 */
#include "games/common/puzzle_session_fixture.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const QString kGame = QStringLiteral("game_2048");
const std::string kGameKey = kGame.toStdString();

// The smallest view on a link: a move count as its engine, which the
// restart rules build afresh or reset.
struct FakeView : QWidget {
    // A null controller gives a link with no session behind it.
    explicit FakeView(GameSessionController* controller) : link(new SessionLink(controller, this)) {}

    SessionLink* link;
    int moves = 0;
    int builds = 0;
    int retranslations = 0;
};

class SessionLinkTest : public PuzzleSessionFixture {
protected:
    // Tests switch language through the shared CurrentLocalizations instance, so English is
    // restored after each one.
    ~SessionLinkTest() override {
        CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
    }

    static void changeLanguage(const char* name) {
        CurrentLocalizations::instance().setLocale(AppLocale{QString::fromLatin1(name), QString()});
    }
};

TEST_F(SessionLinkTest, TheGateOpensOnlyWhileTheSessionPlays) {
    FakeView alone(nullptr);
    EXPECT_FALSE(alone.link->isPlaying());
    // With no session, report returns true because the view still exists, even though there was no
    // one to tell.
    EXPECT_TRUE(alone.link->report(10, GameSessionStatus::won));  // nothing to tell, the view stays
    // level, difficulty and seed then fall back to 1, normal and 0.
    EXPECT_EQ(alone.link->level(), 1);
    EXPECT_EQ(alone.link->difficulty(), GameDifficulty::normal);
    EXPECT_EQ(alone.link->effectiveSeed(), 0);

    auto session = startSession(kGame);
    FakeView view(session.get());
    EXPECT_TRUE(view.link->isPlaying());
    view.link->pause();
    EXPECT_EQ(session->status(), GameSessionStatus::paused);
    EXPECT_FALSE(view.link->isPlaying());
    view.link->resume();
    EXPECT_TRUE(view.link->isPlaying());
    view.link->report(40, GameSessionStatus::lost);
    EXPECT_FALSE(view.link->isPlaying());

    // Once the session is destroyed, the link converts to false and reads as not playing.
    session.reset();  // the session goes first: the link reads defaults again
    EXPECT_FALSE(*view.link);
    EXPECT_FALSE(view.link->isPlaying());
}

TEST_F(SessionLinkTest, AGameEndsOnceWithItsResultAndScore) {
    auto session = startSession(kGame);
    FakeView view(session.get());
    EXPECT_TRUE(view.link->report(30));
    // outcome(true, true) gives won here; the later lost report is still answered true but changes
    // nothing.
    EXPECT_TRUE(view.link->report(120, SessionLink::outcome(true, true)));
    EXPECT_TRUE(view.link->report(500, GameSessionStatus::lost));  // the game is over: no second end
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    ASSERT_TRUE(waitUntil([&] { return matches(kGameKey).size() == 1; }));
    EXPECT_EQ(matches(kGameKey)[0].score, 120);
    EXPECT_EQ(matches(kGameKey)[0].result, "won");
    // outcome gives nothing for (false, true) and lost for (true, false); wonOrLost gives lost for
    // (false, true) and nothing for (false, false).
    EXPECT_EQ(SessionLink::outcome(false, true), std::nullopt);
    EXPECT_EQ(SessionLink::outcome(true, false), GameSessionStatus::lost);
    EXPECT_EQ(SessionLink::wonOrLost(false, true), GameSessionStatus::lost);
    EXPECT_EQ(SessionLink::wonOrLost(false, false), std::nullopt);
}

TEST_F(SessionLinkTest, AnEngineOutcomeEndsTheGameOnlyOnceItIsOver) {
    auto session = startSession(kGame);
    FakeView view(session.get());
    // reportEnd returns false while the engine still says playing, and true once it ends the game,
    // here as a draw with its score of 50.
    EXPECT_FALSE(view.link->reportEnd({GameSessionStatus::playing, 70}));
    EXPECT_EQ(session->status(), GameSessionStatus::playing);
    EXPECT_TRUE(view.link->reportEnd({GameSessionStatus::draw, 50}));
    EXPECT_EQ(session->status(), GameSessionStatus::draw);
    ASSERT_TRUE(waitUntil([&] { return matches(kGameKey).size() == 1; }));
    EXPECT_EQ(matches(kGameKey)[0].score, 50);
    EXPECT_EQ(matches(kGameKey)[0].result, "draw");
}

TEST_F(SessionLinkTest, AViewClosedWhileItReportsIsNotTouchedAgain) {
    auto session = startSession(kGame);
    auto* view = new FakeView(session.get());
    view->link->freshEngineOnRestart([view] { ++view->builds; });
    int languageCalls = 0;
    view->link->retranslate([&languageCalls] { ++languageCalls; });
    // The frame closes the view as soon as the score changes.
    QObject::connect(session.get(), &GameSessionController::changed, view, [&view] {
        delete view;
        view = nullptr;
    });
    view->link->saveWith([] { return SavedGamePayload{{"moves", 1}}; });
    // The score change emits changed before the end is sent. The handler deletes the view, and
    // report sees this, returns false and sends no end.
    EXPECT_FALSE(view->link->report(20, GameSessionStatus::won));
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(session->status(), GameSessionStatus::playing);  // the end never went out

    session->restart();
    changeLanguage("zh");
    // Neither the restart nor the language change calls back into the deleted view.
    EXPECT_EQ(languageCalls, 0);
}

TEST_F(SessionLinkTest, EveryLanguageChangeRetranslatesAndNothingLeavesIt) {
    auto session = startSession(kGame);
    FakeView view(session.get());
    view.link->retranslate([&view] {
        ++view.retranslations;
        // The thrown exception does not leave the language change, and the callback is not run
        // when it is registered, only once per change.
        throw std::runtime_error("a view's own failure");
    });
    EXPECT_EQ(view.retranslations, 0);
    changeLanguage("zh");
    changeLanguage("en");
    EXPECT_EQ(view.retranslations, 2);
}

TEST_F(SessionLinkTest, AResumableGameSavesAfterEveryMoveButTheLast) {
    auto session = startSession(kGame);
    FakeView view(session.get());
    int payloadsTaken = 0;
    view.link->saveWith([&] {
        ++payloadsTaken;
        return SavedGamePayload{{"difficulty", "normal"}, {"moves", view.moves}};
    });
    view.moves = 3;
    view.link->report(30);
    runAutoSave(kGameKey);
    const auto saved = storage->loadGameState(kGameKey).wait();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["moves"], 3);

    // reportScore updates the score without taking a payload.
    view.link->reportScore(35);  // a score alone saves nothing
    // The winning report takes no payload and leads to the stored save being deleted.
    view.link->report(50, GameSessionStatus::won);
    EXPECT_EQ(payloadsTaken, 1);
    EXPECT_EQ(session->score(), 50);
    ASSERT_TRUE(waitUntil([&] { return !storage->loadGameState(kGameKey).wait(); }));

    // A new view restores what a daily session never saves.
    storage->saveGameState(kGameKey, GameDifficulty::normal, {{"moves", 7}}).wait();
    auto next = startSession(kGame);
    FakeView restored(next.get());
    restored.link->restore([&restored](const SavedGamePayload& p) { restored.moves = p["moves"]; });
    ASSERT_TRUE(waitUntil([&] { return restored.moves == 7; }));

    auto daily = startSession(kGame, Daily{"2026-12-16", 5});
    FakeView dailyView(daily.get());
    dailyView.link->saveWith([] { return SavedGamePayload{{"moves", 9}}; });
    dailyView.link->restore([&dailyView](const SavedGamePayload&) { dailyView.moves = -1; });
    dailyView.link->report(10);
    runAutoSave(kGameKey);
    settleStorage(kGameKey);
    // A daily session writes no save and offers none, so dailyView.moves stays 0 and the stored 7
    // stands.
    EXPECT_EQ(dailyView.moves, 0);
    EXPECT_EQ((*storage->loadGameState(kGameKey).wait())["moves"], 7);
}

TEST_F(SessionLinkTest, RestartsBuildAFreshEngineOrResetInPlace) {
    auto session = startSession(kGame);
    FakeView fresh(session.get());
    fresh.link->freshEngineOnRestart([&fresh] { ++fresh.builds; });
    FakeView inPlace(session.get());
    inPlace.link->resetInPlaceOnRestart([&inPlace] { return inPlace.moves > 0; }, [&inPlace] { inPlace.moves = 0; });

    // The fresh follower builds on every restart; the in-place one leaves the nonce unseen until
    // there is progress to reset.
    session->restart();  // nothing played yet: the in-place engine waits
    EXPECT_EQ(fresh.builds, 1);
    EXPECT_NE(inPlace.link->seenRestartNonce(), session->restartNonce());

    inPlace.moves = 4;
    session->restart();
    EXPECT_EQ(fresh.builds, 2);
    EXPECT_EQ(inPlace.moves, 0);
    EXPECT_EQ(inPlace.link->seenRestartNonce(), session->restartNonce());
    // Only the in-place rule records a seen nonce; the fresh rule leaves it empty.
    EXPECT_EQ(fresh.link->seenRestartNonce(), std::nullopt);

    inPlace.link->dropRestartRule();  // a view being replaced leaves the restarts
    inPlace.moves = 2;
    session->restart();
    EXPECT_EQ(inPlace.moves, 2);
    EXPECT_EQ(fresh.builds, 3);
}

}  // namespace
}  // namespace tolvaren
