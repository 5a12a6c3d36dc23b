// Renders the triple tile, tube sort, drop merge and launch brick views
// mid-game at desktop and phone size in both themes into PNG files under
// <build>/gallery/families/ for a person to look at.
#include "casual_families_fixture.h"

#include "games/families/family_png_harness.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

using testing::brickRecord;
using testing::casualModule;
using testing::dropRecord;
using testing::tripleRecord;
using testing::tubeRecord;

// Shares one routine that renders a family's pictures after a fixed sequence of taps.
class CasualFamiliesPngTest : public testing::FamilyPngHarness {
protected:
    template <class Build, class Play>
    void renderAll(const QString& family, Build build, Play play) {
        // saveModulePictures gets a factory making a module for each id it asks for, plus a play
        // step; the play step runs the family's taps, then twenty frames before the picture is
        // taken.
        saveModulePictures(
            family, [&](const QString& id) { return casualModule(id, build); },
            [&](QWidget* view) {
                play(view);
                frames(20);
            });
    }
};

TEST_F(CasualFamiliesPngTest, TripleTile) {
    renderAll(
        QStringLiteral("triple_tile"),
        [](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new TripleTileView(controller, tripleRecord(9, 3, 2), parent);
        },
        [this](QWidget* widget) {
            auto* view = qobject_cast<TripleTileView*>(widget);
            // A cleared group of the first symbol, then two more tiles.
            int taken = 0;
            // Nine symbols in groups of three, two sets each, give 9 × 3 × 2 = 54 tiles. Symbol 0
            // tiles are taken whenever they are met; symbols 1 and 2 only once three tiles are
            // taken; the scan stops at five taps.
            for (int i = 0; i < 54 && taken < 5; ++i) {
                const int symbol = view->engine().board()[static_cast<std::size_t>(i)];
                if (symbol == 0 || (symbol >= 1 && symbol <= 2 && taken >= 3)) {
                    tap(view->revealCell(i));
                    ++taken;
                }
            }
        });
}

TEST_F(CasualFamiliesPngTest, TubeSort) {
    for (bool square : {false, true}) {
        renderAll(
            square ? QStringLiteral("tube_sort_square") : QStringLiteral("tube_sort"),
            [this, square](QWidget* parent, GameSessionController* controller) -> QWidget* {
                // Only the tube sort view takes the harness ticker, which drives its lift
                // animation.
                return new TubeSortView(controller, tubeRecord(6, 5, 2, square), parent, &ticker);
            },
            [this](QWidget* widget) {
                auto* view = qobject_cast<TubeSortView*>(widget);
                // One pour onto an empty tube, then a tube lifted.
                tap(view->tubeCenter(0));
                tap(view->tubeCenter(6));
                tap(view->tubeCenter(2));
            });
    }
}

TEST_F(CasualFamiliesPngTest, DropMerge) {
    renderAll(
        QStringLiteral("drop_merge"),
        [](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new DropMergeView(controller, dropRecord(7, 6, 8), parent);
        },
        [this](QWidget* widget) {
            auto* view = qobject_cast<DropMergeView*>(widget);
            // Repeated columns stack tiles on one another so merges show; indices stay within the
            // six columns of this record.
            for (int col : {0, 1, 1, 2, 3, 3, 3, 5, 4, 0, 2}) {
                tap(view->columnCenter(col));
            }
        });
}

TEST_F(CasualFamiliesPngTest, LaunchBrick) {
    renderAll(
        QStringLiteral("launch_brick"),
        [](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new LaunchBrickView(controller, brickRecord(6, 8, 1400), parent);
        },
        [this](QWidget* widget) {
            auto* view = qobject_cast<LaunchBrickView*>(widget);
            // Three launchers out of six, spread from the left edge to the right.
            for (int col : {0, 3, 5}) {
                tap(view->launcherCenter(col));
            }
        });
}

}  // namespace
}  // namespace tolvaren
