// The falling blocks view in a session: keys (held keys repeating), the pad,
// the re-armed gravity timer, the pause and the recorded end.
#include "core/theme/app_theme.h"
#include "games/common/game_view_harness.h"
#include "games/common/session/game_timer.h"
#include "games/falling_blocks/falling_blocks_module.h"
#include "games/falling_blocks/ui/falling_blocks_icon.h"
#include "games/falling_blocks/ui/falling_blocks_view.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/dpad_key3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tolvaren {
namespace {

using std::chrono::milliseconds;

class FallingBlocksViewTest : public testing::GameViewHarness {
protected:
    FallingBlocksView& openBlocks(QSize size = kDesktop) {
        return *static_cast<FallingBlocksView*>(open(module, size));
    }
    const FallingPiece& piece(const FallingBlocksView& view) const { return *view.engine().current(); }
    void tapKey(DPadKey3D* key) {
        tap(key->mapTo(view(), QPointF(key->width() / 2.0, key->height() / 2.0 - 4)));
    }
    long count(const char* effect) const { return std::count(effects().begin(), effects().end(), effect); }

    FallingBlocksModule module;
};

TEST_F(FallingBlocksViewTest, KeysMoveTurnAndDropAndHeldKeysRepeat) {
    FallingBlocksView& view = openBlocks();
    EXPECT_EQ(view.focusWidget(), &view);
    EXPECT_EQ(piece(view).row, 0);
    EXPECT_EQ(piece(view).col, 3);
    key(Qt::Key_Left);
    EXPECT_EQ(piece(view).col, 2);
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_A, /*autoRepeat=*/true);  // held: repeats act too
    }
    EXPECT_EQ(piece(view).col, 0);  // stopped at the wall
    key(Qt::Key_D);
    key(Qt::Key_Right, true);
    EXPECT_EQ(piece(view).col, 2);
    const auto cells = piece(view).cells;
    key(Qt::Key_Up);
    if (piece(view).id != FallingBlocksEngine::kOId) {
        EXPECT_NE(piece(view).cells, cells);
    }
    key(Qt::Key_S);
    key(Qt::Key_Down, true);
    EXPECT_EQ(piece(view).row, 2);
    key(Qt::Key_F2);  // ignored
    EXPECT_TRUE(effects().empty());  // soft steps are silent
    EXPECT_EQ(session->score(), 0);

    key(Qt::Key_Space);
    EXPECT_GT(view.engine().score(), 0);
    EXPECT_EQ(session->score(), view.engine().score());
    EXPECT_EQ(count("tap"), 1);
    EXPECT_EQ(piece(view).row, 0);
}

TEST_F(FallingBlocksViewTest, GravityIsReArmedAndAHardDropDoesNotResetIt) {
    FallingBlocksView& view = openBlocks();
    EXPECT_EQ(view.gravity().interval(), milliseconds(480));  // normal
    timerInterval(milliseconds(479));
    EXPECT_EQ(piece(view).row, 0);
    timerInterval(milliseconds(1));
    EXPECT_EQ(piece(view).row, 1);
    timerInterval(milliseconds(480));
    EXPECT_EQ(piece(view).row, 2);
    // 300 ms into the next fall, a hard drop: the new piece falls 180 ms later.
    timerInterval(milliseconds(300));
    key(Qt::Key_Space);
    EXPECT_EQ(piece(view).row, 0);
    timerInterval(milliseconds(179));
    EXPECT_EQ(piece(view).row, 0);
    timerInterval(milliseconds(1));
    EXPECT_EQ(piece(view).row, 1);
}

TEST_F(FallingBlocksViewTest, WhilePausedNothingFallsAndOnlyThePadMovesOrTurns) {
    FallingBlocksView& view = openBlocks(kPhone);
    session->pause();
    timerInterval(milliseconds(5000));
    EXPECT_EQ(piece(view).row, 0);
    EXPECT_TRUE(view.gravity().isActive());  // still re-arming
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    EXPECT_EQ(piece(view).col, 3);
    tapKey(view.pad()->downKey());  // the hard drop waits for play
    EXPECT_EQ(piece(view).row, 0);
    EXPECT_EQ(view.engine().score(), 0);
    tapKey(view.pad()->leftKey());  // moves act whatever the status
    EXPECT_EQ(piece(view).col, 2);
    tapKey(view.pad()->rightKey());
    tapKey(view.pad()->rightKey());
    EXPECT_EQ(piece(view).col, 4);
    session->resume();
    timerInterval(milliseconds(480));
    EXPECT_EQ(piece(view).row, 1);
}

TEST_F(FallingBlocksViewTest, ThePadPlaysUntilTheWellOverflowsAndTheMatchIsRecorded) {
    FallingBlocksView& view = openBlocks(kPhone);
    tapKey(view.pad()->upKey());
    int drops = 0;
    while (result() == GameSessionStatus::playing && drops < 100) {
        tapKey(view.pad()->downKey());
        laterForSounds();
        ++drops;
    }
    EXPECT_EQ(result(), GameSessionStatus::lost);
    EXPECT_TRUE(view.engine().gameOver());
    EXPECT_FALSE(view.engine().current().has_value());
    EXPECT_GE(drops, 5);
    EXPECT_EQ(session->score(), view.engine().score());
    ASSERT_TRUE(testing::waitUntil([&] { return matches("falling_blocks").size() == 1; }));
    EXPECT_EQ(matches("falling_blocks")[0].result, "lost");
    EXPECT_EQ(matches("falling_blocks")[0].score, view.engine().score());
    // After the end the pad changes nothing.
    tapKey(view.pad()->leftKey());
    tapKey(view.pad()->upKey());
    timerInterval(milliseconds(3000));
    EXPECT_FALSE(view.engine().current().has_value());
}

TEST_F(FallingBlocksViewTest, GravityAloneEndsTheGame) {
    start(QStringLiteral("falling_blocks")).setDifficulty(GameDifficulty::expert);
    FallingBlocksView& view = openBlocks();
    EXPECT_EQ(view.gravity().interval(), milliseconds(230));
    timerInterval(milliseconds(230 * 400));
    EXPECT_EQ(result(), GameSessionStatus::lost);
    EXPECT_EQ(view.engine().score(), 0);
    EXPECT_FALSE(view.gravity().isActive());  // not re-armed after the end
}

TEST_F(FallingBlocksViewTest, ThePadIsNotMirroredRightToLeft) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    FallingBlocksView& view = openBlocks(kPhone);
    const int left = view.pad()->leftKey()->mapTo(&view, QPoint(0, 0)).x();
    const int right = view.pad()->rightKey()->mapTo(&view, QPoint(0, 0)).x();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_LT(left, right);
    tapKey(view.pad()->leftKey());
    EXPECT_EQ(piece(view).col, 2);
}

TEST_F(FallingBlocksViewTest, ARestartStartsAfreshAndDailyGamesDealAlike) {
    const Daily daily{"2026-12-16", 20261216};
    start(QStringLiteral("falling_blocks"), daily);
    FallingBlocksView& view = openBlocks();
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(piece(view).id);
        key(Qt::Key_Space);
    }
    EXPECT_GT(session->score(), 0);
    session->restart();
    QApplication::processEvents();
    EXPECT_EQ(view.engine().score(), 0);
    EXPECT_EQ(piece(view).row, 0);
    std::vector<int> again;
    for (int i = 0; i < 5; ++i) {
        again.push_back(piece(view).id);
        key(Qt::Key_Space);
    }
    EXPECT_EQ(again, first);
}

TEST_F(FallingBlocksViewTest, Pictures) {
    struct Shot {
        const char* name;
        QSize size;
        bool dark;
    };
    for (const Shot& shot : {Shot{"falling_blocks_1280x800_light.png", kDesktop, false},
                             Shot{"falling_blocks_1280x800_dark.png", kDesktop, true},
                             Shot{"falling_blocks_390x844_light.png", kPhone, false},
                             Shot{"falling_blocks_390x844_dark.png", kPhone, true}}) {
        start(QStringLiteral("falling_blocks"), Daily{"2026-12-16", 20261216});
        openBlocks(shot.size);
        const std::vector<int> shifts = {-3, 3, 0, -1, 2, -2, 1};
        for (int shift : shifts) {
            for (int i = 0; i < std::abs(shift); ++i) {
                key(shift < 0 ? Qt::Key_Left : Qt::Key_Right);
            }
            key(Qt::Key_Space);
        }
        timerInterval(milliseconds(480 * 4));
        EXPECT_TRUE(savePng(QStringLiteral("falling_blocks"), QString::fromLatin1(shot.name),
                            shot.dark ? AppTheme::dark() : AppTheme::light()));
    }
    auto* card = new QWidget;
    (new FallingBlocksIcon(44, card))->move(20, 20);
    show(card, QSize(84, 84));
    EXPECT_TRUE(savePng(QStringLiteral("falling_blocks"), QStringLiteral("falling_blocks_icon.png"), AppTheme::light()));
}

}  // namespace
}  // namespace tolvaren
