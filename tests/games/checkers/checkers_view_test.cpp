// The checkers view in a session: selecting and moving by taps, the
// computer's silent answer, forced captures, the recorded results against
// the computer and between two players, the mode switch and pictures.
#include "core/random/seeded_random.h"
#include "games/checkers/checkers_module.h"
#include "games/checkers/ui/checkers_icon.h"
#include "games/checkers/ui/checkers_view.h"
#include "games/common/game_view_harness.h"
#include "games/common/kit/mode_selector.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using Square = CheckersView::Square;

// Opens the checkers module through the shared harness and drives the view only by taps on square
// centres, counting the "tap" effects the session records.
class CheckersViewTest : public testing::GameViewHarness {
protected:
    // The harness returns a base view pointer; the cast relies on this module building a
    // CheckersView.
    CheckersView& openCheckers(QSize size = kDesktop) { return *static_cast<CheckersView*>(open(module, size)); }
    void tapSquare(CheckersView& view, int row, int col) {
        // World x is the column and y is the row; adding 0.5 hits the square's centre, so (5, 2)
        // is tapped at (2.5, 5.5).
        tapWorld(*view.board(), {col + 0.5, row + 0.5});
        laterForSounds();
    }
    // The first tap selects the source and the second picks the destination; the move's
    // captured-square fields are not used.
    void play(CheckersView& view, const CheckerMove& move) {
        tapSquare(view, move.fromRow, move.fromCol);
        tapSquare(view, move.toRow, move.toCol);
    }
    // Plays seeded random moves by taps for the side(s) the view leaves to
    // people until the game ends; the number of taps that moved.
    int playToTheEnd(CheckersView& view, std::uint64_t seed) {
        SeededRandom random(seed);
        int moves = 0;
        // The 600-move cap stops a game that never ends from hanging the test.
        while (result() == GameSessionStatus::playing && moves < 600) {
            const auto legal = view.engine().legalMoves(view.engine().turn());
            // A game still playing must always offer a move; the break avoids indexing an empty
            // list.
            EXPECT_FALSE(legal.empty());
            if (legal.empty()) {
                break;
            }
            if (view.isVsAi()) {
                // Control comes back only after the computer has answered, so red is always the
                // side to move here.
                EXPECT_EQ(view.engine().turn(), CheckersEngine::kBottom);  // the computer has answered
            }
            // nextInt is given the list size and used as an index into legal, so any legal move
            // can be tapped.
            play(view, legal[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(legal.size())))]);
            ++moves;
        }
        return moves;
    }
    // Counts only "tap" effects; the tests use it to show that human moves make the sound and the
    // computer's answers do not.
    int taps() const { return static_cast<int>(std::count(effects().begin(), effects().end(), "tap")); }

    CheckersModule module;
};

TEST_F(CheckersViewTest, AGameAgainstTheComputerIsPlayedByTapsToItsRecordedResult) {
    CheckersView& view = openCheckers();
    // Seed 11 fixes the random moves; the result may be either a win or a loss, and both branches
    // are checked below.
    const int moves = playToTheEnd(view, 11);
    ASSERT_TRUE(view.engine().isOver());
    EXPECT_EQ(taps(), moves);  // the computer's answers are silent
    // The match row is recorded asynchronously, so the test waits until exactly one checkers row
    // appears.
    ASSERT_TRUE(testing::waitUntil([&] { return matches("checkers").size() == 1; }));
    const auto row = matches("checkers")[0];
    if (view.engine().winner() == CheckersEngine::kBottom) {
        EXPECT_EQ(row.result, "won");
        EXPECT_EQ(row.score, 800);
    } else {
        EXPECT_EQ(row.result, "lost");
        EXPECT_EQ(row.score, 100);
    }
    // No score during play: only the one that finish sets.
    EXPECT_TRUE(std::all_of(scores.begin(), scores.end(), [&](qint64 s) { return s == 0 || s == row.score; }));
    // After the end taps change nothing.
    const auto board = view.engine().board();
    for (int row = 0; row < 8; ++row) {
        // (row + 1) % 2 picks a playable square on each row, (0, 1), (1, 0) and so on.
        tapSquare(view, row, (row + 1) % 2);
    }
    EXPECT_EQ(view.engine().board(), board);
}

TEST_F(CheckersViewTest, TwoPlayersTakeBothSidesAndEveryEndIsWon) {
    CheckersView& view = openCheckers(kPhone);
    // Switches to two players before any move, so the computer never answers.
    view.modeSelector()->localMultiplayerButton()->click();
    ASSERT_FALSE(view.isVsAi());
    tapSquare(view, 5, 2);
    tapSquare(view, 4, 3);
    EXPECT_EQ(view.engine().turn(), CheckersEngine::kTop);  // nobody answered
    // The + 1 counts red's opening move, tapped by hand before the loop.
    const int moves = playToTheEnd(view, 5) + 1;
    ASSERT_TRUE(view.engine().isOver());
    EXPECT_EQ(taps(), moves);
    ASSERT_TRUE(testing::waitUntil([&] { return matches("checkers").size() == 1; }));
    EXPECT_EQ(matches("checkers")[0].result, "won");
    // Between two players the end is recorded as won with 800, unlike the 100 for a loss to the
    // computer.
    EXPECT_EQ(matches("checkers")[0].score, 800);
}

TEST_F(CheckersViewTest, SelectionTargetsAndTheComputersAnswer) {
    CheckersView& view = openCheckers();
    EXPECT_FALSE(view.selected());
    // A man without a move is still selected, with no targets.
    tapSquare(view, 7, 0);
    EXPECT_EQ(view.selected(), (Square{7, 0}));
    EXPECT_TRUE(view.targets().empty());
    tapSquare(view, 5, 2);
    EXPECT_EQ(view.selected(), (Square{5, 2}));
    // Targets are the selected man's legal destinations, here both diagonals from (5, 2).
    EXPECT_EQ(view.targets(), (std::vector<Square>{{4, 1}, {4, 3}}));
    // A dark piece or an empty square clears the selection.
    tapSquare(view, 2, 1);
    EXPECT_FALSE(view.selected());
    tapSquare(view, 5, 2);
    // (3, 0) is empty and not a target of (5, 2), so the selection is dropped.
    tapSquare(view, 3, 0);
    EXPECT_FALSE(view.selected());
    // Selecting and deselecting make no sound; only a completed move does.
    EXPECT_EQ(taps(), 0);
    tapSquare(view, 5, 2);
    tapSquare(view, 4, 3);
    EXPECT_EQ(view.engine().cell(4, 3), 1);
    // Dark answers with the step from (2, 1) to (3, 0).
    EXPECT_EQ(view.engine().cell(3, 0), -1);  // the greedy answer: the first plain move
    EXPECT_EQ(view.engine().turn(), CheckersEngine::kBottom);
    EXPECT_FALSE(view.selected());
    // One sound for red's single move.
    EXPECT_EQ(taps(), 1);
    // A paused session takes no taps.
    session->pause();
    // Taken after the pause, this tap would normally select the red man on (5, 0).
    tapSquare(view, 5, 0);
    EXPECT_FALSE(view.selected());
}

TEST_F(CheckersViewTest, WhileACaptureExistsAPlainDestinationOnlyMovesTheSelection) {
    CheckersView& view = openCheckers();
    view.modeSelector()->localMultiplayerButton()->click();
    // Red 5,2-4,3; dark 2,5-3,4: red must take on 3,4.
    play(view, {5, 2, 4, 3, std::nullopt, std::nullopt});
    play(view, {2, 5, 3, 4, std::nullopt, std::nullopt});
    const auto legal = view.engine().legalMoves(1);
    ASSERT_EQ(legal.size(), 1u);
    ASSERT_TRUE(legal.front().isCapture());
    const auto before = view.engine().board();
    // (5, 0) can be selected, but it has no targets while the capture must be made.
    tapSquare(view, 5, 0);
    EXPECT_TRUE(view.targets().empty());
    // The plain step to (4, 1) is not played, and the tap only clears the selection.
    tapSquare(view, 4, 1);  // a plain move, refused
    EXPECT_EQ(view.engine().board(), before);
    EXPECT_FALSE(view.selected());
    tapSquare(view, 4, 3);
    // The capturing man shows only its jump target.
    EXPECT_EQ(view.targets(), (std::vector<Square>{{2, 5}}));
    tapSquare(view, 2, 5);
    EXPECT_EQ(view.engine().cell(3, 4), 0);
    EXPECT_EQ(view.engine().cell(2, 5), 1);
}

TEST_F(CheckersViewTest, TheModeSwitchStartsAFreshBoardAndLeavesTheSessionAlone) {
    CheckersView& view = openCheckers();
    tapSquare(view, 5, 2);
    tapSquare(view, 4, 3);
    // Selects another red man after the computer has answered, so the later checks can see whether
    // the selection survives.
    tapSquare(view, 5, 4);
    view.modeSelector()->vsAiButton()->click();  // already selected: nothing
    EXPECT_EQ(view.engine().cell(4, 3), 1);
    EXPECT_EQ(view.selected(), (Square{5, 4}));
    view.modeSelector()->localMultiplayerButton()->click();
    // Equal to a freshly built engine's board: the switch resets the game to the start position.
    EXPECT_EQ(view.engine().board(), CheckersEngine(GameDifficulty::normal, 1).board());
    EXPECT_FALSE(view.selected());
    // The session keeps playing; the switch neither ends nor records a game.
    EXPECT_EQ(result(), GameSessionStatus::playing);
    view.modeSelector()->vsAiButton()->click();
    EXPECT_TRUE(view.isVsAi());
}

TEST_F(CheckersViewTest, Pictures) {
    CheckersView& view = openCheckers();
    view.modeSelector()->localMultiplayerButton()->click();
    // Red steps, dark steps, then red jumps from (4, 3) over (3, 4) to (2, 5).
    for (const CheckerMove& move : {CheckerMove{5, 2, 4, 3, {}, {}}, CheckerMove{2, 5, 3, 4, {}, {}},
                                    CheckerMove{4, 3, 2, 5, {}, {}}}) {
        play(view, move);
    }
    tapSquare(view, 1, 4);  // a dark man with its capture shown
    for (const QSize size : {kDesktop, kPhone}) {
        resize(size);
        // File names take the form checkers_<width>x<height>_light.png and _dark.png.
        const QString base = QStringLiteral("checkers_%1x%2_").arg(size.width()).arg(size.height());
        EXPECT_TRUE(savePng(QStringLiteral("checkers"), base + QStringLiteral("light.png"), AppTheme::light()));
        EXPECT_TRUE(savePng(QStringLiteral("checkers"), base + QStringLiteral("dark.png"), AppTheme::dark()));
    }
    CheckersIcon icon;
    EXPECT_EQ(icon.size(), QSize(44, 44));
    // 88 by 88 pixels at a device pixel ratio of 2 give a 44 by 44 logical canvas, the icon's own
    // size.
    QImage image(QSize(88, 88), QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    icon.render(&image);
    EXPECT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("checkers"))).filePath("checkers_icon.png")));
}

TEST(CheckersModuleTest, CatalogDataRulesAndIcon) {
    const CheckersModule module;
    const GameMetadata& m = module.metadata();
    EXPECT_EQ(m.id, QStringLiteral("checkers"));
    EXPECT_EQ(m.titleKey, QStringLiteral("gameCheckersTitle"));
    EXPECT_EQ(m.descriptionKey, QStringLiteral("gameCheckersDesc"));
    EXPECT_EQ(m.category, GameCategory::board);
    EXPECT_EQ(m.supportedModes, (QList<GameMode>{GameMode::vsAi, GameMode::localMultiplayer}));
    // Four difficulties, matching the easy, normal, hard and expert levels the engine tests use.
    EXPECT_EQ(m.supportedDifficulties.size(), 4);
    EXPECT_FALSE(m.dailyEligible);
    EXPECT_FALSE(m.resumable);
    EXPECT_FALSE(m.isFeatured);
    EXPECT_EQ(m.tags, (QStringList{"checkers", "draughts", "board", "strategy", "classic"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameCheckersRule1", "gameCheckersRule2", "gameCheckersRule3"}));
    // Built with no parent, so the unique_ptr owns it; the 80 passed in does not change the 44 by
    // 44 size.
    std::unique_ptr<QWidget> icon(module.buildIcon(80, nullptr));
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

}  // namespace
}  // namespace tolvaren
