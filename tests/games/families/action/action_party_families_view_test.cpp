// The party duel, tower defense and wave shooter views played like people:
// races won and lost on the keys and on the pads (two fingers at once), the
// wheel in English and Chinese, and tower and wave games driven by the
// session's timers to a win and a loss; each checks what the session saw.
#include "action_party_families_fixture.h"

#include "games/families/family_view_harness.h"
#include "games/families/family_hud.h"
#include "shared/rendering/bidi_text.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/game3d_stage.h"
#include "support/visual_order.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>

#include <functional>
#include <vector>

namespace tolvaren {
namespace {

using testing::duelRecord;
using testing::towerRecord;
using testing::waveRecord;

// One id serves both the harness and every start call, so each test's match is recorded under it.
const QString kGameId = QStringLiteral("action_party_family_view");

// The spin button's label: the word, then the coming spin's number, "#2",
// kept as one left-to-right unit.
QString spinLabel(const QString& word, int spin) {
    // For example, spinLabel("Spin", 1) is "Spin (", then "#1" as one unit, then ")"; the tests
    // compare whole labels built this way.
    return word + QStringLiteral(" (") + BidiText::leftToRightUnit(u'#' + QString::number(spin)) + u')';
}

class ActionPartyFamiliesViewTest : public testing::FamilyViewHarness {
protected:
    ActionPartyFamiliesViewTest() : FamilyViewHarness(kGameId) {}

    // Session timer ticks of `period` until the game ends or `limit` passed.
    void tickUntilOver(std::chrono::milliseconds period, int limit, const std::function<void()>& beforeTick = {}) {
        // The status is read before each tick, so a game that ended on the last tick gets no more;
        // beforeTick runs ahead of each tick so a test can act before the step it answers.
        for (int i = 0; i < limit && result() == GameSessionStatus::playing; ++i) {
            if (beforeTick) beforeTick();
            timerInterval(period);
        }
    }
};

TEST_F(ActionPartyFamiliesViewTest, PlayerOneWinsTheRaceOnKeyAAndRepeatsAreIgnored) {
    start(kGameId);
    auto* duel = show(new PartyDuelView(session.get(), duelRecord()));
    // Player 2's pad takes L and is drawn upside down; player 1's takes A and stays upright.
    EXPECT_EQ(duel->player2Pad()->keyLabel(), QStringLiteral("[L]"));
    EXPECT_TRUE(duel->player2Pad()->isUpsideDown());
    EXPECT_EQ(duel->player1Pad()->keyLabel(), QStringLiteral("[A]"));
    EXPECT_FALSE(duel->player1Pad()->isUpsideDown());
    // The second argument marks an auto-repeated press; neither it nor Space adds a point.
    key(Qt::Key_A, true);
    key(Qt::Key_Space);
    EXPECT_EQ(duel->engine().p1Points(), 0);
    for (int i = 0; i < 24; ++i) key(Qt::Key_A);
    EXPECT_EQ(duel->player1Pad()->scoreText(), QStringLiteral("Player 1: 24/25"));
    // Each point is worth 10 in the session score, so 24 points give 240.
    EXPECT_EQ(session->score(), 240);
    key(Qt::Key_A);
    EXPECT_EQ(result(), GameSessionStatus::won);
    // The match is recorded as a win with 500 once the 25th point lands.
    expectMatch("won", 500);
    // Later keys count nothing.
    key(Qt::Key_L);
    key(Qt::Key_A);
    // 25 and 0 show that neither the L nor the A after the win was counted.
    EXPECT_EQ(duel->engine().p1Points(), 25);
    EXPECT_EQ(duel->engine().p2Points(), 0);
    expectMatch("won", 500);
}

TEST_F(ActionPartyFamiliesViewTest, PlayerTwoWinsTheRaceOnKeyLAndTheSessionIsLost) {
    start(kGameId);
    auto* duel = show(new PartyDuelView(session.get(), duelRecord()));
    // Alternating keeps the race level at 24 each, one point short of 25 for both.
    for (int i = 0; i < 24; ++i) {
        key(Qt::Key_A);
        key(Qt::Key_L);
    }
    // The session score counts both players' points: 48 × 10 = 480.
    EXPECT_EQ(session->score(), 480);
    key(Qt::Key_L);
    EXPECT_EQ(duel->player2Pad()->scoreText(), QStringLiteral("Player 2: 25/25"));
    EXPECT_EQ(result(), GameSessionStatus::lost);
    // Player 2's winning point adds nothing, so the lost match keeps 480.
    expectMatch("lost", 480);
}

TEST_F(ActionPartyFamiliesViewTest, TheScoreLabelRisesOverTheHalfOfThePlayerWhoScored) {
    start(kGameId);
    auto* duel = new PartyDuelView(session.get(), duelRecord());
    // The stage wraps the duel view and shows score pops over it.
    auto* stage = show(new Game3DStage(duel, nullptr, &ticker, [] { return 0.25; }), kPhone);
    // Passes the session's score, level and restart count to the stage on every change.
    QObject::connect(session.get(), &GameSessionController::changed, stage, [this, stage] {
        stage->sessionChanged(static_cast<int>(session->score()), session->level(), session->restartNonce(), false);
    });
    PartyDuelPad* const p1 = duel->player1Pad();
    PartyDuelPad* const p2 = duel->player2Pad();
    // A pad's rectangle in stage coordinates, the space that pop positions are given in.
    const auto halfOf = [stage](QWidget* pad) { return QRectF(pad->mapTo(stage, QPoint(0, 0)), QSizeF(pad->size())); };
    // Sends the key straight to the duel view instead of through the harness's key helper.
    const auto pressKey = [duel](Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(duel, &press);
    };
    struct Step {
        const char* what;
        std::function<void()> score;
        PartyDuelPad* scorer;
    };
    // Keys and taps alternate, so each step checks that the pop lands on the scorer even right
    // after the other kind of input was used on the other pad.
    const std::vector<Step> steps = {
        {"key A", [&] { pressKey(Qt::Key_A); }, p1},
        {"key L", [&] { pressKey(Qt::Key_L); }, p2},
        {"tap on pad 1", [&] { tap(centreOf(p1)); }, p1},
        {"key L after a tap on pad 1", [&] { pressKey(Qt::Key_L); }, p2},
        {"tap on pad 2", [&] { tap(centreOf(p2)); }, p2},
        {"key A after a tap on pad 2", [&] { pressKey(Qt::Key_A); }, p1},
    };
    for (const Step& step : steps) {
        frameAfterGap(std::chrono::milliseconds(2000));  // every "+10" gets its own label, no combo
        const std::size_t before = stage->effects().pops().size();
        step.score();
        // Exactly one new pop per point; ASSERT stops the loop before back() could read an older
        // pop.
        ASSERT_EQ(stage->effects().pops().size(), before + 1) << step.what;
        const StageEffects::ScorePop& pop = stage->effects().pops().back();
        EXPECT_EQ(pop.text, QStringLiteral("+10")) << step.what;
        EXPECT_TRUE(halfOf(step.scorer).contains(pop.position))
            << step.what << ": at " << pop.position.x() << "," << pop.position.y();
    }
    // Three steps scored for each pad.
    EXPECT_EQ(duel->engine().p1Points(), 3);
    EXPECT_EQ(duel->engine().p2Points(), 3);
}

TEST_F(ActionPartyFamiliesViewTest, BothPadsCountTapsAndTwoFingersAtOnce) {
    start(kGameId);
    auto* duel = show(new PartyDuelView(session.get(), duelRecord()), kPhone);
    tap(centreOf(duel->player1Pad()));
    // A single tap on each pad scores one point for each player.
    tap(centreOf(duel->player2Pad()));
    EXPECT_EQ(duel->engine().p1Points(), 1);
    EXPECT_EQ(duel->engine().p2Points(), 1);
    // Two touch points at once, one on each pad, score for both players together.
    touchTwo(centreOf(duel->player1Pad()), centreOf(duel->player2Pad()));
    EXPECT_EQ(duel->engine().p1Points(), 2);
    EXPECT_EQ(duel->engine().p2Points(), 2);
    // Four points at 10 each.
    EXPECT_EQ(session->score(), 40);
}

TEST_F(ActionPartyFamiliesViewTest, TheWheelScoresFiftyPerSpinAndNumbersTheComingSpin) {
    start(kGameId);
    auto* wheel = show(new PartyDuelView(session.get(), duelRecord(PartyMode::partyWheel)));
    EXPECT_EQ(wheel->promptLabel()->text(), QStringLiteral("Spin"));
    // Before any spin, the button numbers the first one.
    EXPECT_EQ(wheel->spinButton()->label(), spinLabel(QStringLiteral("Spin"), 1));
    for (int i = 0; i < 3; ++i) tap(centreOf(wheel->spinButton()));
    // Each spin adds 50: three spins give 150, and the button moves on to spin 4.
    EXPECT_EQ(session->score(), 150);
    EXPECT_EQ(wheel->spinButton()->label(), spinLabel(QStringLiteral("Spin"), 4));
    EXPECT_EQ(wheel->promptLabel()->text(), wheel->engine().prompt());
    // The shown prompt is the engine's draw, one of partyPrompts.
    EXPECT_TRUE(partyPrompts().contains(wheel->promptLabel()->text()));
    // Keys do nothing on the wheel; it never ends.
    key(Qt::Key_A);
    key(Qt::Key_L);
    EXPECT_EQ(wheel->engine().p2Points(), 0);
    EXPECT_EQ(result(), GameSessionStatus::playing);
}

TEST_F(ActionPartyFamiliesViewTest, InChineseTheWheelShowsTheChinesePromptsInTurn) {
    useChinese();
    start(kGameId);
    auto* wheel = show(new PartyDuelView(session.get(), duelRecord(PartyMode::partyWheel)));
    EXPECT_EQ(wheel->promptLabel()->text(), QStringLiteral("抽签"));
    // An engine with the same record and seed but no view, used to compare draws.
    PartyDuelEngine english(duelRecord(PartyMode::partyWheel), session->effectiveSeed());
    for (int spin = 1; spin <= 9; ++spin) {
        wheel->spin();
        english.spinParty();
        // The Chinese label goes through the eight Chinese prompts in order, whatever was drawn;
        // spin 9 shows index (9 − 1) % 8 = 0 again.
        EXPECT_EQ(wheel->promptLabel()->text(), zhWheelPrompts().at((spin - 1) % 8)) << spin;
        // The draw itself matches the English engine, so the language changes only what is shown.
        EXPECT_EQ(wheel->engine().prompt(), english.prompt()) << spin;
    }
    EXPECT_EQ(zhWheelPrompts().size(), 8);
    // With nine spins done, the button numbers the tenth.
    EXPECT_EQ(wheel->spinButton()->label(), spinLabel(QStringLiteral("抽签"), 10));
}

// In Arabic and Hebrew the button reads its number as written: "#2", not
// "2#", inside the right-to-left words.
TEST_F(ActionPartyFamiliesViewTest, InRightToLeftLanguagesTheComingSpinReadsHashThenNumber) {
    // Each language gets its own started session and view within the loop.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("he")}) {
        useLanguage(language);
        start(kGameId);
        auto* wheel = show(new PartyDuelView(session.get(), duelRecord(PartyMode::partyWheel)), kPhone);
        wheel->spin();
        CartoonPillButton* button = wheel->spinButton();
        // ASSERT stops this language's checks if the button is not right to left, because the
        // visual order below depends on it.
        ASSERT_EQ(button->layoutDirection(), Qt::RightToLeft) << language.toStdString();
        // visualOrder gives the label as it would appear on screen, laid out with the button's
        // font and direction.
        const QString shown = testing::visualOrder(button->label(), button->font(), button->layoutDirection());
        // After one spin, the coming spin is number 2.
        EXPECT_TRUE(shown.contains(QStringLiteral("#2"))) << language.toStdString() << " " << shown.toStdString();
    }
}

TEST_F(ActionPartyFamiliesViewTest, ARestartClearsTheWheelAndTheFieldInPlace) {
    start(kGameId);
    auto* wheel = show(new PartyDuelView(session.get(), duelRecord(PartyMode::partyWheel)));
    for (int i = 0; i < 3; ++i) wheel->spin();
    session->restart();
    // Lets the view handle the restart before the checks.
    QApplication::processEvents();
    EXPECT_EQ(wheel->engine().spins(), 0);
    EXPECT_EQ(wheel->promptLabel()->text(), QStringLiteral("Spin"));
    EXPECT_EQ(wheel->spinButton()->label(), spinLabel(QStringLiteral("Spin"), 1));
    // The generator goes on: the next draw is the fourth of the seed.
    PartyDuelEngine fresh(duelRecord(PartyMode::partyWheel), session->effectiveSeed());
    // Three spins before the restart and one after it make the wheel's next draw the fourth of the
    // seed.
    for (int i = 0; i < 4; ++i) fresh.spinParty();
    wheel->spin();
    EXPECT_EQ(wheel->engine().prompt(), fresh.prompt());

    start(kGameId);
    auto* tower = show(new TowerDefenseView(session.get(), towerRecord()));
    // A tap on slot 0 buys a level there for 30 of the 60 gold.
    tap(tower->slotCenter(0));
    for (int i = 0; i < 6; ++i) timerInterval(TowerDefenseView::kTick);
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(tower->engine().tick(), 0);
    // After the restart only the middle turret stands, at level 1, and the gold is back to 60.
    EXPECT_EQ(tower->engine().turretLevels(), (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(chipText(tower->goldChip()), QStringLiteral("Gold: 60"));
}

TEST_F(ActionPartyFamiliesViewTest, TheGoalGrowsWithTheLevelAndNothingElseDoes) {
    // All three cases fit 800 × (1 + 0.08 × (level − 1)): 864 at level 2 and 2656 at level 30.
    for (const auto& [level, goal] : {std::pair{1, 800}, std::pair{2, 864}, std::pair{30, 2656}}) {
        const TowerDefenseConfig tower = TowerDefenseView::scaledConfig(towerRecord(), level);
        EXPECT_EQ(tower.targetScore, goal) << level;
        // The lane count and the wave's step stay as the record gives them at every level.
        EXPECT_EQ(tower.lanes, 5);
        const WaveShooterConfig wave = WaveShooterView::scaledConfig(waveRecord(), level);
        EXPECT_EQ(wave.targetScore, goal) << level;
        EXPECT_EQ(wave.tickMs, 320);
        EXPECT_EQ(wave.lanes, 5);
    }
}

TEST_F(ActionPartyFamiliesViewTest, TowersBuiltOnEveryLaneWinOnTheTimers) {
    start(kGameId);
    // Three lanes with a goal of 160; the middle turret, on lane 1, stands from the start.
    auto* tower = show(new TowerDefenseView(session.get(), towerRecord(160, 3)));
    EXPECT_EQ(chipText(tower->goldChip()), QStringLiteral("Gold: 60"));
    EXPECT_EQ(chipText(tower->livesChip()), QStringLiteral("HP: 5"));
    // The prices match upgradeCost for levels 0, 1 and 2.
    EXPECT_EQ(chipText(tower->priceChip()), QStringLiteral("Lv1: 30  •  Lv2: 60  •  Lv3: 90"));
    tap(tower->slotCenter(0));
    tap(tower->slotCenter(2));
    EXPECT_EQ(tower->engine().turretLevels(), (std::vector<int>{1, 1, 1}));
    // Two builds at 30 each spend all 60 gold and leave every lane at level 1.
    EXPECT_EQ(chipText(tower->goldChip()), QStringLiteral("Gold: 0"));
    // Without gold a tap is refused.
    tap(tower->slotCenter(1));
    EXPECT_EQ(tower->engine().turretLevels()[1], 1);
    // The goal of 160 is two kills at 80 each, reached on tick 5.
    tickUntilOver(TowerDefenseView::kTick, 40);
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(tower->engine().tick(), 5);
    expectMatch("won", 160);
}

TEST_F(ActionPartyFamiliesViewTest, UndefendedLanesLoseTheTowerGameAndPausedTicksDoNothing) {
    start(kGameId);
    // A goal of 5000 keeps the game going until the undefended lanes have cost every life.
    auto* tower = show(new TowerDefenseView(session.get(), towerRecord(5000, 3)));
    timerInterval(TowerDefenseView::kTick);
    EXPECT_EQ(tower->engine().tick(), 1);
    // While the session is paused the timer intervals still fire, but the engine stays on tick 1.
    session->pause();
    for (int i = 0; i < 5; ++i) timerInterval(TowerDefenseView::kTick);
    EXPECT_EQ(tower->engine().tick(), 1);
    session->resume();
    tickUntilOver(TowerDefenseView::kTick, 400);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(chipText(tower->livesChip()), QStringLiteral("HP: 0"));
    // A lost match is recorded with whatever score the engine reached.
    expectMatch("lost", tower->engine().score());
}

TEST_F(ActionPartyFamiliesViewTest, TheHeroFollowsTheLowestEnemyToTheWin) {
    start(kGameId);
    auto* wave = show(new WaveShooterView(session.get(), waveRecord(300)));
    // Three lives and the record's goal of 300 at the start.
    EXPECT_EQ(chipText(wave->livesChip()), QStringLiteral("❤️ HP: 3"));
    EXPECT_EQ(chipText(wave->goalChip()), QStringLiteral("🎯 Goal: 300"));
    tickUntilOver(std::chrono::milliseconds(320), 400, [&] {
        const auto& enemies = wave->engine().enemies();
        const auto lower = [](const WaveEnemy& a, const WaveEnemy& b) { return a.distance < b.distance; };
        // With this order max_element picks the greatest distance, the enemy furthest down its
        // lane towards the hero, and on a tie the first such enemy.
        const auto lowest = std::max_element(enemies.begin(), enemies.end(), lower);
        if (lowest != enemies.end() && lowest->lane != wave->engine().heroLane()) {
            // A tap on a cell moves the hero to that cell's lane; here it is row 2 of the enemy's
            // lane.
            tap(wave->cellCenter(lowest->lane, 2));
        }
    });
    EXPECT_EQ(result(), GameSessionStatus::won);
    expectMatch("won", wave->engine().score());
    EXPECT_GE(wave->engine().score(), 300);
}

TEST_F(ActionPartyFamiliesViewTest, AStillHeroLosesTheWaveGameAndPausedTicksDoNothing) {
    start(kGameId);
    auto* wave = show(new WaveShooterView(session.get(), waveRecord()));
    // One step before the pause makes tick 1 the value the paused ticks must leave in place.
    timerInterval(std::chrono::milliseconds(320));
    session->pause();
    for (int i = 0; i < 5; ++i) timerInterval(std::chrono::milliseconds(320));
    EXPECT_EQ(wave->engine().tick(), 1);
    session->resume();
    // With the hero never moving, breakthroughs use up the three lives within the 600 ticks.
    tickUntilOver(std::chrono::milliseconds(320), 600);
    EXPECT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(chipText(wave->livesChip()), QStringLiteral("❤️ HP: 0"));
    expectMatch("lost", wave->engine().score());
}

TEST_F(ActionPartyFamiliesViewTest, KeysAndColumnTapsMoveTheHero) {
    start(kGameId);
    auto* wave = show(new WaveShooterView(session.get(), waveRecord()));
    // Four presses of Left from the middle lane 2 stop at lane 0.
    for (int i = 0; i < 4; ++i) key(Qt::Key_Left);
    EXPECT_EQ(wave->engine().heroLane(), 0);
    // A leaves the hero on lane 0, and D then moves it one lane right.
    key(Qt::Key_A);
    EXPECT_EQ(wave->engine().heroLane(), 0);
    key(Qt::Key_D);
    EXPECT_EQ(wave->engine().heroLane(), 1);
    // An auto-repeated Right is ignored.
    key(Qt::Key_Right, true);
    EXPECT_EQ(wave->engine().heroLane(), 1);
    // A tap in column 4 jumps straight there, and Right on the last lane has no effect.
    tap(wave->cellCenter(4, 5));
    EXPECT_EQ(wave->engine().heroLane(), 4);
    key(Qt::Key_Right);
    EXPECT_EQ(wave->engine().heroLane(), 4);
    // Moving the hero never steps the game.
    EXPECT_EQ(wave->engine().tick(), 0);
}

}  // namespace
}  // namespace tolvaren
