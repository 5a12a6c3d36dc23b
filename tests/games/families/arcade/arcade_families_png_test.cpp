// Renders the ball rally, lane dodge, target aim and timing tap views
// mid-game at desktop and phone size in both themes into PNG files under
// <build>/gallery/families/ for a person to look at.
#include "arcade_families_fixture.h"

#include "games/families/family_png_harness.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::aimRecord;
using testing::arcadeModule;
using testing::laneRecord;
using testing::rallyRecord;
using testing::timingRecord;

// Each test hands saveModulePictures a module factory and a play step that puts the freshly opened
// view into a mid-game state before it is pictured.
class ArcadeFamiliesPngTest : public testing::FamilyPngHarness {
protected:
    template <class Build, class Play>
    void renderAll(const QString& family, Build build, Play play) {
        // The factory captures build by reference, so it is only good while renderAll runs; each
        // id gets a new module around the same builder.
        saveModulePictures(family, [&](const QString& id) { return arcadeModule(id, build); }, play);
    }
};

TEST_F(ArcadeFamiliesPngTest, BallRally) {
    renderAll(
        QStringLiteral("ball_rally"),
        [this](QWidget* parent, GameSessionController* controller) -> QWidget* {
            // The rally and timing views take the fixture's ticker, so frames() drives their
            // motion.
            return new BallRallyView(controller, rallyRecord(235.0), parent, &ticker);
        },
        [this](QWidget* widget) {
            auto* view = qobject_cast<BallRallyView*>(widget);
            // One tap at x 110 on the paddle's row moves the paddle, then 30 frames let the ball
            // travel before the picture.
            tapWorld(*view->court(), QPointF(110, BallRallyEngine::kPlayerY));
            frames(30);
        });
}

TEST_F(ArcadeFamiliesPngTest, LaneDodge) {
    // The lane view runs on a timer instead of the ticker: with tickMs 340, advancing 340 × 9 ms
    // plays nine ticks.
    renderAll(
        QStringLiteral("lane_dodge"),
        [](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new LaneDodgeView(controller, laneRecord(4, 600, true, 340), parent);
        },
        [this](QWidget*) { timerInterval(std::chrono::milliseconds(340 * 9)); });
}

TEST_F(ArcadeFamiliesPngTest, TargetAim) {
    renderAll(
        QStringLiteral("target_aim"),
        [](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new TargetAimView(controller, aimRecord(8, 750), parent);
        },
        [this](QWidget* widget) {
            auto* view = qobject_cast<TargetAimView*>(widget);
            // One shot lands 0.05 past the target on both field axes, leaving a hit beside it in
            // the picture.
            tap(view->fieldPoint(view->engine().targetX() + 0.05, view->engine().targetY() + 0.05));
        });
}

TEST_F(ArcadeFamiliesPngTest, TimingTap) {
    renderAll(
        QStringLiteral("timing_tap"),
        [this](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new TimingTapView(controller, timingRecord(650, 0.95, 0.24), parent, &ticker);
        },
        [this](QWidget* widget) {
            auto* view = qobject_cast<TimingTapView*>(widget);
            // Into the zone: the stage lights up.
            for (int i = 0; i < 200 && !view->engine().inZone(); ++i) {
                // Frames step one at a time, at most 200; if the cap runs out first, the picture
                // shows the cursor outside the zone.
                frames(1);
            }
            frames(2);
        });
}

}  // namespace
}  // namespace tolvaren
