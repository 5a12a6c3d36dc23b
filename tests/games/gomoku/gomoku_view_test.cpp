// The gomoku view in a session: touch-downs lay stones, the computer answers
// at once, two players share the screen, the mode switch and pictures.
#include "games/common/game_view_harness.h"
#include "games/common/kit/mode_selector.h"
#include "games/gomoku/gomoku_module.h"
#include "games/gomoku/ui/gomoku_icon.h"
#include "games/gomoku/ui/gomoku_view.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

class GomokuViewTest : public testing::GameViewHarness {
protected:
    // open returns the module's widget, and the gomoku module builds a GomokuView, so the cast
    // holds.
    GomokuView& openGomoku(QSize size = kDesktop) { return *static_cast<GomokuView*>(open(module, size)); }
    // Board units put cell (row, col) from col to col+1 across and from row to row+1 down, so +0.5
    // aims at the cell's centre.
    QPointF pointOf(GomokuView& view, int row, int col) { return screenOf(*view.board(), {col + 0.5, row + 0.5}); }
    // Counts the "tap" effects the harness has recorded, one per stone the player lays.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }
    int stones(const GomokuView& view) const {
        // A non-zero cell holds a stone of either colour.
        const auto& cells = view.engine().cells();
        return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](auto v) { return v != 0; }));
    }

    GomokuModule module;
};

// Black fills row 7, columns 0..4, while white answers on row 9, so black's fifth stone at (7,4)
// wins. That is five black taps and four white ones, nine in all.
TEST_F(GomokuViewTest, TwoPlayersMakeFiveByTouchDownsAndTheWinIsRecorded) {
    GomokuView& view = openGomoku();
    view.modeSelector()->localMultiplayerButton()->click();
    EXPECT_FALSE(view.isVsAi());
    for (int col = 0; col < 5; ++col) {
        press(pointOf(view, 7, col));  // taken at the press
        EXPECT_EQ(view.engine().cell(7, col), GomokuEngine::kBlack);
        release(pointOf(view, 7, col));
        laterForSounds();
        if (col < 4) {
            press(pointOf(view, 9, col));
            EXPECT_EQ(view.engine().cell(9, col), GomokuEngine::kWhite);
            release(pointOf(view, 9, col));
            laterForSounds();
        }
    }
    EXPECT_EQ(view.engine().result(), GomokuEngine::kBlack);
    EXPECT_EQ(result(), GameSessionStatus::won);
    EXPECT_EQ(taps(), 9);
    // The match record is written later, so the test waits for it.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("gomoku").size() == 1; }));
    EXPECT_EQ(matches("gomoku")[0].score, 800);
    EXPECT_EQ(matches("gomoku")[0].result, "won");
    // After the end nothing more is laid.
    tap(pointOf(view, 0, 14));
    EXPECT_EQ(view.engine().cell(0, 14), 0);
}

TEST_F(GomokuViewTest, TheComputerAnswersAtOnceAndRefusedTapsAreSilent) {
    GomokuView& view = openGomoku(kPhone);
    EXPECT_TRUE(view.isVsAi());
    tap(pointOf(view, 3, 4));
    // One tap gives two stones, because the computer answers within the same tap.
    EXPECT_EQ(stones(view), 2);
    // Only the player's stone made a sound, so a computer move must not add a tap.
    EXPECT_EQ(taps(), 1);  // the computer's stone makes no sound
    // lastMove is a flat index; /15 gives its row and %15 its column.
    const int computer = *view.engine().lastMove();
    EXPECT_LE(std::abs(computer / 15 - 3), 2);
    EXPECT_LE(std::abs(computer % 15 - 4), 2);
    EXPECT_EQ(view.engine().current(), GomokuEngine::kBlack);
    laterForSounds();
    tap(pointOf(view, 3, 4));                       // taken
    tap(pointOf(view, computer / 15, computer % 15));  // taken by white
    // Board point (1,1) maps to a position the view treats as outside the playing box.
    tap(view.board()->mapTo(&view, QPointF(1, 1)));    // outside the box
    EXPECT_EQ(stones(view), 2);
    EXPECT_EQ(taps(), 1);
    // While the session is paused, taps lay nothing.
    session->pause();
    tap(pointOf(view, 10, 10));
    EXPECT_EQ(stones(view), 2);
    session->resume();
    EXPECT_EQ(session->score(), 0);  // the view never reports a score during play
}

TEST_F(GomokuViewTest, TheModeSwitchStartsAFreshBoardAndLeavesTheSessionAlone) {
    GomokuView& view = openGomoku();
    tap(pointOf(view, 7, 7));
    ASSERT_EQ(stones(view), 2);
    // Clicking the mode that is already selected neither clears the board nor restarts anything.
    view.modeSelector()->vsAiButton()->click();  // already selected: nothing
    EXPECT_EQ(stones(view), 2);
    // Switching mode empties the board, yet the session stays in the playing state.
    view.modeSelector()->localMultiplayerButton()->click();
    EXPECT_EQ(stones(view), 0);
    EXPECT_FALSE(view.isVsAi());
    EXPECT_EQ(result(), GameSessionStatus::playing);
    tap(pointOf(view, 7, 7));
    EXPECT_EQ(stones(view), 1);  // no computer in two-player mode
    // With no computer reply, the turn passes to white after black's stone.
    EXPECT_EQ(view.engine().current(), GomokuEngine::kWhite);
    view.modeSelector()->vsAiButton()->click();
    EXPECT_EQ(stones(view), 0);
    EXPECT_TRUE(view.isVsAi());
}

TEST_F(GomokuViewTest, ARestartDealsAFreshBoard) {
    GomokuView& view = openGomoku();
    tap(pointOf(view, 7, 7));
    ASSERT_EQ(stones(view), 2);
    // A session restart resets the view's engine as well.
    session->restart();
    EXPECT_EQ(stones(view), 0);
}

TEST_F(GomokuViewTest, Pictures) {
    GomokuView& view = openGomoku();
    // In vs-computer mode each of these taps also brings a computer reply.
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{7, 7}, {6, 8}, {8, 6}, {5, 9}, {9, 9}}) {
        tap(pointOf(view, r, c));
    }
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("gomoku_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("gomoku"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("gomoku"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    GomokuIcon icon;
    EXPECT_EQ(icon.size(), QSize(44, 44));
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    // A pixel ratio of 2 lets the 44×44 logical icon fill the 88×88 image.
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("gomoku"))).filePath("gomoku_icon.png")));
}

// Checks the module's catalogue metadata, rule keys and icon.
TEST(GomokuModuleTest, CatalogDataRulesAndIcon) {
    const GomokuModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("gomoku"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameGomokuTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameGomokuDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_FALSE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_EQ(m.isFeatured, true);
    const QStringList tags{"gomoku", "five in a row", "board", "strategy", "ai"};
    EXPECT_EQ(m.tags, tags);
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameGomokuRule1", "gameGomokuRule2", "gameGomokuRule3"}));
    // The icon has no parent, so the unique_ptr owns it. Although 80 is requested, the widget is
    // expected at 44×44.
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
