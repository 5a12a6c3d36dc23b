/*
 * Drives the hex minesweeper view through a real game session. Each test starts a session from the
 * shared puzzle fixture and builds a HexMinesView over it. It then sends synthetic left-button
 * press and release pairs at tile centres that the view computes itself. Assertions read the
 * engine the view exposes, together with the session's status and score, and wait for the match
 * row to reach the fixture's storage. The engine lays its mines on the first reveal, so the tests
 * that search for safe or mined tiles make one click before searching.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/hex_minesweeper/hex_minesweeper_module.h"
#include "games/hex_minesweeper/ui/hex_mines_board.h"
#include "games/hex_minesweeper/ui/hex_mines_view.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Tile = std::pair<int, int>;
// Mirrors the engine's grid side, so that the search loops in find cover every tile the engine
// tracks.
constexpr int kSide = HexMinesweeperEngine::kSide;

// Used both to start sessions and to look up the match rows they record.
const std::string kGameId = "hex_minesweeper";

class HexMinesViewTest : public PuzzleSessionFixture {
protected:
    // With no daily, the fixture starts an ordinary session. A daily passed in is moved straight
    // through to the fixture.
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    // Shows the view before returning it, so that its layout is applied before tileCentre or the
    // board geometry is read. The default 1280×800 size is the desktop case.
    static std::unique_ptr<HexMinesView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<HexMinesView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // Sends a full press and release pair at one point. The release carries NoButton as its button
    // state, as a real release does. QApplication::sendEvent delivers both events at once, so the
    // engine state can be checked on the next line.
    static void click(HexMinesView* view, Tile tile) {
        const QPointF point = view->tileCentre(tile.first, tile.second);
        QMouseEvent press(QEvent::MouseButtonPress, point, view->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    }

    // Scans row by row and returns the first hidden tile whose mine flag equals the mine argument.
    // It returns nullopt when no such tile is left.
    static std::optional<Tile> find(const HexMinesweeperEngine& engine, bool mine) {
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) {
                if (engine.mines()[r][c] == mine && !engine.revealed()[r][c]) {
                    return Tile{r, c};
                }
            }
        }
        return std::nullopt;
    }
};

// Level 1 is the default and deals 8 mines. Opening all 41 safe tiles earns 41 × 20 = 820, plus
// the 350 win bonus, which gives 1170.
TEST_F(HexMinesViewTest, ClearingTheLevelOneFieldWinsWith1170) {
    auto session = start();
    auto view = show(*session);
    EXPECT_EQ(view->minesChip()->text(), QStringLiteral("💣 8"));
    // The first tap, on the centre, lays the field. Before it, find would have no mines to tell
    // apart.
    click(view.get(), {3, 3});
    ASSERT_TRUE(view->engine().minesPlaced());
    EXPECT_EQ(session->score(), view->engine().score());
    // Each pass opens at least the chosen safe tile, so the loop moves forward until the session
    // leaves playing. The ASSERT stops the test if no safe tile is left while the session still
    // plays.
    while (session->status() == GameSessionStatus::playing) {
        const auto safe = find(view->engine(), false);
        ASSERT_TRUE(safe);
        click(view.get(), *safe);
    }
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), 1170);
    // The match row is stored asynchronously, so the test polls for it before reading it.
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 1170);
    EXPECT_EQ(rows[0].result, "won");
    // No tap of its own: only the session's chimes and its success sound.
    for (const std::string& effect : sounds->effects) {
        EXPECT_NE(effect, "tap");
    }
}

// The score is taken after the first reveal. Stepping on a mine must then end the session as lost
// without changing that score.
TEST_F(HexMinesViewTest, AMineLosesWithTheScoreSoFar) {
    auto session = start();
    auto view = show(*session);
    // The corner is the first reveal, so it is kept safe and find(true) has laid mines to choose
    // from.
    click(view.get(), {0, 0});
    const qint64 score = session->score();
    const auto mine = find(view->engine(), true);
    ASSERT_TRUE(mine);
    click(view.get(), *mine);
    EXPECT_EQ(session->status(), GameSessionStatus::lost);
    EXPECT_EQ(session->score(), score);
    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    EXPECT_EQ(matches(kGameId)[0].result, "lost");
    EXPECT_EQ(matches(kGameId)[0].score, score);
}

// Flag mode turns a tap into a flag toggle. Once flag mode is off, taps reach the engine even
// while the session is paused.
TEST_F(HexMinesViewTest, FlagModeFlagsAndTapsCountAtAnyStatus) {
    auto session = start();
    auto view = show(*session);
    view->flagModeChip()->click();
    EXPECT_TRUE(view->flagMode());
    // A flag does not count as the first reveal, so no mines are laid yet.
    click(view.get(), {1, 6});
    EXPECT_TRUE(view->engine().flagged()[1][6]);
    EXPECT_FALSE(view->engine().minesPlaced());
    view->flagModeChip()->click();
    click(view.get(), {1, 6});
    EXPECT_FALSE(view->engine().revealed()[1][6]);  // the flag refuses the reveal

    // Pausing does not block the tap. The engine opens the tile and the session score keeps
    // mirroring the engine.
    session->pause();
    click(view.get(), {4, 2});
    EXPECT_TRUE(view->engine().revealed()[4][2]);
    EXPECT_EQ(session->score(), view->engine().score());
}

// A restart resets the engine only after mines are laid. Before that, flags placed so far survive
// it.
TEST_F(HexMinesViewTest, ARestartResetsTheEngineOnlyOnceMinesAreLaid) {
    auto session = start();
    auto view = show(*session);
    session->restart();  // nothing laid yet: the engine stays as it is
    view->flagModeChip()->click();
    click(view.get(), {0, 0});
    view->flagModeChip()->click();
    // No mines have been laid yet, so this restart keeps the flag on (0, 0).
    session->restart();
    EXPECT_TRUE(view->engine().flagged()[0][0]);

    click(view.get(), {3, 3});
    ASSERT_TRUE(view->engine().minesPlaced());
    // Copies the first field so it can be compared with later deals.
    const auto firstField = view->engine().mines();
    session->restart();
    EXPECT_FALSE(view->engine().minesPlaced());
    EXPECT_FALSE(view->engine().revealed()[3][3]);
    EXPECT_FALSE(view->engine().flagged()[0][0]);
    // The generator goes on: the next field differs from the first one.
    click(view.get(), {3, 3});
    EXPECT_NE(view->engine().mines(), firstField);

    // A new view of the same session deals the first field again.
    auto again = show(*session);
    click(again.get(), {3, 3});
    // The new view gives the same first field as the first view did on this session. The engine
    // test shows a fresh engine of the same seed doing the same.
    EXPECT_EQ(again->engine().mines(), firstField);
}

// The mine count follows the session's level: 8 at level 1, 12 at level 14 and 16 at level 30, as
// in the engine's level table. Setting the expert difficulty leaves it unchanged. Each show builds
// a fresh view that reads the current level.
TEST_F(HexMinesViewTest, TheLevelSetsTheMinesAndTheDifficultyDoesNot) {
    auto session = start();
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(show(*session)->engine().mineCount(), 8);
    session->setLevel(14);
    EXPECT_EQ(show(*session)->minesChip()->text(), QStringLiteral("💣 12"));
    session->setLevel(30);
    EXPECT_EQ(show(*session)->engine().mineCount(), 16);
}

// At 1280 wide the board keeps its natural size, scale 1, within kMaxWidth. At 320 wide it is
// scaled below 1 so that it fits the view's width.
TEST_F(HexMinesViewTest, TheFieldFitsAndIsScaledDownWhenSmall) {
    auto session = start();
    const QSizeF natural = HexMinesBoard::naturalSize();
    auto wide = show(*session, QSize(1280, 800));
    EXPECT_DOUBLE_EQ(wide->board()->scale(), 1.0);
    EXPECT_LE(wide->board()->width(), HexMinesView::kMaxWidth);
    auto phone = show(*session, QSize(320, 600));
    EXPECT_LT(phone->board()->scale(), 1.0);
    EXPECT_LE(phone->board()->width(), 320);
    EXPECT_LT(phone->board()->width(), natural.width());
    // Odd rows sit half a tile to the right of even rows.
    const QRectF even = wide->board()->tileRect(0, 0);
    const QRectF odd = wide->board()->tileRect(1, 0);
    // Measured on the unscaled board, so the offset equals kOddIndent exactly.
    EXPECT_DOUBLE_EQ(odd.left() - even.left(), HexMinesBoard::kOddIndent);
    // A tap on a tile of the small board reaches that tile.
    click(phone.get(), {5, 6});
    EXPECT_TRUE(phone->engine().revealed()[5][6]);
}

// Checks the module's fixed metadata and rule keys. It also checks that its factories build a
// HexMinesView and a 44×44 icon.
TEST_F(HexMinesViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const HexMinesweeperModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "hex_minesweeper");
    EXPECT_EQ(metadata.titleKey, "gameHexMinesTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameHexMinesDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.tags, (QStringList{"hex", "minesweeper", "puzzle", QStringLiteral("六边形扫雷")}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameHexMinesRule1", "gameHexMinesRule2", "gameHexMinesRule3"}));

    auto session = start();
    QWidget parent;
    // qobject_cast returns null unless the widget built is really a HexMinesView.
    EXPECT_NE(qobject_cast<HexMinesView*>(module.buildGame(&parent, session.get())), nullptr);
    EXPECT_EQ(module.buildIcon(44, &parent)->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
