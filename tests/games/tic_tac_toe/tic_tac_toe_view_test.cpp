// The tic-tac-toe view in a session: taps on cells, the computer's answer,
// the recorded results against the perfect computer and between two
// players, the mode buttons, the turn pill and pictures.
#include "games/common/game_view_harness.h"
#include "games/tic_tac_toe/tic_tac_toe_module.h"
#include "games/tic_tac_toe/ui/tic_tac_toe_icon.h"
#include "games/tic_tac_toe/ui/tic_tac_toe_view.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using Engine = TicTacToeEngine;

// Fixture for the tic-tac-toe view: openBoard starts a session and shows a view on it, the tap
// helpers click a cell's centre, marks and taps count what the engine board and the sound effects
// hold, and expectRecorded checks the single match row once it has been written.
class TicTacToeViewTest : public testing::GameViewHarness {
protected:
    // The difficulty is set on the session before the view is built; the first test checks that
    // the view's engine reports it.
    TicTacToeView& openBoard(GameDifficulty difficulty, QSize size = kDesktop) {
        start(QStringLiteral("tic_tac_toe"));
        session->setDifficulty(difficulty);
        return *show(new TicTacToeView(session.get(), nullptr, &ticker), size);
    }
    // Maps the centre of a child widget into the coordinates of view(), which is what tap() is
    // given here.
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QRectF(widget->rect()).center()); }
    // Every cell tap in these tests goes through this helper, so each is followed by
    // laterForSounds() before the next tap.
    void tapCell(TicTacToeView& view, int index) {
        tap(centreOf(view.cellWidget(index)));
        laterForSounds();
    }
    void tapCells(TicTacToeView& view, std::initializer_list<int> cells) {
        for (const int index : cells) {
            tapCell(view, index);
        }
    }
    // Counts non-zero cells, so marks of both players: 0 on a fresh board, 9 on a full one.
    int marks(const TicTacToeView& view) const {
        const auto& board = view.engine().board();
        return static_cast<int>(std::count_if(board.begin(), board.end(), [](auto v) { return v != 0; }));
    }
    // Counts only the "tap" effect; taps on taken cells add none, so three taps of which two hit
    // taken cells count 1.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }
    // waitUntil polls until exactly one tic_tac_toe row exists; a second row would also fail this
    // wait.
    void expectRecorded(const char* result, int score) {
        ASSERT_TRUE(testing::waitUntil([&] { return matches("tic_tac_toe").size() == 1; }));
        EXPECT_EQ(matches("tic_tac_toe")[0].result, result);
        EXPECT_EQ(matches("tic_tac_toe")[0].score, score);
    }
};

// Trace of the replayed game: X 0 gets O 4, X 1 gets O 2 (blocking the top row), X 3 gets O 6,
// which completes O's diagonal 2, 4, 6 with X to move.
TEST_F(TicTacToeViewTest, OnHardTheComputerAnswersAndWinsAgainstCarelessTaps) {
    TicTacToeView& view = openBoard(GameDifficulty::hard);
    ASSERT_EQ(view.engine().difficulty(), GameDifficulty::hard);
    tapCell(view, 4);
    EXPECT_EQ(view.engine().cell(0), Engine::kO);  // the first of the equal corners
    EXPECT_EQ(view.turnText(), QStringLiteral("✖️ Turn"));
    // X: 0 4 ... replayed from the start with X taking the first empty cell.
    tap(centreOf(view.vsAiButton()));
    tapCells(view, {0, 1, 3});  // O: 4, 2, 6
    EXPECT_EQ(view.engine().winner(), Engine::kO);
    // Four counted taps are the cell taps 4, 0, 1 and 3; the mode button adds none.
    EXPECT_EQ(taps(), 4);
    expectRecorded("lost", 50);
    // The board stays as it ended and takes no taps; the pill shows O.
    tapCell(view, 8);
    EXPECT_EQ(view.engine().cell(8), Engine::kEmpty);
    EXPECT_EQ(view.turnText(), QStringLiteral("⭕ Turn"));
}

// O's replies block each threat: X 0 → O 4, X 1 → O 2, X 6 → O 3, X 5 → O 7, and X 8 fills the
// board with no line of three.
TEST_F(TicTacToeViewTest, PerfectPlayOnBothSidesEndsInADraw) {
    TicTacToeView& view = openBoard(GameDifficulty::expert, kPhone);
    tapCells(view, {0, 1, 6, 5, 8});  // O: 4, 2, 3, 7
    EXPECT_EQ(view.engine().winner(), Engine::kDraw);
    EXPECT_EQ(marks(view), 9);
    expectRecorded("draw", 150);
}

// Sequence X 0, O 4, X 1, O 2, X 3, O 6 gives O the diagonal 2, 4, 6; in two-player mode a decided
// game is recorded as won with 500 even when O wins.
TEST_F(TicTacToeViewTest, TwoPlayersShareTheBoardAndOsWinIsWon) {
    TicTacToeView& view = openBoard(GameDifficulty::hard);
    tap(centreOf(view.twoPlayersButton()));
    ASSERT_FALSE(view.isVsAi());
    tapCell(view, 0);
    EXPECT_EQ(view.turnText(), QStringLiteral("⭕ Turn"));  // nobody answered
    tapCells(view, {4, 1, 2, 3, 6});
    EXPECT_EQ(view.engine().winner(), Engine::kO);
    EXPECT_EQ(taps(), 6);
    expectRecorded("won", 500);
}

// Of the first three taps only the one on 4 is accepted: 4 is then taken, and 0 holds O's reply,
// so one tap sound and two marks.
TEST_F(TicTacToeViewTest, EitherModeButtonStartsAFreshBoardAndTakenCellsAreSilent) {
    TicTacToeView& view = openBoard(GameDifficulty::hard);
    tapCell(view, 4);
    tapCell(view, 4);  // taken
    tapCell(view, 0);  // taken by O
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(marks(view), 2);
    tap(centreOf(view.vsAiButton()));  // the active mode, still a fresh board
    EXPECT_TRUE(view.isVsAi());
    EXPECT_EQ(marks(view), 0);
    tapCell(view, 2);
    tap(centreOf(view.twoPlayersButton()));
    EXPECT_FALSE(view.isVsAi());
    EXPECT_EQ(marks(view), 0);
    EXPECT_EQ(view.engine().currentPlayer(), Engine::kX);
    // Tapping the active two-player button again still leaves the session playing; after pause(),
    // a cell tap places nothing.
    tap(centreOf(view.twoPlayersButton()));
    EXPECT_FALSE(view.isVsAi());
    EXPECT_EQ(result(), GameSessionStatus::playing);
    session->pause();
    tapCell(view, 5);
    EXPECT_EQ(marks(view), 0);
}

// look() changes at once when the cell is taken, while shownLook() moves towards it over frames:
// still different after 5 frames, equal after 15.
TEST_F(TicTacToeViewTest, ATakenCellTurnsItsColourOver180Milliseconds) {
    TicTacToeView& view = openBoard(GameDifficulty::hard);
    auto* cell = static_cast<CartoonBlock3D*>(view.cellWidget(4));
    EXPECT_EQ(cell->look().color, QColor(Qt::white));
    tapCell(view, 4);
    EXPECT_EQ(cell->look().color, QColor(0x63, 0x66, 0xF1));
    EXPECT_DOUBLE_EQ(cell->look().depth, 5);
    frames(5);
    EXPECT_NE(cell->shownLook().color, cell->look().color);
    frames(10);
    EXPECT_EQ(cell->shownLook().color, cell->look().color);
    // Cell 0 holds O's reply and takes a different colour from X's cell.
    EXPECT_EQ(static_cast<CartoonBlock3D*>(view.cellWidget(0))->look().color, QColor(0xEC, 0x48, 0x99));
}

// Saves desktop and phone pictures in both themes after X 4 and 8 with O's replies, a Chinese
// phone picture, and the icon drawn at a device pixel ratio of 2 so its 44×44 size fills the 88×88
// image.
TEST_F(TicTacToeViewTest, Pictures) {
    TicTacToeView& view = openBoard(GameDifficulty::hard);
    EXPECT_TRUE(IconFont::has(QStringLiteral("smart_toy")));
    EXPECT_TRUE(IconFont::has(QStringLiteral("people")));
    tapCells(view, {4, 8});
    frames(15);
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("tic_tac_toe_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("tic_tac_toe"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("tic_tac_toe"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    useChinese();
    resize(kPhone);
    EXPECT_TRUE(savePng(QStringLiteral("tic_tac_toe"), QStringLiteral("tic_tac_toe_390x844_zh.png"), AppTheme::light()));
    TicTacToeIcon icon;
    EXPECT_EQ(icon.size(), QSize(44, 44));
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("tic_tac_toe"))).filePath("tic_tac_toe_icon.png")));
}

// Checks the catalog entry: id, text keys, board category, both play modes, four difficulties, the
// flags and tags, the rule keys, and the icon size.
TEST(TicTacToeModuleTest, CatalogDataRulesAndIcon) {
    const TicTacToeModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("tic_tac_toe"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameTicTacToeTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameTicTacToeDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_FALSE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_FALSE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"tic tac toe", "xo", "minimax", "board", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameTicTacToeRule1", "gameTicTacToeRule2", "gameTicTacToeRule3"}));
    // Asked for 80, the built icon still measures 44×44.
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
