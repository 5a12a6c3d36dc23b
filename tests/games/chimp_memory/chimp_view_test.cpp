/*
 * Plays ChimpView through a real GameSessionController from PuzzleSessionFixture, sending mouse
 * presses and releases at cell centres. It checks the engine, the goal chip, the session's status
 * and score, and the match the session records. Each test copies the engine's grid before its
 * first tap, because tapping 1 hides the numbers; the helpers use that copy to find which cell
 * holds which number. The module test builds the game and the icon through ChimpMemoryModule,
 * checking that its factory methods return the expected widget type and size.
 */
#include "core/session/game_session_controller.h"
#include "games/chimp_memory/chimp_memory_module.h"
#include "games/chimp_memory/ui/chimp_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;

const std::string kGameId = "chimp_memory_test";

class ChimpViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // Static, so a test can show a second view of the same session; the returned unique_ptr owns
    // the view.
    static std::unique_ptr<ChimpView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<ChimpView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    static void click(ChimpView& view, QPointF point) {
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    // Reads the grid as a person who remembers it would.
    static void tapNumber(ChimpView& view, const std::array<int, 25>& remembered, int number) {
        // std::find gives the first cell that holds number; a number that is not on the grid would
        // give index 25, one past the last cell.
        const int index =
            static_cast<int>(std::find(remembered.begin(), remembered.end(), number) - remembered.begin());
        click(view, view.cellCentre(index));
    }
};

TEST_F(ChimpViewTest, TappingTheNumbersInOrderWinsAndIsRecorded) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->goalChip()->text(), QStringLiteral("Goal: 1/5"));
    const auto remembered = view->engine().grid();
    tapNumber(*view, remembered, 1);
    EXPECT_TRUE(view->engine().numbersHidden());
    // One right tap scores 80; the total after all five taps, checked below, is 700.
    EXPECT_EQ(session->score(), 80);
    EXPECT_EQ(view->goalChip()->text(), QStringLiteral("Goal: 2/5"));
    for (int k = 2; k <= 5; ++k) {
        tapNumber(*view, remembered, k);
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 700);
    // After the win the goal chip counts one past N, so it reads 6/5.
    EXPECT_EQ(view->goalChip()->text(), QStringLiteral("Goal: 6/5"));
    // The match is recorded some time after the status changes, so the test polls for it before
    // checking that exactly one was stored.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    ASSERT_EQ(matches(kGameId).size(), 1u);
    EXPECT_EQ(matches(kGameId)[0].result, "won");
    EXPECT_EQ(matches(kGameId)[0].score, 700);
    // None of the sound effects played during the run may be "tap".
    for (const std::string& effect : sounds->effects) {
        EXPECT_NE(effect, "tap");
    }
}

TEST_F(ChimpViewTest, AWrongNumberLosesAndEmptyTilesTakeNoTaps) {
    auto session = start();
    auto view = show(*session);
    const auto remembered = view->engine().grid();
    const int empty =
        static_cast<int>(std::find(remembered.begin(), remembered.end(), 0) - remembered.begin());
    // Taps on an empty tile and at (2, 2), outside every cell, must leave the game playing.
    click(*view, view->cellCentre(empty));
    click(*view, QPointF(2, 2));
    EXPECT_EQ(session->status(), GameSessionStatus::playing);
    tapNumber(*view, remembered, 1);
    // Tapping 3 while 2 is next loses the game; the 80 earned by the tap on 1 stays as the score.
    tapNumber(*view, remembered, 3);
    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    EXPECT_EQ(session->score(), 80);
    // Taps after the end change nothing.
    tapNumber(*view, remembered, 2);
    EXPECT_EQ(view->engine().nextNumber(), 2);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    ASSERT_EQ(matches(kGameId).size(), 1u);
    EXPECT_EQ(matches(kGameId)[0].result, "lost");
    EXPECT_EQ(matches(kGameId)[0].score, 80);
}

TEST_F(ChimpViewTest, ARestartDealsAgainInPlaceOnlyAfterProgress) {
    auto session = start();
    auto view = show(*session);
    const auto first = view->engine().grid();
    session->restart();  // no progress: nothing changes
    EXPECT_EQ(view->engine().grid(), first);
    tapNumber(*view, first, 1);
    ASSERT_GT(session->score(), 0);
    session->restart();  // the session's score went back to 0 with the restart
    EXPECT_EQ(view->engine().nextNumber(), 1);
    EXPECT_FALSE(view->engine().numbersHidden());
    // The redeal follows the tap on 1, because the restart made before that tap left the grid as
    // it was.
    EXPECT_NE(view->engine().grid(), first);
    // A new view of the session deals the first layout again.
    EXPECT_EQ(show(*session)->engine().grid(), first);
    // The level sets N, the difficulty does not.
    session->setDifficulty(GameDifficulty::expert);
    session->setLevel(30);
    // The new view is built after both setters have run, so its chip shows the goal for level 30.
    EXPECT_EQ(show(*session)->goalChip()->text(), QStringLiteral("Goal: 1/11"));
}

TEST_F(ChimpViewTest, TheModuleDescribesTheGame) {
    const ChimpMemoryModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "chimp_memory_test");
    EXPECT_EQ(metadata.titleKey, "gameChimpTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameChimpDesc");
    EXPECT_EQ(metadata.category, GameCategory::brain);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"chimp", "memory", "brain", QStringLiteral("黑猩猩记忆")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameChimpRule1", "gameChimpRule2", "gameChimpRule3"}));
    auto session = start();
    QWidget parent;
    // buildGame returns a QWidget, so qobject_cast checks that it really is a ChimpView.
    EXPECT_NE(qobject_cast<ChimpView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
