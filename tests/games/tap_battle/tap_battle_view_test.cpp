// The tap battle view in a session: keys (key-down only), presses and two
// fingers in the two areas, the mode buttons, the computer on the frame
// clock, the recorded ends and the module.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/frame_clock.h"
#include "games/tap_battle/tap_battle_module.h"
#include "games/tap_battle/ui/tap_battle_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

// The game id is used both to start the session and to look up its recorded matches.
const QString kGameId = QStringLiteral("tap_battle");

class TapBattleViewTest : public testing::GameViewHarness {
protected:
    // Difficulty is only set when it differs from the session's default of normal. The view runs
    // on the harness's ticker, so frames() drives the computer.
    TapBattleView& openBattle(QSize size = kDesktop, GameDifficulty difficulty = GameDifficulty::normal) {
        start(kGameId);
        if (difficulty != GameDifficulty::normal) {
            session->setDifficulty(difficulty);
        }
        return *show(new TapBattleView(session.get(), nullptr, &ticker), size);
    }
    QPointF centreOf(const QWidget* widget) const {
        // The point is mapped into the view's coordinates and lies 2 px above the widget's centre.
        return widget->mapTo(view(), QPointF(widget->width() / 2.0, widget->height() / 2.0 - 2));
    }
    void twoPlayers(const TapBattleView& battle) { tap(centreOf(battle.twoPlayerButton())); }
    void expectRecorded(const std::string& result, qint64 score) {
        // Waits until exactly one match is recorded for this game, then checks its result and
        // score.
        ASSERT_TRUE(testing::waitUntil([&] { return matches(kGameId.toStdString()).size() == 1; }));
        EXPECT_EQ(matches(kGameId.toStdString())[0].result, result);
        EXPECT_EQ(matches(kGameId.toStdString())[0].score, score);
    }

    // The module is built per fixture and builds the views that follow a restart or a difficulty
    // change.
    TapBattleModule module;
};

TEST_F(TapBattleViewTest, TwoPlayersOnOneKeyboardEndWonWhenTheAKeyWins) {
    TapBattleView& battle = openBattle();
    // The view starts with key focus, so the key() calls below reach it.
    EXPECT_EQ(battle.focusWidget(), &battle);
    twoPlayers(battle);
    EXPECT_FALSE(battle.vsAiMode());
    EXPECT_EQ(battle.focusWidget(), &battle);  // the button took no focus
    EXPECT_EQ(battle.arena()->opponentLabel(), QStringLiteral("P2 (A)"));
    EXPECT_EQ(battle.arena()->playerLabel(), QStringLiteral("P1 (L)"));
    frames(30);  // no computer with two players
    EXPECT_EQ(battle.engine().p2Taps(), 0);

    key(Qt::Key_L);
    // Space is a player 1 pull here, like L.
    key(Qt::Key_Space);  // a pull, not a press of the focused-looking button
    key(Qt::Key_L);
    EXPECT_FALSE(battle.vsAiMode());
    EXPECT_EQ(battle.engine().p1Taps(), 3);
    EXPECT_EQ(session->score(), 30);
    // Rope is 0.5 + 3 × 0.045 = 0.635. The fifteenth A gives 0.635 − 15 × 0.045 = −0.04, so player
    // 2 wins on exactly the fifteenth pull (a net lead of 12).
    for (int i = 0; i < 15; ++i) {
        key(Qt::Key_A);
    }
    EXPECT_EQ(battle.engine().winner(), 2);
    EXPECT_EQ(battle.engine().p2Taps(), 15);
    EXPECT_EQ(battle.pullsPill()->text(), QStringLiteral("⚡ 3 vs 15"));
    // In two-player mode either side's win ends the session as won.
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 45);
    expectRecorded("won", 45);
    key(Qt::Key_L);  // the finished tug takes no pulls
    EXPECT_EQ(battle.engine().p1Taps(), 3);
}

TEST_F(TapBattleViewTest, AHeldKeyPullsOnce) {
    TapBattleView& battle = openBattle();
    key(Qt::Key_L);
    for (int i = 0; i < 6; ++i) {
        // Auto-repeat key events are ignored for both L and Space, so only the first key-down
        // pulls.
        key(Qt::Key_L, /*autoRepeat=*/true);
        key(Qt::Key_Space, /*autoRepeat=*/true);
    }
    EXPECT_EQ(battle.engine().p1Taps(), 1);
    EXPECT_EQ(session->score(), 10);
}

TEST_F(TapBattleViewTest, TwoFingersInTheTwoAreasPullOnceEach) {
    TapBattleView& battle = openBattle(kPhone);
    twoPlayers(battle);
    // Two touch points at once, one per area, each count as a separate pull.
    touchTwo(centreOf(battle.opponentArea()), centreOf(battle.playerArea()));
    EXPECT_EQ(battle.engine().p1Taps(), 1);
    EXPECT_EQ(battle.engine().p2Taps(), 1);
    // A finger and a mouse press each pull once in their own area.
    touchTap(centreOf(battle.playerArea()));
    tap(centreOf(battle.opponentArea()));
    EXPECT_EQ(battle.engine().p1Taps(), 2);
    EXPECT_EQ(battle.engine().p2Taps(), 2);
    EXPECT_NEAR(battle.engine().rope(), 0.5, 1e-9);
}

TEST_F(TapBattleViewTest, TheBlueAreaGrowsAsPlayerOnePulls) {
    TapBattleView& battle = openBattle();
    const double blue = battle.playerArea()->height();
    const double red = battle.opponentArea()->height();
    EXPECT_NEAR(blue, red, 2.0);
    for (int i = 0; i < 4; ++i) {
        // The pull happens on the press; the release adds nothing.
        press(centreOf(battle.playerArea()));  // on touch-down
        release(centreOf(battle.playerArea()));
    }
    EXPECT_EQ(battle.engine().p1Taps(), 4);
    // After four pulls the rope is at 0.68, and the area heights follow the rope.
    EXPECT_GT(battle.playerArea()->height(), blue + 50);
    EXPECT_LT(battle.opponentArea()->height(), red - 50);
    // The weights keep a sliver at either end.
    EXPECT_EQ(TapBattleArena::playerWeight(1.0), 999);
    EXPECT_EQ(TapBattleArena::opponentWeight(1.0), 1);
    EXPECT_EQ(TapBattleArena::playerWeight(0.0), 1);
    EXPECT_EQ(TapBattleArena::opponentWeight(0.0), 999);
    EXPECT_EQ(TapBattleArena::playerWeight(0.6350), 635);
}

TEST_F(TapBattleViewTest, OneLongFrameGivesTheExpertComputerFourPullsAtOnce) {
    TapBattleView& battle = openBattle(kDesktop, GameDifficulty::expert);
    frames(1);
    EXPECT_EQ(battle.engine().p2Taps(), 0);
    // A 500 ms gap between frames is passed whole as dt. At 8 pulls a second this gives four pulls
    // at once, plus the 0.128 carried from the first frame.
    frameAfterGap(milliseconds(500));
    EXPECT_DOUBLE_EQ(battle.clock()->lastDt(), 0.5);
    EXPECT_EQ(battle.engine().p2Taps(), 4);
    EXPECT_EQ(battle.pullsPill()->text(), QStringLiteral("⚡ 0 vs 4"));
}

TEST_F(TapBattleViewTest, PlayerTwoIsIgnoredAgainstTheComputerWhichWinsOnEasy) {
    TapBattleView& battle = openBattle(kDesktop, GameDifficulty::easy);
    EXPECT_EQ(battle.arena()->opponentLabel(), QStringLiteral("🤖 AI"));
    EXPECT_EQ(battle.arena()->playerLabel(), QStringLiteral("👆 TAP! (Space)"));
    // Player 2's key and area are ignored against the computer.
    key(Qt::Key_A);
    tap(centreOf(battle.opponentArea()));
    EXPECT_EQ(battle.engine().p2Taps(), 0);
    // One pull by player 1 puts the rope at 0.545, so the computer needs 13 pulls rather than 12.
    key(Qt::Key_Space);
    int n = 0;
    while (result() == GameSessionStatus::playing && n < 1000) {
        frames(1);
        ++n;
    }
    // 13 pulls at 2.5 a second: 5.2 s of frames.
    EXPECT_NEAR(n * 0.016, 5.2, 0.04);
    EXPECT_EQ(battle.engine().p2Taps(), 13);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    expectRecorded("lost", 15);
}

TEST_F(TapBattleViewTest, EitherModeButtonStartsAFreshTugAndLeavesTheSessionAlone) {
    TapBattleView& battle = openBattle();
    key(Qt::Key_L);
    key(Qt::Key_L);
    frames(20);
    ASSERT_EQ(session->score(), 20);
    const int nonce = session->restartNonce();
    // Tapping a mode button always resets the tug, even for the mode already active. It neither
    // restarts the session nor touches its score.
    tap(centreOf(battle.vsAiButton()));  // the current mode: a fresh tug all the same
    EXPECT_TRUE(battle.vsAiMode());
    EXPECT_EQ(battle.engine().p1Taps(), 0);
    EXPECT_EQ(battle.engine().rope(), 0.5);
    EXPECT_EQ(session->score(), 20);
    EXPECT_EQ(session->restartNonce(), nonce);
    key(Qt::Key_L);
    // The next pull sets the score from the new tug: one pull, 10.
    EXPECT_EQ(session->score(), 10);  // the new, lower score
    // A restart keeps the mode.
    twoPlayers(battle);
    key(Qt::Key_L);
    // The restarted engine keeps the two-player mode chosen before.
    session->restart();
    EXPECT_FALSE(battle.vsAiMode());
    EXPECT_FALSE(battle.engine().vsAi());
    EXPECT_EQ(battle.engine().p1Taps(), 0);
}

// The frame builds a new view for every restart (its own button, the
// result card's Restart) and every difficulty change; that view starts in
// the mode the player chose.
TEST_F(TapBattleViewTest, TheViewOfTheNextGameStartsInTheChosenMode) {
    // Each case chooses a mode, ends the game in its own way, and checks that the module's next
    // view starts in that mode.
    struct Case {
        const char* next;
        bool twoPlayers;             // the mode chosen last
        bool backToTheComputer;      // after two players first
        std::function<void()> end;   // how the game gives way to the next
    };
    const std::vector<Case> cases = {
        {"restart during the tug", true, false, [this] { session->restart(); }},
        {"restart from the result card", true, false,
         [this] {
             for (int i = 0; i < 12; ++i) {
                 key(Qt::Key_A);
             }
             ASSERT_EQ(result(), GameSessionStatus::won);
             session->restart();
         }},
        {"difficulty change", true, false, [this] { session->setDifficulty(GameDifficulty::hard); }},
        {"restart after going back to the computer", false, true, [this] { session->restart(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        TapBattleView& battle = openBattle();
        if (c.twoPlayers || c.backToTheComputer) {
            twoPlayers(battle);
        }
        if (c.backToTheComputer) {
            tap(centreOf(battle.vsAiButton()));
        }
        ASSERT_EQ(battle.vsAiMode(), !c.twoPlayers);
        c.end();
        // The next view is built from the same session, as after a restart or a difficulty change.
        auto* next = qobject_cast<TapBattleView*>(module.buildGame(nullptr, session.get()));
        ASSERT_NE(next, nullptr);
        show(next);
        EXPECT_EQ(next->vsAiMode(), !c.twoPlayers);
        EXPECT_EQ(next->engine().vsAi(), !c.twoPlayers);
        EXPECT_EQ(next->arena()->opponentLabel(), c.twoPlayers ? QStringLiteral("P2 (A)") : QStringLiteral("🤖 AI"));
        // A is player 2's key only in two-player mode; against the computer it does nothing.
        key(Qt::Key_A);  // player 2's pull, only between two players
        EXPECT_EQ(next->engine().p2Taps(), c.twoPlayers ? 1 : 0);
    }
}

TEST_F(TapBattleViewTest, APauseStopsTheComputerAndThePulls) {
    TapBattleView& battle = openBattle(kDesktop, GameDifficulty::expert);
    session->pause();
    // Paused, the 100 frames would otherwise give the expert computer 100 × 0.016 × 8 = 12.8 pulls
    // and the win.
    frames(100);
    key(Qt::Key_L);
    EXPECT_EQ(battle.engine().p2Taps(), 0);
    EXPECT_EQ(battle.engine().p1Taps(), 0);
    session->resume();
    // The first frame after resume does not count the paused time as dt, so the computer does not
    // pull.
    frames(1);  // the pause gives no long frame
    EXPECT_EQ(battle.engine().p2Taps(), 0);
}

TEST_F(TapBattleViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, kGameId);
    EXPECT_EQ(metadata.titleKey, "gameTapBattleTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameTapBattleDesc");
    EXPECT_EQ(metadata.category, GameCategory::sports);
    EXPECT_EQ(metadata.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    EXPECT_FALSE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"tap", "battle", "2player", "multitouch", "reflex"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameTapBattleRule1", "gameTapBattleRule2", "gameTapBattleRule3"}));
    start(kGameId);
    // The built view and icon are children of this local parent, which deletes them when it goes
    // out of scope.
    QWidget parent;
    EXPECT_NE(qobject_cast<TapBattleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST_F(TapBattleViewTest, Pictures) {
    TapBattleView& battle = openBattle();
    // The icon is shown over the view so that it appears in the saved pictures.
    QWidget* icon = module.buildIcon(44, &battle);
    icon->move(16, 60);
    icon->show();
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_L);
    }
    // Each layout is saved once in the light theme and once in the dark theme, first at desktop
    // size against the computer, then at phone size with two players.
    EXPECT_TRUE(
        savePng(QStringLiteral("tap_battle"), QStringLiteral("tap_battle_1280x800_light.png"), AppTheme::light()));
    EXPECT_TRUE(
        savePng(QStringLiteral("tap_battle"), QStringLiteral("tap_battle_1280x800_dark.png"), AppTheme::dark()));
    twoPlayers(battle);
    key(Qt::Key_A);
    key(Qt::Key_A);
    resize(kPhone);
    EXPECT_TRUE(
        savePng(QStringLiteral("tap_battle"), QStringLiteral("tap_battle_390x844_light.png"), AppTheme::light()));
    EXPECT_TRUE(savePng(QStringLiteral("tap_battle"), QStringLiteral("tap_battle_390x844_dark.png"), AppTheme::dark()));
}

}  // namespace
}  // namespace tolvaren
