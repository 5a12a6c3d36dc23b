// The four-in-a-row view in a session: taps drop discs in the tapped
// column, the computer answers at once, the recorded results against the
// computer and between two players, the mode switch and pictures.
#include "games/common/game_view_harness.h"
#include "games/common/kit/mode_selector.h"
#include "games/four_in_a_row/four_in_a_row_module.h"
#include "games/four_in_a_row/ui/four_in_a_row_icon.h"
#include "games/four_in_a_row/ui/four_in_a_row_view.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using Engine = FourInARowEngine;

// View fixture that opens the four-in-a-row module in a session. Its helpers drop discs by
// tapping, count discs and "tap" effects, and check the single recorded match.
class FourInARowViewTest : public testing::GameViewHarness {
protected:
    // open builds the view from the module; the cast relies on that module's view being a
    // FourInARowView.
    FourInARowView& openBoard(QSize size = kDesktop) { return *static_cast<FourInARowView*>(open(module, size)); }
    // A tap on a cell of the column (any row works).
    void tapColumn(FourInARowView& view, int col, int row = 0) {
        // Board coordinates are in cells, so col + 0.5 is the middle of the column. The disc falls
        // to the lowest free cell whatever row is tapped.
        tapWorld(*view.board(), {col + 0.5, row + 0.5});
        laterForSounds();
    }
    // Counts the non-zero cells of the board, that is, the discs of both colours.
    int discs(const FourInARowView& view) const {
        int n = 0;
        for (const auto& row : view.engine().board()) {
            n += static_cast<int>(std::count_if(row.begin(), row.end(), [](auto v) { return v != 0; }));
        }
        return n;
    }
    // One "tap" effect plays per accepted drop, so this counts the player's accepted taps and not
    // the computer's moves.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }
    void expectRecorded(const char* result, int score) {
        // Polls until exactly one match is recorded, then checks its result and score.
        ASSERT_TRUE(testing::waitUntil([&] { return matches("four_in_a_row").size() == 1; }));
        EXPECT_EQ(matches("four_in_a_row")[0].result, result);
        EXPECT_EQ(matches("four_in_a_row")[0].score, score);
    }

    FourInARowModule module;
};

TEST_F(FourInARowViewTest, RedWinsAgainstTheComputerByTaps) {
    FourInARowView& view = openBoard();
    // The computer answers in the centre, then blocks only ready lines: red's
    // open three 1-2-3 on the bottom row (after 3, 1, 2) wins at 4 or 0.
    const std::vector<int> redColumns{3, 1, 2, 4};
    for (std::size_t i = 0; i < redColumns.size(); ++i) {
        ASSERT_EQ(result(), GameSessionStatus::playing);
        tapColumn(view, redColumns[i], static_cast<int>(i) % 6);  // any row of the column
    }
    EXPECT_EQ(view.engine().winner(), Engine::kRed);
    EXPECT_EQ(taps(), 4);
    // Seven discs: red's four, plus the computer's answers to the first three. The game ends on
    // red's fourth disc, before any answer.
    EXPECT_EQ(discs(view), 7);
    expectRecorded("won", 600);
}

// Each red tap at an edge gets a yellow answer in column 3, stacking rows 5, 4, 3 and 2. The
// fourth answer at row 2 completes yellow's vertical line.
TEST_F(FourInARowViewTest, TheComputerWinsAndTheLossIsRecorded) {
    FourInARowView& view = openBoard(kPhone);
    // Red only plays the edges; yellow's centre column grows to four.
    int played = 0;
    for (const int col : {0, 6, 0, 6}) {
        tapColumn(view, col);
        ++played;
    }
    EXPECT_EQ(view.engine().winner(), Engine::kYellow);
    EXPECT_EQ(view.engine().cell(2, 3), Engine::kYellow);
    expectRecorded("lost", 80);
    const auto board = view.engine().board();
    // A tap after the loss changes neither the board nor the number of "tap" effects.
    tapColumn(view, 1);
    EXPECT_EQ(view.engine().board(), board);
    EXPECT_EQ(taps(), played);
}

TEST_F(FourInARowViewTest, TwoPlayersDropInTurnAndYellowsWinIsWon) {
    FourInARowView& view = openBoard();
    view.modeSelector()->localMultiplayerButton()->click();
    ASSERT_FALSE(view.isVsAi());
    // Red plays columns 0, 1, 6 and 0, and yellow plays column 3 each time. Yellow's fourth disc
    // makes a vertical line on the eighth drop, and a two-player game records it as won.
    for (const int col : {0, 3, 1, 3, 6, 3, 0, 3}) {
        tapColumn(view, col, 2);
    }
    EXPECT_EQ(view.engine().winner(), Engine::kYellow);
    EXPECT_EQ(discs(view), 8);
    EXPECT_EQ(taps(), 8);
    expectRecorded("won", 600);
}

TEST_F(FourInARowViewTest, AFullBoardWithoutALineIsADraw) {
    FourInARowView& view = openBoard();
    view.modeSelector()->localMultiplayerButton()->click();
    // Columns in pairs fill the board in the pattern R Y R Y... per row pair.
    const std::vector<int> order{0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 2, 3, 2, 3, 3, 2, 3, 2, 2, 3,
                                 2, 3, 4, 5, 4, 5, 5, 4, 5, 4, 4, 5, 4, 5, 6, 6, 6, 6, 6, 6};
    // The 42 drops fill all 7 × 6 cells, and the last one lands without forming a line.
    for (const int col : order) {
        tapColumn(view, col);
    }
    EXPECT_EQ(view.engine().winner(), Engine::kDraw);
    expectRecorded("draw", 200);
}

TEST_F(FourInARowViewTest, TheComputerAnswersAtOnceAndRefusedTapsAreSilent) {
    FourInARowView& view = openBoard();
    // Tapping row 3 of column 0 still lands on the bottom row 5. The computer's centre answer is
    // already on the board when the tap returns, and red is to move again.
    tapColumn(view, 0, 3);
    EXPECT_EQ(view.engine().cell(5, 0), Engine::kRed);
    EXPECT_EQ(view.engine().cell(5, 3), Engine::kYellow);
    EXPECT_EQ(view.engine().currentPlayer(), Engine::kRed);
    EXPECT_EQ(taps(), 1);
    session->pause();
    // While paused the tap is refused: still two discs, and no new "tap" effect.
    tapColumn(view, 2);
    EXPECT_EQ(discs(view), 2);
    session->resume();
    // A tap beside the board does nothing.
    tap(QPointF(2, 2));
    EXPECT_EQ(discs(view), 2);
    EXPECT_EQ(taps(), 1);
    // The mode switch starts an empty board; the session plays on.
    view.modeSelector()->vsAiButton()->click();
    EXPECT_EQ(discs(view), 2);
    view.modeSelector()->localMultiplayerButton()->click();
    EXPECT_EQ(discs(view), 0);
    EXPECT_EQ(view.engine().currentPlayer(), Engine::kRed);
    EXPECT_EQ(result(), GameSessionStatus::playing);
    // The session goes on, with either no score reported yet or a score of 0.
    EXPECT_TRUE(scores.empty() || scores.back() == 0);
}

TEST_F(FourInARowViewTest, Pictures) {
    FourInARowView& view = openBoard();
    view.modeSelector()->localMultiplayerButton()->click();
    // Nine two-player drops give a board in mid-game for the pictures.
    for (const int col : {3, 3, 2, 4, 4, 2, 5, 1, 3}) {
        tapColumn(view, col);
    }
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("four_in_a_row_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("four_in_a_row"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("four_in_a_row"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    FourInARowIcon icon;
    EXPECT_EQ(icon.size(), QSize(44, 44));
    // At a device pixel ratio of 2, the 88 × 88 image is 44 × 44 in logical size, the icon's own
    // size.
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(
        image.save(QDir(testing::galleryFolder(QStringLiteral("four_in_a_row"))).filePath("four_in_a_row_icon.png")));
}

// Checks the catalog data: id, text keys, board category, the two modes, four difficulties, not
// daily or resumable, tags, rule keys, and a 44 × 44 icon.
TEST(FourInARowModuleTest, CatalogDataRulesAndIcon) {
    const FourInARowModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("four_in_a_row"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameFourInARowTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameFourInARowDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_FALSE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_FALSE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"connect4", "four", "discs", "board", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameFourInARowRule1", "gameFourInARowRule2", "gameFourInARowRule3"}));
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
