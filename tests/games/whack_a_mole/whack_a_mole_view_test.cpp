// The whack-a-mole view in a session: taps on holes with their sounds, the
// clock on the frame ticker (its clamp and the pause), the end at time 0,
// the daily seed, the restart and the module.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/frame_clock.h"
#include "games/whack_a_mole/ui/whack_a_mole_view.h"
#include "games/whack_a_mole/whack_a_mole_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

// The same id starts each session and looks up the recorded matches.
const QString kGameId = QStringLiteral("whack_a_mole");

class WhackAMoleViewTest : public testing::GameViewHarness {
protected:
    WhackAMoleView& openField(QSize size = kDesktop, GameDifficulty difficulty = GameDifficulty::normal,
                              std::optional<Daily> daily = std::nullopt) {
        // Difficulty is only set when it differs from normal, which is the difficulty a fresh
        // session is taken to have.
        start(kGameId, daily);
        if (difficulty != GameDifficulty::normal) {
            session->setDifficulty(difficulty);
        }
        // The view is driven by the harness ticker, so `frames` and `frameAfterGap` advance its
        // clock.
        return *show(new WhackAMoleView(session.get(), nullptr, &ticker), size);
    }
    QPointF holeCentre(const WhackAMoleView& field, int hole) const {
        // Taps are given in the view's coordinates, so the cell centre is mapped up from the
        // board.
        return field.board()->mapTo(view(), field.board()->cellRect(hole).center());
    }
    // Frames until the first spawn has come.
    void untilSpawn(const WhackAMoleView& field) {
        // The first spawn comes at 0.2 s, which is about 13 frames of 16 ms, so 40 frames leave
        // room. Under a pause the loop just runs out without a spawn.
        for (int i = 0; i < 40 && occupiedHole(field) < 0; ++i) {
            frames(1);
        }
    }
    static int occupiedHole(const WhackAMoleView& field) {
        const auto& holes = field.engine().holes();
        const auto it = std::find_if(holes.begin(), holes.end(), [](HoleContent h) { return h != HoleContent::empty; });
        // Returns −1 on an empty field, and otherwise the lowest occupied hole.
        return it == holes.end() ? -1 : static_cast<int>(it - holes.begin());
    }
    static int emptyHole(const WhackAMoleView& field) {
        const auto& holes = field.engine().holes();
        // If no hole is empty, this returns the hole count, which is one past the last hole.
        return static_cast<int>(std::find(holes.begin(), holes.end(), HoleContent::empty) - holes.begin());
    }

    WhackAMoleModule module;
};

TEST_F(WhackAMoleViewTest, ThePillsShowTheTimeRoundedUpAndTheScore) {
    WhackAMoleView& field = openField();
    EXPECT_EQ(field.timePill()->text(), QStringLiteral("⏱️ Time: 35s"));
    EXPECT_EQ(field.scorePill()->text(), QStringLiteral("🔨 0"));
    // Each frame is 16 ms, so 50 frames take 0.8 s of the clock.
    frames(50);  // 0.8 s: 34.2 s left
    EXPECT_NEAR(field.engine().timeLeft(), 34.2, 1e-9);
    // The pill rounds up, so 34.2 s still shows as 35.
    EXPECT_EQ(field.timePill()->text(), QStringLiteral("⏱️ Time: 35s"));
    frames(1);
    EXPECT_EQ(field.timePill()->text(), QStringLiteral("⏱️ Time: 35s"));
    // After 63 frames 35 − 1.008 = 33.992 s, which is the first value to round up to 34.
    frames(12);
    EXPECT_EQ(field.timePill()->text(), QStringLiteral("⏱️ Time: 34s"));
}

TEST_F(WhackAMoleViewTest, WhacksScoreWithTheirSounds) {
    WhackAMoleView& field = openField(kPhone);
    // Waiting for the first spawn puts the next deal a whole period away, so the holes set by hand
    // below are not replaced while they are tapped.
    untilSpawn(field);
    field.engine().setHole(0, HoleContent::mole);
    field.engine().setHole(1, HoleContent::goldenMole);
    field.engine().setHole(2, HoleContent::bomb);
    field.engine().setHole(3, HoleContent::empty);
    // The board is refreshed from the engine after the engine's holes were edited directly.
    field.showEngine();

    tap(holeCentre(field, 3));  // empty: nothing, no sound
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(field.engine().score(), 0);

    tap(holeCentre(field, 2));  // a bomb at a score of 0
    // A bomb still plays the error sound when the score is already 0 and cannot fall.
    EXPECT_EQ(effects(), std::vector<std::string>{"error"});
    EXPECT_EQ(field.engine().score(), 0);
    EXPECT_EQ(field.engine().holes()[2], HoleContent::empty);

    laterForSounds();
    tap(holeCentre(field, 0));
    EXPECT_EQ(session->score(), 20);
    // A mole's whack plays the merge sound.
    EXPECT_EQ(effects().back(), "merge");
    laterForSounds();
    const auto before = effects().size();
    tap(holeCentre(field, 0));  // already whacked
    EXPECT_EQ(session->score(), 20);
    EXPECT_EQ(effects().size(), before);
    // The whack happens on press, before any release: 20 + 50 = 70.
    press(holeCentre(field, 1));  // on touch-down
    EXPECT_EQ(session->score(), 70);
    release(holeCentre(field, 1));
    EXPECT_EQ(field.scorePill()->text(), QStringLiteral("🔨 70"));
    // Between the holes: nothing.
    const QRectF a = field.board()->cellRect(0);
    // Half a gap to the right of hole 0 lies between two holes, where no hole is hit.
    tap(field.board()->mapTo(view(), QPointF(a.right() + WhackAMoleBoard::kCellGap / 2, a.center().y())));
    EXPECT_EQ(session->score(), 70);
}

TEST_F(WhackAMoleViewTest, TheGameRunsToTimeUpAndFinishesAsWon) {
    WhackAMoleView& field = openField();
    untilSpawn(field);
    const int hole = occupiedHole(field);
    ASSERT_GE(hole, 0);
    const HoleContent content = field.engine().holes()[static_cast<std::size_t>(hole)];
    tap(holeCentre(field, hole));
    // Only this first whack scores, floored at zero as the engine floors the total.
    const int score = std::max(0, WhackAMoleEngine::pointsOf(content));
    int n = 0;
    // Each 50 ms gap counts as 0.05 s of game time, so the 35 s need about 700 frames, within the
    // limit of 1000.
    while (result() == GameSessionStatus::playing && n < 1000) {
        frameAfterGap(milliseconds(50));
        ++n;
    }
    // Running out the clock ends the game as won.
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(field.engine().timeLeft(), 0.0);
    EXPECT_EQ(field.timePill()->text(), QStringLiteral("⏱️ Time: 0s"));
    EXPECT_EQ(session->score(), score);
    // The match is recorded later, so the check waits for it to appear.
    ASSERT_TRUE(testing::waitUntil([&] { return matches(kGameId.toStdString()).size() == 1; }));
    EXPECT_EQ(matches(kGameId.toStdString())[0].result, "won");
    EXPECT_EQ(matches(kGameId.toStdString())[0].score, score);
    // Taps after the end do nothing.
    tap(holeCentre(field, 0));
    EXPECT_EQ(session->score(), score);
}

TEST_F(WhackAMoleViewTest, FarApartFramesSlowTheClockAndAPauseStopsIt) {
    WhackAMoleView& field = openField();
    frames(1);
    frameAfterGap(milliseconds(200));
    // The frame clock reports the full 0.2 s gap, but the engine clamps the step to 0.05 s.
    EXPECT_DOUBLE_EQ(field.clock()->lastDt(), 0.2);
    // The first frame took 0.016 s and the clamped gap took 0.05 s.
    EXPECT_NEAR(field.engine().timeLeft(), 35.0 - 0.016 - 0.05, 1e-9);
    session->pause();
    frames(30);
    // Thirty frames under a pause leave the clock where it was.
    EXPECT_NEAR(field.engine().timeLeft(), 35.0 - 0.066, 1e-9);
    untilSpawn(field);
    EXPECT_EQ(occupiedHole(field), -1);  // no spawn while paused
    session->resume();
    untilSpawn(field);
    const int hole = occupiedHole(field);
    ASSERT_GE(hole, 0);
    session->pause();
    tap(holeCentre(field, hole));
    // A tap during a pause leaves the hole occupied.
    EXPECT_NE(field.engine().holes()[static_cast<std::size_t>(hole)], HoleContent::empty);
}

TEST_F(WhackAMoleViewTest, ExpertHasSixteenHolesAndTheDailySeedRepeatsTheSpawns) {
    // Both sessions share the daily seed, so their first spawns must match.
    const Daily daily{QStringLiteral("2026-12-16"), 424242};
    WhackAMoleView& first = openField(kDesktop, GameDifficulty::normal, daily);
    untilSpawn(first);
    const auto firstHoles = first.engine().holes();
    WhackAMoleView& second = openField(kDesktop, GameDifficulty::normal, daily);
    untilSpawn(second);
    EXPECT_EQ(second.engine().holes(), firstHoles);

    WhackAMoleView& expert = openField(kDesktop, GameDifficulty::expert);
    EXPECT_EQ(expert.engine().size(), 4);
    EXPECT_TRUE(expert.board()->cellRect(15).isValid());
    // The last cell on the 4 × 4 field maps back to hole 15.
    EXPECT_EQ(expert.board()->holeAt(expert.board()->cellRect(15).center()), 15);
}

TEST_F(WhackAMoleViewTest, TheBlocksPopInOverTheirTime) {
    WhackAMoleView& field = openField();
    untilSpawn(field);
    const int hole = occupiedHole(field);
    ASSERT_GE(hole, 0);
    // A freshly spawned block is still smaller than full size.
    EXPECT_LT(field.board()->popScale(hole), 1.0);
    frames(8);  // 128 ms later (a spawn period is 700 ms)
    EXPECT_DOUBLE_EQ(field.board()->popScale(hole), 1.0);
    // Empty holes stay at the hidden scale.
    EXPECT_DOUBLE_EQ(field.board()->popScale(emptyHole(field)), WhackAMoleBoard::kHiddenScale);
}

TEST_F(WhackAMoleViewTest, ARestartStartsAfresh) {
    WhackAMoleView& field = openField();
    // Sixty frames are about 0.96 s, past the first spawn at 0.2 s, so the restart must clear a
    // dealt field and restore the full 35 s.
    frames(60);
    session->restart();
    EXPECT_EQ(field.engine().timeLeft(), 35.0);
    EXPECT_EQ(occupiedHole(field), -1);
}

TEST_F(WhackAMoleViewTest, TheModuleDescribesTheGame) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, kGameId);
    EXPECT_EQ(metadata.titleKey, "gameWhackAMoleTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameWhackAMoleDesc");
    EXPECT_EQ(metadata.category, GameCategory::arcade);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"whack", "mole", "tap", "reflex", "arcade"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameWhackAMoleRule1", "gameWhackAMoleRule2", "gameWhackAMoleRule3"}));
    start(kGameId);
    QWidget parent;
    // The module builds the game as a WhackAMoleView.
    EXPECT_NE(qobject_cast<WhackAMoleView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

TEST_F(WhackAMoleViewTest, Pictures) {
    for (const GameDifficulty difficulty : {GameDifficulty::normal, GameDifficulty::expert}) {
        WhackAMoleView& field = openField(kDesktop, difficulty);
        QWidget* icon = module.buildIcon(44, &field);
        icon->move(16, 16);
        icon->show();
        untilSpawn(field);
        field.engine().setHole(0, HoleContent::mole);
        field.engine().setHole(4, HoleContent::goldenMole);
        // The last hole is 8 on the 3 × 3 field and 15 on the 4 × 4 field, so each picture shows
        // one of every kind.
        field.engine().setHole(field.engine().size() * field.engine().size() - 1, HoleContent::bomb);
        field.showEngine();
        // Ten frames are 160 ms, longer than the 128 ms after which blocks were shown at full
        // size.
        frames(10);
        const QString stem =
            difficulty == GameDifficulty::expert ? QStringLiteral("whack_expert_") : QStringLiteral("whack_");
        EXPECT_TRUE(
            savePng(QStringLiteral("whack_a_mole"), stem + QStringLiteral("1280x800_light.png"), AppTheme::light()));
        EXPECT_TRUE(
            savePng(QStringLiteral("whack_a_mole"), stem + QStringLiteral("1280x800_dark.png"), AppTheme::dark()));
        resize(kPhone);
        EXPECT_TRUE(
            savePng(QStringLiteral("whack_a_mole"), stem + QStringLiteral("390x844_light.png"), AppTheme::light()));
        EXPECT_TRUE(
            savePng(QStringLiteral("whack_a_mole"), stem + QStringLiteral("390x844_dark.png"), AppTheme::dark()));
    }
}

}  // namespace
}  // namespace tolvaren
