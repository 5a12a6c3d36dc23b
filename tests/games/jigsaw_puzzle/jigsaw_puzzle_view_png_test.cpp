// Renders the jigsaw view in a game (light and dark theme, desktop and phone
// size; a selected slot and locked pieces, the preview, the expert 6 × 6
// board) into PNG files under <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_icon.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace tolvaren {
namespace {

using tolvaren::testing::galleryPath;

// Builds a daily jigsaw session and a view at a given size. It plays a few taps, then paints the
// result and an icon card into a 2× PNG.
class JigsawPuzzleViewPngTest : public testing::PuzzleSessionFixture {
protected:
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty,
                  bool preview = false) {
        // The theme is applied to the whole application before the view is built, so the view
        // picks up its colours.
        theme.applyTo(*qApp);
        // A fixed daily seed keeps every image on the same deal.
        auto session = startSession(QStringLiteral("jigsaw_puzzle"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        JigsawPuzzleView view(session.get());
        view.resize(size);
        view.show();
        // Bring three pieces home, then select a loose slot.
        const auto tap = [&view](int slot) {
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.slotRect(slot).center());
        };
        // For the first three loose slots, taps the slot and then the slot holding its piece,
        // which brings that piece home.
        for (int piece = 0, done = 0; piece < view.engine().pieceCount() && done < 3; ++piece) {
            if (view.engine().isLocked(piece)) continue;
            const auto& order = view.engine().order();
            tap(piece);
            tap(static_cast<int>(std::find(order.begin(), order.end(), piece) - order.begin()));
            ++done;
        }
        // Selects the last loose slot, so the image also shows a selected slot.
        for (int slot = view.engine().pieceCount() - 1; slot >= 0; --slot) {
            if (!view.engine().isLocked(slot)) {
                tap(slot);
                break;
            }
        }
        if (preview) {
            QTest::mouseClick(view.previewChip(), Qt::LeftButton);
        }

        // Twice the pixels with a device pixel ratio of 2, so painting in widget coordinates comes
        // out at high resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The icon as a catalog card holds it.
        QWidget card;
        card.resize(84, 84);
        // The card is the icon's parent, so the icon is destroyed with it.
        auto* icon = new JigsawPuzzleIcon(44, &card);
        icon->move(20, 16);
        card.show();
        // Painted at the origin, on top of the view's top-left corner.
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

TEST_F(JigsawPuzzleViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("jigsaw_puzzle_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(JigsawPuzzleViewPngTest, DesktopDarkPreview) {
    renderTo(QStringLiteral("jigsaw_puzzle_1280x800_dark_preview.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::normal, true);
}

TEST_F(JigsawPuzzleViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("jigsaw_puzzle_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(JigsawPuzzleViewPngTest, PhoneLightPreview) {
    renderTo(QStringLiteral("jigsaw_puzzle_390x844_light_preview.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::easy, true);
}

TEST_F(JigsawPuzzleViewPngTest, PhoneDarkExpert) {
    renderTo(QStringLiteral("jigsaw_puzzle_390x844_dark_expert.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(JigsawPuzzleViewPngTest, PhoneLightEasy) {
    renderTo(QStringLiteral("jigsaw_puzzle_390x844_light_easy.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::easy);
}

}  // namespace
}  // namespace tolvaren
