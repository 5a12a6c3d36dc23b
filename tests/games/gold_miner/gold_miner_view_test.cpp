// The gold miner view in a session: shots driven by the 16 ms timer to the
// recorded end, the pause, the restart in place and the module.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/gold_miner/gold_miner_module.h"
#include "games/gold_miner/ui/gold_miner_view.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

// One id, used both to start the session and to look up its stored matches.
const QString kGameId = QStringLiteral("gold_miner_claw");

// Fixture that opens the gold miner view through its module and moves time only by firing the
// view's timer, one interval at a time.
class GoldMinerViewTest : public testing::GameViewHarness {
protected:
    // The harness returns the built widget, which this module makes as a GoldMinerView.
    GoldMinerView& openMiner(QSize size = kDesktop) { return *static_cast<GoldMinerView*>(open(module, size)); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // Each call stands for one 16 ms interval, one engine step.
            timerInterval(milliseconds(GoldMinerView::kTickMs));
        }
    }
    // A press on the middle of the mine.
    void tapMine(const GoldMinerView& view) { tapWorld(*view.board(), {0.46, 0.6}); }
    // Ticks until the claw swings again; false when it never did.
    bool ticksUntilBack(const GoldMinerView& view) {
        // The 400-tick cap turns a claw that never comes back into a false result instead of a
        // hang.
        for (int i = 0; i < 400; ++i) {
            ticks(1);
            if (view.engine().clawState() == GoldMinerEngine::swinging) {
                return true;
            }
        }
        return false;
    }
    // Shoots after `wait` ticks of swinging each time until the game ends; the shots taken.
    int playToTheEnd(const GoldMinerView& view, int wait) {
        int shots = 0;
        // Ten shots end any level, so the cap of 12 only guards against a game that never ends.
        while (result() == GameSessionStatus::playing && shots < 12) {
            ticks(wait);
            tapMine(view);
            // A tap launches the claw at once, before any tick.
            EXPECT_EQ(view.engine().clawState(), GoldMinerEngine::goingOut);
            EXPECT_TRUE(ticksUntilBack(view));
            ++shots;
        }
        return shots;
    }

    GoldMinerModule module;
};

TEST_F(GoldMinerViewTest, ALevelIsPlayedToItsRecordedEnd) {
    GoldMinerView& view = openMiner();
    EXPECT_EQ(view.goalPill()->text(), QStringLiteral("Goal: 0/400"));
    EXPECT_EQ(view.shotsPill()->text(), QStringLiteral("Round: 10"));
    // A wait of 23 ticks sets where the claw is in its swing at each shot.
    const int shots = playToTheEnd(view, 23);
    const GoldMinerEngine& engine = view.engine();
    ASSERT_TRUE(engine.isOver());
    // Each shot taken uses one of the ten attempts.
    EXPECT_EQ(10 - engine.attemptsLeft(), shots);
    EXPECT_EQ(result(), engine.won() ? GameSessionStatus::won : GameSessionStatus::lost);
    EXPECT_EQ(session->score(), engine.money());
    EXPECT_EQ(view.goalPill()->text(), QStringLiteral("Goal: %1/400").arg(engine.money()));
    // Polls until exactly one match for this game is stored, then checks its score.
    ASSERT_TRUE(testing::waitUntil([&] { return matches(kGameId.toStdString()).size() == 1; }));
    EXPECT_EQ(matches(kGameId.toStdString())[0].score, engine.money());
    // The finished game stands still and takes no launch.
    const double angle = engine.angle();
    // A tap and ten ticks after the end change neither the angle nor the claw state.
    tapMine(view);
    ticks(10);
    EXPECT_EQ(engine.angle(), angle);
    EXPECT_EQ(engine.clawState(), GoldMinerEngine::swinging);
}

TEST_F(GoldMinerViewTest, FromLevelTenTheMineCannotReachTheGoal) {
    start(kGameId);
    // The level is set before the view opens, so its engine is built with goal 1300, above the
    // 1230 the mine holds.
    session->setLevel(10);
    GoldMinerView& view = openMiner(kPhone);
    EXPECT_EQ(view.engine().goal(), 1300);
    playToTheEnd(view, 9);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    EXPECT_LT(view.engine().money(), 1300);
}

TEST_F(GoldMinerViewTest, APausedSessionHoldsTheClawAndALaunchWaitsForTheResume) {
    GoldMinerView& view = openMiner();
    ticks(10);
    const double angle = view.engine().angle();
    EXPECT_GT(angle, 0.0);
    session->pause();
    ticks(10);
    EXPECT_EQ(view.engine().angle(), angle);
    tapMine(view);  // launched whatever the status, moving only on resume
    EXPECT_EQ(view.engine().clawState(), GoldMinerEngine::goingOut);
    ticks(5);
    // While paused, ticks leave the rope at its resting length of 0.1.
    EXPECT_DOUBLE_EQ(view.engine().ropeLength(), 0.1);
    session->resume();
    ticks(1);
    // One step after the resume adds 0.85 × 0.016 = 0.0136 to the rope.
    EXPECT_DOUBLE_EQ(view.engine().ropeLength(), 0.1 + 0.0136);
}

TEST_F(GoldMinerViewTest, ARestartDealsAgainInPlaceOnlyAfterAShot) {
    GoldMinerView& view = openMiner();
    const double firstX = view.engine().items()[0].x;
    session->restart();  // no shot yet: nothing changes
    EXPECT_EQ(view.engine().items()[0].x, firstX);
    tapMine(view);
    ASSERT_TRUE(ticksUntilBack(view));
    ASSERT_EQ(view.engine().attemptsLeft(), 9);
    // After a shot, a restart gives back all ten attempts and zero money, and deals a new mine.
    session->restart();
    EXPECT_EQ(view.engine().attemptsLeft(), 10);
    EXPECT_EQ(view.engine().money(), 0);
    EXPECT_NE(view.engine().items()[0].x, firstX);
    EXPECT_EQ(view.shotsPill()->text(), QStringLiteral("Round: 10"));
}

TEST_F(GoldMinerViewTest, TheChipsSpeakChinese) {
    useChinese();
    GoldMinerView& view = openMiner();
    // Only the number part is checked in Chinese; the label must no longer be the English one.
    EXPECT_TRUE(view.goalPill()->text().endsWith(QStringLiteral(": 0/400")));
    EXPECT_FALSE(view.goalPill()->text().startsWith(QStringLiteral("Goal")));
}

TEST_F(GoldMinerViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, kGameId);
    EXPECT_EQ(metadata.titleKey, "gameGoldMinerTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameGoldMinerDesc");
    EXPECT_EQ(metadata.category, GameCategory::arcade);
    EXPECT_EQ(metadata.supportedModes, QList<GameMode>{GameMode::singlePlayer});
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_TRUE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"gold miner", "claw", "arcade", QStringLiteral("黄金矿工")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameGoldMinerRule1", "gameGoldMinerRule2", "gameGoldMinerRule3"}));
    QWidget parent;
    // The icon is asked for at 44 and comes out 44 by 44.
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

// The view at both sizes and themes, the claw on its way out.
TEST_F(GoldMinerViewTest, Pictures) {
    GoldMinerView& view = openMiner();
    // Thirty ticks of swing, then a launch and twenty ticks, so the claw is on its way out.
    ticks(30);
    tapMine(view);
    ticks(20);
    // The icon sits at the top left of the view so every picture shows it as well.
    QWidget* icon = module.buildIcon(44, &view);
    icon->move(16, 16);
    icon->show();
    // Each size is saved in the light theme and then in the dark one.
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString stem = QStringLiteral("gold_miner_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("gold_miner"), stem + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("gold_miner"), stem + QStringLiteral("dark.png"), AppTheme::dark()));
    }
}

}  // namespace
}  // namespace tolvaren
