// The reversi view in a session: taps on legal squares, the computer's
// answers, the recorded result, two players, the mode switch, the growing
// discs and pictures.
#include "games/common/game_view_harness.h"
#include "games/common/kit/mode_selector.h"
#include "games/reversi/reversi_module.h"
#include "games/reversi/ui/reversi_icon.h"
#include "games/reversi/ui/reversi_view.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

// Fixture for the reversi view; its helpers tap board squares by row and column and count the tap
// effects that accepted moves leave behind.
class ReversiViewTest : public testing::GameViewHarness {
protected:
    // Starts a "reversi" session and shows a new view, driven by the harness ticker, at the given
    // size (desktop by default).
    ReversiView& openReversi(QSize size = kDesktop) {
        start(QStringLiteral("reversi"));
        return *show(new ReversiView(session.get(), nullptr, &ticker), size);
    }
    void tapSquare(ReversiView& view, int row, int col) {
        // Taps the centre of a square, taking x from the column and y from the row, so row 2,
        // column 3 lands at (3.5, 2.5).
        tapWorld(*view.board(), {col + 0.5, row + 0.5});
        laterForSounds();
    }
    // Counts the "tap" entries among the recorded effects; the tests expect refused taps to add
    // none, so the count equals the number of accepted moves.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }
};

TEST_F(ReversiViewTest, AGameAgainstTheComputerIsPlayedToItsRecordedEnd) {
    ReversiView& view = openReversi();
    EXPECT_EQ(view.countText(), QStringLiteral("⚫ 2  ⚪ 2"));
    int plays = 0;
    // Each pass plays one black move; 64, the number of squares, bounds the loop in case the
    // session never leaves playing.
    while (result() == GameSessionStatus::playing && plays < 64) {
        const auto legal = view.engine().legalMoves(view.engine().currentPlayer());
        ASSERT_FALSE(legal.empty());
        // The computer answers inside the tap, so black is always the one to move at the top of
        // the loop.
        ASSERT_EQ(view.engine().currentPlayer(), ReversiEngine::kBlack);  // the computer has answered
        tapSquare(view, legal.front().row, legal.front().col);
        ++plays;
        frames(3);
    }
    ASSERT_TRUE(view.engine().isOver());
    EXPECT_EQ(taps(), plays);
    const int black = view.engine().countDiscs(ReversiEngine::kBlack);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("reversi").size() == 1; }));
    const auto row = matches("reversi")[0];
    switch (view.engine().winner()) {
        case ReversiEngine::kDraw:
            EXPECT_EQ(row.result, "draw");
            // The recorded score is 15 per black disc on a draw and 20 per black disc on a win or
            // loss, so a win with 40 black discs records 800.
            EXPECT_EQ(row.score, black * 15);
            break;
        case ReversiEngine::kBlack:
            EXPECT_EQ(row.result, "won");
            EXPECT_EQ(row.score, black * 20);
            break;
        default:
            EXPECT_EQ(row.result, "lost");
            EXPECT_EQ(row.score, black * 20);
    }
    // Every score reported during play was ten per black disc.
    for (std::size_t i = 0; i + 1 < scores.size(); ++i) {
        // The last reported score is skipped because it is the final one, and under 15 per disc it
        // need not be a multiple of ten (15 × 33 = 495).
        EXPECT_EQ(scores[i] % 10, 0);
    }
    // Once the game is over, a tap on any square leaves the board unchanged.
    const auto before = view.engine().board();
    tapSquare(view, 0, 0);
    EXPECT_EQ(view.engine().board(), before);
}

TEST_F(ReversiViewTest, ATapPlaysAndTheComputerAnswersWhileRefusedTapsAreSilent) {
    ReversiView& view = openReversi(kPhone);
    // At the opening the corner flips nothing and (3, 3) already holds a disc, so both taps are
    // refused without a sound.
    tapSquare(view, 0, 0);  // turns nothing
    tapSquare(view, 3, 3);  // taken
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(view.engine().countDiscs(1) + view.engine().countDiscs(2), 4);
    tapSquare(view, 2, 3);
    EXPECT_EQ(taps(), 1);
    // Black's move adds one disc and the computer's answer adds another, leaving three of each.
    EXPECT_EQ(view.engine().countDiscs(1) + view.engine().countDiscs(2), 6);  // black's and white's
    EXPECT_EQ(view.engine().cell(2, 2), ReversiEngine::kWhite);            // the weighted choice
    EXPECT_EQ(view.engine().currentPlayer(), ReversiEngine::kBlack);
    // The first reported score comes right after black's move and before white's answer flips one
    // disc back: 4 × 10 = 40.
    EXPECT_EQ(scores.front(), 40);  // four black discs after black's move
    EXPECT_EQ(view.countText(), QStringLiteral("⚫ 3  ⚪ 3"));
    // While the session is paused, even a legal tap is refused and makes no tap sound.
    session->pause();
    const auto legal = view.engine().legalMoves(1);
    tapSquare(view, legal.front().row, legal.front().col);
    EXPECT_EQ(taps(), 1);
}

TEST_F(ReversiViewTest, DiscsGrowIntoPlaceOverTheFrames) {
    ReversiView& view = openReversi();
    EXPECT_DOUBLE_EQ(view.discScale(3, 3), 1.0);
    EXPECT_DOUBLE_EQ(view.discScale(2, 3), 0.0);
    // Switching to two players starts a fresh board with no computer answer, so only the tapped
    // disc is growing.
    view.modeSelector()->localMultiplayerButton()->click();
    tapSquare(view, 2, 3);
    // Two frames in, the new disc is part grown; twelve more frames bring it to full size, while
    // the opening discs stay at 1.
    frames(2);
    EXPECT_GT(view.discScale(2, 3), 0.0);
    EXPECT_LT(view.discScale(2, 3), 1.0);
    frames(12);
    EXPECT_DOUBLE_EQ(view.discScale(2, 3), 1.0);
    EXPECT_DOUBLE_EQ(view.discScale(3, 3), 1.0);
}

TEST_F(ReversiViewTest, TwoPlayersTakeTurnsAndTheModeSwitchStartsAFreshBoard) {
    ReversiView& view = openReversi();
    tapSquare(view, 2, 3);
    ASSERT_EQ(view.engine().countDiscs(2), 3);  // the computer answered
    // Pressing the mode that is already selected keeps the board, so both counts stay at three.
    view.modeSelector()->vsAiButton()->click();   // already selected: nothing
    EXPECT_EQ(view.engine().countDiscs(2), 3);
    EXPECT_EQ(view.engine().countDiscs(1), 3);
    // Switching to two players starts a fresh board of 2 and 2 while the session keeps playing.
    view.modeSelector()->localMultiplayerButton()->click();
    EXPECT_FALSE(view.isVsAi());
    EXPECT_EQ(view.countText(), QStringLiteral("⚫ 2  ⚪ 2"));
    EXPECT_EQ(result(), GameSessionStatus::playing);
    tapSquare(view, 2, 3);
    EXPECT_EQ(view.engine().currentPlayer(), ReversiEngine::kWhite);
    // In two-player mode white makes its own move, and its count comes back to three.
    tapSquare(view, 2, 4);
    EXPECT_EQ(view.engine().currentPlayer(), ReversiEngine::kBlack);
    EXPECT_EQ(view.engine().countDiscs(2), 3);
    // One tap in the computer game plus two in the two-player game.
    EXPECT_EQ(taps(), 3);
}

TEST_F(ReversiViewTest, Pictures) {
    ReversiView& view = openReversi();
    for (int i = 0; i < 5; ++i) {
        const auto legal = view.engine().legalMoves(1);
        // Five black moves, each on the last legal square, give the pictures a game in progress;
        // the fifteen frames then let the discs finish growing.
        tapSquare(view, legal.back().row, legal.back().col);
    }
    frames(15);
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        const QString base = QStringLiteral("reversi_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("reversi"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("reversi"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    ReversiIcon icon;
    // The icon is 44 by 44 and is drawn into an 88-pixel image at device pixel ratio 2, so it
    // renders at twice its size.
    EXPECT_EQ(icon.size(), QSize(44, 44));
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("reversi"))).filePath("reversi_icon.png")));
}

// Checks the catalog entry: the id, text keys, board category, both modes, four difficulties, not
// daily, not resumable, not featured, the tags and three rule keys.
TEST(ReversiModuleTest, CatalogDataRulesAndIcon) {
    const ReversiModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("reversi"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameReversiTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameReversiDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_FALSE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_EQ(m.isFeatured, false);
    const QStringList tags{"reversi", "othello", "discs", "board", "strategy"};
    EXPECT_EQ(m.tags, tags);
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameReversiRule1", "gameReversiRule2", "gameReversiRule3"}));
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
