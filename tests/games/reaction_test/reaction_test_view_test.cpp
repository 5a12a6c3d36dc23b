// The reaction test view in a session: five rounds on the manual clock with
// an early tap, Space and presses on the panel, the sounds, the pause, the
// restart and the module.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/reaction_test/reaction_test_module.h"
#include "games/reaction_test/ui/reaction_test_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

const QString kGameId = QStringLiteral("reaction_test");

class ReactionTestViewTest : public testing::GameViewHarness {
protected:
    ReactionTestView& openTest(QSize size = kDesktop, std::optional<Daily> daily = std::nullopt) {
        // open builds the module's view in the session at this size, with an optional daily seed;
        // the cast assumes the module builds a ReactionTestView.
        return *static_cast<ReactionTestView*>(open(module, size, daily));
    }
    // Centre of the panel in the view's coordinates, where taps and presses aim.
    QPointF panelCentre(const ReactionTestView& view) const {
        return QRectF(view.panel()->geometry()).center();
    }
    // Lets the pending wait run out, so that the panel turns green.
    void waitForGreen(const ReactionTestView& view) {
        // Advances the manual clock by exactly the pending wait, the smallest step that fires the
        // green.
        ASSERT_TRUE(view.greenPending());
        timerInterval(view.pendingWait());
        ASSERT_EQ(view.engine().phase(), ReactionPhase::goGreen);
    }
    // Counts how often the named sound effect has played so far.
    long count(const std::string& effect) const { return std::count(effects().begin(), effects().end(), effect); }

    ReactionTestModule module;
};

TEST_F(ReactionTestViewTest, FiveRoundsWithAnEarlyTapFinishAsWon) {
    ReactionTestView& view = openTest();
    EXPECT_EQ(view.focusWidget(), &view);
    // Before any tap, the panel already shows its go text and the pill counts 0 of 5 rounds.
    EXPECT_EQ(view.roundsPill()->text(), QStringLiteral("⚡ 0 / 5"));
    EXPECT_EQ(view.panelText(), QStringLiteral("TAP NOW!"));

    // The first tap only arms the wait.
    tap(panelCentre(view));
    EXPECT_EQ(view.engine().phase(), ReactionPhase::waitingRed);
    EXPECT_EQ(view.panelText(), QStringLiteral("Wait..."));
    EXPECT_EQ(effects(), std::vector<std::string>{"tap"});
    // At normal difficulty the wait is 1500 ms plus up to 2199 ms, so it lies in [1500, 3700).
    EXPECT_GE(view.pendingWait(), milliseconds(1500));
    EXPECT_LT(view.pendingWait(), milliseconds(3700));

    // Too early: the error sound and the green never comes.
    const milliseconds wait = view.pendingWait();
    // One millisecond short of the wait the green has not fired, so Space lands on red.
    timerInterval(wait - milliseconds(1));
    laterForSounds();
    key(Qt::Key_Space);
    EXPECT_EQ(view.engine().phase(), ReactionPhase::tooEarly);
    EXPECT_EQ(view.panelText(), QStringLiteral("Too early!"));
    EXPECT_EQ(effects().back(), "error");
    // The too-early tap cancels the pending green: 10 s later the phase is still tooEarly.
    EXPECT_FALSE(view.greenPending());
    timerInterval(milliseconds(10'000));
    EXPECT_EQ(view.engine().phase(), ReactionPhase::tooEarly);

    // These are the five times from the engine test, so the average is 252 and the score 748.
    const int reactions[] = {200, 250, 300, 250, 260};
    for (int i = 0; i < 5; ++i) {
        laterForSounds();
        tap(panelCentre(view));  // arms the next wait
        laterForSounds();
        waitForGreen(view);
        EXPECT_EQ(view.panelText(), QStringLiteral("TAP NOW!"));
        timerInterval(milliseconds(reactions[i]));
        // Even rounds answer with Space and odd ones with a tap, so both inputs are measured.
        if (i % 2 == 0) {
            key(Qt::Key_Space);
        } else {
            tap(panelCentre(view));
        }
        EXPECT_EQ(view.engine().lastResultMs(), reactions[i]);
    }
    EXPECT_EQ(view.engine().results(), (std::vector<int>{200, 250, 300, 250, 260}));
    EXPECT_EQ(view.panelText(), QStringLiteral("252 ms avg"));
    EXPECT_EQ(view.roundsPill()->text(), QStringLiteral("⚡ 5 / 5  •  Avg 252 ms"));
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 748);
    // Six tap sounds come from the first arming and the five arms in the loop; the five measured
    // answers each play merge, and the early tap plays error.
    EXPECT_EQ(count("tap"), 6);
    EXPECT_EQ(count("error"), 1);
    EXPECT_EQ(count("merge"), 5);
    ASSERT_TRUE(testing::waitUntil([&] { return matches(kGameId.toStdString()).size() == 1; }));
    EXPECT_EQ(matches(kGameId.toStdString())[0].score, 748);
    EXPECT_EQ(matches(kGameId.toStdString())[0].result, "won");

    // Further taps do nothing.
    const auto before = effects().size();
    tap(panelCentre(view));
    key(Qt::Key_Space);
    EXPECT_EQ(view.engine().phase(), ReactionPhase::finished);
    EXPECT_EQ(effects().size(), before);
}

TEST_F(ReactionTestViewTest, AnInstantTapCountsOneMillisecondAndScoresAtOnce) {
    ReactionTestView& view = openTest();
    key(Qt::Key_Space);
    waitForGreen(view);
    // With the clock not advanced the reaction is 0 µs, which counts as 1 ms and scores 999 at
    // once, though only one of five rounds is done.
    key(Qt::Key_Space);  // in the same millisecond as the green
    EXPECT_EQ(view.engine().lastResultMs(), 1);
    EXPECT_EQ(view.panelText(), QStringLiteral("1 ms"));
    EXPECT_EQ(session->score(), 999);
    EXPECT_EQ(result(), GameSessionStatus::playing);
    EXPECT_EQ(view.roundsPill()->text(), QStringLiteral("⚡ 1 / 5  •  Avg 1 ms"));
}

TEST_F(ReactionTestViewTest, HeldKeysAndReleasesDoNotTap) {
    ReactionTestView& view = openTest();
    // An auto-repeated Space and the Return key both leave the engine idle.
    key(Qt::Key_Space, /*autoRepeat=*/true);
    EXPECT_EQ(view.engine().phase(), ReactionPhase::idle);
    key(Qt::Key_Return);
    EXPECT_EQ(view.engine().phase(), ReactionPhase::idle);
    // A press tapping on touch-down: the release does not tap again.
    press(panelCentre(view));
    EXPECT_EQ(view.engine().phase(), ReactionPhase::waitingRed);
    release(panelCentre(view));
    EXPECT_EQ(view.engine().phase(), ReactionPhase::waitingRed);
}

TEST_F(ReactionTestViewTest, AGreenDuringAPauseWaitsForTheResumeAndCountsThePause) {
    ReactionTestView& view = openTest();
    key(Qt::Key_Space);
    session->pause();
    // The green fires even though the session is paused.
    timerInterval(view.pendingWait());
    EXPECT_EQ(view.engine().phase(), ReactionPhase::goGreen);  // the green timer runs on
    timerInterval(milliseconds(1000));
    // Space during the pause is not taken as an answer.
    key(Qt::Key_Space);
    EXPECT_EQ(view.engine().phase(), ReactionPhase::goGreen);
    session->resume();
    timerInterval(milliseconds(300));
    key(Qt::Key_Space);
    // The time runs from the green, so it counts the 1000 ms of pause plus the 300 ms after it.
    EXPECT_EQ(view.engine().lastResultMs(), 1300);
}

TEST_F(ReactionTestViewTest, ARestartStartsAfreshAndCancelsThePendingGreen) {
    ReactionTestView& view = openTest();
    key(Qt::Key_Space);
    waitForGreen(view);
    timerInterval(milliseconds(180));
    key(Qt::Key_Space);
    // The second Space leaves the result and arms a new wait, so a green is pending when the
    // restart comes.
    key(Qt::Key_Space);  // the next wait is armed
    ASSERT_TRUE(view.greenPending());
    session->restart();
    EXPECT_EQ(view.engine().phase(), ReactionPhase::idle);
    EXPECT_TRUE(view.engine().results().empty());
    EXPECT_FALSE(view.greenPending());
    EXPECT_EQ(view.roundsPill()->text(), QStringLiteral("⚡ 0 / 5"));
}

TEST_F(ReactionTestViewTest, ADailySeedGivesTheSameWaits) {
    const Daily daily{QStringLiteral("2026-12-16"), 20261216};
    ReactionTestView& first = openTest(kDesktop, daily);
    key(Qt::Key_Space);
    const milliseconds wait = first.pendingWait();
    // A second session with the same daily seed draws the same first wait.
    start(kGameId, daily);
    ReactionTestView& second = openTest(kDesktop, daily);
    key(Qt::Key_Space);
    EXPECT_EQ(second.pendingWait(), wait);
    SeededRandom random(20261216);
    // The wait is the normal base of 1500 plus the seed's first draw below 2200.
    EXPECT_EQ(wait.count(), 1500 + random.nextInt(2200));
}

TEST_F(ReactionTestViewTest, ThePanelSpeaksChinese) {
    useChinese();
    ReactionTestView& view = openTest();
    // Only that the text differs from English and is not empty is checked, not its wording.
    EXPECT_NE(view.panelText(), QStringLiteral("TAP NOW!"));
    EXPECT_FALSE(view.panelText().isEmpty());
}

TEST_F(ReactionTestViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, kGameId);
    EXPECT_EQ(metadata.titleKey, "gameReactionTestTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameReactionTestDesc");
    EXPECT_EQ(metadata.category, GameCategory::sports);
    EXPECT_FALSE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"reaction", "reflex", "speed", "ms", "test"}));
    EXPECT_EQ(module.ruleKeys(),
              (QStringList{"gameReactionTestRule1", "gameReactionTestRule2", "gameReactionTestRule3"}));
    QWidget parent;
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST_F(ReactionTestViewTest, Pictures) {
    ReactionTestView& view = openTest();
    // The icon is placed on the view so that it appears in the saved pictures.
    QWidget* icon = module.buildIcon(44, &view);
    icon->move(16, 16);
    icon->show();
    // Desktop red, then a result on the phone.
    key(Qt::Key_Space);
    EXPECT_TRUE(
        savePng(QStringLiteral("reaction_test"), QStringLiteral("reaction_1280x800_light.png"), AppTheme::light()));
    EXPECT_TRUE(
        savePng(QStringLiteral("reaction_test"), QStringLiteral("reaction_1280x800_dark.png"), AppTheme::dark()));
    waitForGreen(view);
    // A 231 ms answer leaves a result on the panel for the phone pictures.
    timerInterval(milliseconds(231));
    key(Qt::Key_Space);
    resize(kPhone);
    EXPECT_TRUE(
        savePng(QStringLiteral("reaction_test"), QStringLiteral("reaction_390x844_light.png"), AppTheme::light()));
    EXPECT_TRUE(
        savePng(QStringLiteral("reaction_test"), QStringLiteral("reaction_390x844_dark.png"), AppTheme::dark()));
}

}  // namespace
}  // namespace tolvaren
