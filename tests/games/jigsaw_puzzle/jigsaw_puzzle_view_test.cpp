/*
 * View tests for the jigsaw game. Each test starts a session through the puzzle fixture, shows a
 * JigsawPuzzleView and taps slot centres with QTest. It then checks selection, engine state,
 * session score and status, and the sounds recorded by the fixture. The tap model is select then
 * exchange: the first tap on a loose slot selects it, and the second either swaps with it or lets
 * it go. Also covered are the preview chip, pausing, restarting through a difficulty change, daily
 * seeding, layout geometry, module metadata, and the board widget on its own.
 */
#include "core/session/game_session_controller.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/jigsaw_puzzle/jigsaw_puzzle_module.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_board.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_view.h"
#include "shared/rendering/icon_font.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tolvaren {
namespace {

using testing::PuzzleSessionFixture;
using testing::waitUntil;
using Sounds = std::vector<std::string>;

// Used both to start sessions and to look up match rows and saves.
const std::string kGameId = "jigsaw_puzzle";

class JigsawPuzzleViewTest : public PuzzleSessionFixture {
protected:
    std::unique_ptr<GameSessionController> start(std::optional<Daily> daily = std::nullopt) {
        return startSession(QString::fromStdString(kGameId), std::move(daily));
    }

    std::unique_ptr<JigsawPuzzleView> show(GameSessionController& session, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<JigsawPuzzleView>(&session);
        view->resize(size);
        view->show();
        return view;
    }

    // A tap on slot s, then a second apart from the next effect.
    void tap(JigsawPuzzleView& view, int slot) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.slotRect(slot).center());
        laterForSounds();
    }

    // Finds the slot that now holds the given piece.
    static int slotOf(const JigsawPuzzleView& view, int piece) {
        const auto& order = view.engine().order();
        return static_cast<int>(std::find(order.begin(), order.end(), piece) - order.begin());
    }

    // Returns the first unlocked slot after the given one, or −1 if none is left.
    static int firstLoose(const JigsawPuzzleView& view, int after = -1) {
        for (int slot = after + 1; slot < view.engine().pieceCount(); ++slot) {
            if (!view.engine().isLocked(slot)) return slot;
        }
        return -1;
    }
};

// Solves the deal by tapping each loose slot and then the slot holding its piece.
TEST_F(JigsawPuzzleViewTest, APuzzleSolvedByTapsIsWonAndRecorded) {
    auto session = start();
    auto view = show(*session);
    // Twelve seconds pass before play starts. The final score check has no time term, so this
    // elapsed time must not change the score.
    timers->advanceSeconds(12);
    const int lockedAtDeal = view->engine().lockedCount();
    bool firstExchange = true;
    for (int slot = 0; slot < view->engine().pieceCount(); ++slot) {
        if (view->engine().isLocked(slot)) continue;
        // Cleared for each exchange, so the first exchange's effects are checked on their own.
        sounds->effects.clear();
        const int partner = slotOf(*view, slot);
        tap(*view, slot);
        EXPECT_EQ(view->selectedSlot(), slot);
        tap(*view, partner);
        EXPECT_TRUE(view->engine().isLocked(slot));
        EXPECT_FALSE(view->selectedSlot());
        if (firstExchange) {
            // The first report counts the pieces the deal left at home too.
            EXPECT_GE(session->score(), 60 * (lockedAtDeal + 1));
            EXPECT_EQ(sounds->effects, (Sounds{"tap", "merge"}));
            firstExchange = false;
        }
        if (!view->engine().isWon()) {
            // Before the win, the session score is exactly 60 per locked piece.
            EXPECT_EQ(session->score(), 60 * view->engine().lockedCount());
        }
    }
    ASSERT_TRUE(view->engine().isWon());
    EXPECT_EQ(session->status(), GameSessionStatus::won);
    EXPECT_EQ(session->score(), view->engine().score());
    // The normal grid has 16 pieces. For example, a 12-move solve scores 960 + 600 − 96 = 1464.
    EXPECT_EQ(view->engine().score(), 16 * 60 + 600 - 8 * view->engine().moves());

    ASSERT_TRUE(waitUntil([&] { return !matches(kGameId).empty(); }));
    const auto rows = matches(kGameId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].difficulty, "normal");
    EXPECT_EQ(rows[0].score, view->engine().score());
    EXPECT_EQ(rows[0].result, "won");
    // No save is left after the game is won.
    EXPECT_FALSE(rawSave(kGameId));
}

// Tapping the selected slot again clears the selection, with no sound and no move.
TEST_F(JigsawPuzzleViewTest, ASecondTapOnTheSelectedSlotLetsItGoSilently) {
    auto session = start();
    auto view = show(*session);
    const int slot = firstLoose(*view);
    tap(*view, slot);
    sounds->effects.clear();
    tap(*view, slot);
    EXPECT_FALSE(view->selectedSlot());
    EXPECT_TRUE(sounds->effects.empty());
    EXPECT_EQ(view->engine().moves(), 0);
}

// A locked slot is ignored both as the first tap and as the second. Only the tap on the loose slot
// makes a sound.
TEST_F(JigsawPuzzleViewTest, LockedSlotsTakeNoTaps) {
    auto session = start();
    auto view = show(*session);
    // Lock a piece by bringing it home.
    const int home = firstLoose(*view);
    tap(*view, home);
    tap(*view, slotOf(*view, home));
    ASSERT_TRUE(view->engine().isLocked(home));
    const int moves = view->engine().moves();
    sounds->effects.clear();

    tap(*view, home);  // as the first slot
    EXPECT_FALSE(view->selectedSlot());
    const int loose = firstLoose(*view);
    tap(*view, loose);
    tap(*view, home);  // as the second slot
    EXPECT_EQ(view->selectedSlot(), loose);
    EXPECT_EQ(view->engine().moves(), moves);
    EXPECT_EQ(sounds->effects, Sounds{"tap"});
}

// While the preview shows, taps change neither the order nor the selection and make no sound.
TEST_F(JigsawPuzzleViewTest, ThePreviewShowsThePictureAndHoldsTheBoard) {
    auto session = start();
    auto view = show(*session);
    const int slot = firstLoose(*view);
    tap(*view, slot);
    const std::vector<int> order = view->engine().order();

    QTest::mouseClick(view->previewChip(), Qt::LeftButton);
    EXPECT_TRUE(view->showPreview());
    EXPECT_TRUE(view->previewChip()->isChecked());
    EXPECT_TRUE(view->board()->showsPreview());
    sounds->effects.clear();
    tap(*view, firstLoose(*view, slot));
    tap(*view, slot);
    EXPECT_EQ(view->engine().order(), order);
    EXPECT_EQ(view->selectedSlot(), slot);
    EXPECT_TRUE(sounds->effects.empty());

    // The chip works at any time, also while the game is paused.
    session->pause();
    QTest::mouseClick(view->previewChip(), Qt::LeftButton);
    EXPECT_FALSE(view->showPreview());
    QTest::mouseClick(view->previewChip(), Qt::LeftButton);
    EXPECT_TRUE(view->showPreview());
    // The chip takes no keyboard focus.
    EXPECT_EQ(view->previewChip()->focusPolicy(), Qt::NoFocus);
}

// Taps made while paused do nothing. After resuming, the same tap selects the slot.
TEST_F(JigsawPuzzleViewTest, TapsAreIgnoredWhileNotPlaying) {
    auto session = start();
    auto view = show(*session);
    session->pause();
    tap(*view, firstLoose(*view));
    EXPECT_FALSE(view->selectedSlot());
    session->resume();
    tap(*view, firstLoose(*view));
    EXPECT_EQ(view->selectedSlot(), firstLoose(*view));
}

// Changing the difficulty deals a new 6 × 6 game. It resets the moves and clears both the
// selection and the preview chip.
TEST_F(JigsawPuzzleViewTest, ARestartDealsAFreshGameWithoutSelectionOrPreview) {
    auto session = start();
    auto view = show(*session);
    tap(*view, firstLoose(*view));
    QTest::mouseClick(view->previewChip(), Qt::LeftButton);
    session->setDifficulty(GameDifficulty::expert);
    EXPECT_EQ(view->engine().gridSize(), 6);
    EXPECT_EQ(view->engine().moves(), 0);
    EXPECT_FALSE(view->selectedSlot());
    EXPECT_FALSE(view->showPreview());
    EXPECT_FALSE(view->previewChip()->isChecked());
    EXPECT_EQ(view->board()->gridSize(), 6);
}

TEST_F(JigsawPuzzleViewTest, ADailySessionDealsTheDaysPuzzle) {
    auto session = start(Daily{"2026-12-16", 4242});
    auto view = show(*session);
    // The daily seed with the default normal difficulty gives the same order as an engine built
    // directly from them.
    EXPECT_EQ(view->engine().order(), JigsawPuzzleEngine(GameDifficulty::normal, 4242).order());
}

TEST_F(JigsawPuzzleViewTest, TheBoardIsASquareOfAtMost420AboveTheChip) {
    auto session = start();
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        auto view = show(*session, size);
        const QRect board = view->board()->geometry();
        const QRect chip = view->previewChip()->geometry();
        // The board is as wide as the view, up to 420, and 5 pixels taller than it is wide.
        EXPECT_EQ(board.width(), std::min(420, size.width()));
        EXPECT_EQ(board.height(), board.width() + 5);
        EXPECT_EQ(board.center().x(), chip.center().x());
        // QRect::bottom() is inclusive, hence the +1 before kChipGap.
        EXPECT_EQ(chip.top(), board.bottom() + 1 + JigsawPuzzleView::kChipGap);
        // Slots are square, 5 apart, inside the board.
        const QRect first = view->slotRect(0);
        const QRect second = view->slotRect(1);
        EXPECT_EQ(first.width(), first.height());
        // right() is inclusive too, so the gap between slots is left − right − 1.
        EXPECT_EQ(second.left() - first.right() - 1, JigsawPuzzleBoard::kSlotGap);
        EXPECT_TRUE(board.contains(view->slotRect(15)));
    }
}

TEST_F(JigsawPuzzleViewTest, TheModuleDescribesTheGameAndBuildsItsPieces) {
    const JigsawPuzzleModule module;
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.id, "jigsaw_puzzle");
    EXPECT_EQ(metadata.titleKey, "gameJigsawTitle");
    EXPECT_EQ(metadata.descriptionKey, "gameJigsawDesc");
    EXPECT_EQ(metadata.category, GameCategory::puzzle);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_FALSE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_EQ(metadata.supportedDifficulties.size(), 4u);
    EXPECT_EQ(metadata.tags, (QStringList{"jigsaw", "puzzle", "art", "tiles", "relaxing"}));
    EXPECT_EQ(module.ruleKeys(), (QStringList{"gameJigsawRule1", "gameJigsawRule2", "gameJigsawRule3"}));
    for (const char* name : {"extension_rounded", "visibility_outlined"}) {
        EXPECT_TRUE(IconFont::has(QString::fromLatin1(name))) << name;
    }

    auto session = start();
    QWidget parent;
    EXPECT_NE(qobject_cast<JigsawPuzzleView*>(module.buildGame(&parent, session.get())), nullptr);
    QWidget* icon = module.buildIcon(44, &parent);
    EXPECT_EQ(icon->size(), QSize(44, 44));
}

// Tests the board widget on its own. setState takes the grid size, the order, an optional selected
// slot and the preview flag. Rendering the same state twice must give identical images.
TEST(JigsawPuzzleBoardTest, TheSlotsShowTheirPiecesAndTheCurrentState) {
    JigsawPuzzleBoard board;
    board.resize(300, 305);
    const auto render = [&board] {
        QImage image(board.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        board.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // A 3 × 3 deal with pieces 0 and 1 swapped and pieces 7 and 8 swapped.
    const std::vector<int> dealt{1, 0, 2, 3, 4, 5, 6, 8, 7};
    board.setState(3, dealt, std::nullopt, false);
    const QImage plain = render();
    board.setState(3, dealt, 0, false);
    const QImage selected = render();
    EXPECT_NE(plain, selected);
    board.setState(3, dealt, std::nullopt, true);
    EXPECT_NE(render(), plain);
    board.setState(3, dealt, std::nullopt, false);
    EXPECT_EQ(render(), plain);

    EXPECT_EQ(board.slotAt(board.slotRect(4).center()), 4);
    // (1,1) lies outside every slot, so no slot is found there.
    EXPECT_FALSE(board.slotAt(QPoint(1, 1)));
    const QRect gap(board.slotRect(0).right() + 2, board.slotRect(0).center().y(), 1, 1);
    // One pixel in the gap right of slot 0 belongs to no slot.
    EXPECT_FALSE(board.slotAt(gap.topLeft()));
}

}  // namespace
}  // namespace tolvaren
