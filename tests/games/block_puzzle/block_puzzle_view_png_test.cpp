// Renders the block puzzle view in a game (light and dark theme, desktop and
// phone size, a piece being dragged over the board) into PNG files under
// <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/block_puzzle/ui/block_puzzle_board.h"
#include "games/block_puzzle/ui/block_puzzle_icon.h"
#include "games/block_puzzle/ui/block_puzzle_tray.h"
#include "games/block_puzzle/ui/block_puzzle_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "shared/rendering/frame_animation.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace tolvaren {
namespace {

class BlockPuzzleViewPngTest : public testing::PuzzleSessionFixture {
protected:
    static void send(QWidget* view, QEvent::Type type, QPoint point) {
        // The held buttons are always the left button, so a move sent after a press is a drag; the
        // changed button is none for moves and left for presses and releases.
        QMouseEvent event(type, QPointF(point), view->mapToGlobal(QPointF(point)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    // Plays a fixed daily game at the given difficulty, leaves a piece dragged over the board, and
    // saves a double-resolution image of the view with the game icon drawn over it.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("block_puzzle"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        BlockPuzzleView view(session.get());
        view.resize(size);
        view.show();
        // A few placements, then a piece held over the board.
        for (int placed = 0; placed < 9; ++placed) {
            const BlockPuzzleEngine& engine = view.engine();
            bool done = false;
            for (int slot = 0; slot < 3 && !done; ++slot) {
                const BlockShape* shape = engine.tray()[static_cast<std::size_t>(slot)];
                for (int cell = engine.size() * engine.size() - 1; shape && cell >= 0 && !done; --cell) {
                    const int row = cell / engine.size();
                    const int column = (cell * 7) % engine.size();
                    if (engine.canPlace(*shape, row, column)) {
                        const QPoint slotPoint = view.traySlot(slot)->geometry().center();
                        const QPoint cellPoint = view.board()->pos() + view.board()->cellRect(row, column).center();
                        send(&view, QEvent::MouseButtonPress, slotPoint);
                        send(&view, QEvent::MouseButtonRelease, slotPoint);
                        send(&view, QEvent::MouseButtonPress, cellPoint);
                        send(&view, QEvent::MouseButtonRelease, cellPoint);
                        done = true;
                    }
                }
            }
        }
        // The drag starts from the slot the view reports as selected, so the test requires one
        // after the placements.
        const auto slot = view.selectedSlot();
        ASSERT_TRUE(slot);
        const QPoint from = view.traySlot(*slot)->pos() + view.traySlot(*slot)->pieceRect().center().toPoint();
        // Over the first cell, from the top, where the piece fits.
        const BlockShape* held = view.engine().tray()[static_cast<std::size_t>(*slot)];
        // Stops at the first fitting cell in row-major order, or at the last cell if none fits.
        int target = 0;
        while (target < view.engine().size() * view.engine().size() - 1 &&
               !view.engine().canPlace(*held, target / view.engine().size(), target % view.engine().size())) {
            ++target;
        }
        const QPoint to = view.board()->pos() +
                          view.board()->cellRect(target / view.engine().size(), target % view.engine().size()).center();
        send(&view, QEvent::MouseButtonPress, from);
        // A press, then three moves a third of the way each and no release, so the image shows the
        // piece still held over the target.
        for (int step = 1; step <= 3; ++step) send(&view, QEvent::MouseMove, from + (to - from) * step / 3);
        // Ends the tray animations so the image shows their final state, not a frame part way
        // through.
        for (int i = 0; i < 3; ++i) view.traySlot(i)->animation()->complete();

        // Twice the widget size at device pixel ratio 2, so painting in widget coordinates fills
        // the whole image at double resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // A separate 84 x 84 card holding the 44-pixel icon is painted onto the same image at its
        // origin, over the view's top-left corner.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new BlockPuzzleIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("block_puzzle"))).filePath(name)));
    }
};

TEST_F(BlockPuzzleViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("block_puzzle_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(BlockPuzzleViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("block_puzzle_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(BlockPuzzleViewPngTest, PhoneLightEasy) {
    renderTo(QStringLiteral("block_puzzle_390x844_light_easy.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::easy);
}

TEST_F(BlockPuzzleViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("block_puzzle_390x844_dark.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::normal);
}

}  // namespace
}  // namespace tolvaren
