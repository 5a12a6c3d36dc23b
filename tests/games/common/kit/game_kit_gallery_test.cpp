// The kit's widgets in both themes, rendered to <build>/gallery/game_kit/ for
// a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/mode_selector.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

// Applies the theme to the whole application, then renders two mode selectors and a framed 8 by 5
// board on the theme's page colour.
void renderKit(const AppTheme& theme, const QString& name) {
    theme.applyTo(*qApp);
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, theme.spec().pageBackground);
    page.setPalette(palette);
    page.resize(420, 380);
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(new ModeSelector(&page));
    auto* players = new ModeSelector(&page, GameMode::localMultiplayer);
    column->addWidget(players);
    // The painter's callback uses box.sx() and box.sy() as the width and height of one board unit,
    // so the board is drawn in cell coordinates.
    auto* board = new BoardBox(QSizeF(8, 5), &page);
    board->setFramed(true);
    board->setFrameColor(QColor(0x10, 0xB9, 0x81));
    board->setClipRadius(12);
    board->setPainter([](QPainter& painter, const BoardBox& box) {
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 8; ++column) {
                // Cells whose row plus column is even are light and odd ones dark: (0, 0) is light
                // and (0, 1) is dark.
                const QColor color = (row + column) % 2 == 0 ? QColor(0xFE, 0xF3, 0xC7) : QColor(0xF5, 0x9E, 0x0B);
                painter.fillRect(QRectF(column * box.sx(), row * box.sy(), box.sx(), box.sy()), color);
            }
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(QColor(0x25, 0x63, 0xEB));
        painter.setPen(QPen(QColor(0x0F, 0x17, 0x2A), 2));
        // The ellipse is centred in the cell at column 5, row 2, with a radius of 0.4 of a cell on
        // each axis.
        painter.drawEllipse(QPointF(5.5 * box.sx(), 2.5 * box.sy()), 0.4 * box.sx(), 0.4 * box.sy());
    });
    // A stretch of 1 gives the board all the height left after the margins and the two selectors.
    column->addWidget(board, 1);
    page.show();
    EXPECT_TRUE(board->hasBox());
    ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("game_kit"), name));
}

TEST(GameKitGallery, ModeSelectorAndFramedBoardBox) {
    renderKit(AppTheme::light(), QStringLiteral("kit_widgets_light.png"));
    renderKit(AppTheme::dark(), QStringLiteral("kit_widgets_dark.png"));
    // The dark theme was applied last and the theme is set on the whole application, so light is
    // put back for the tests that follow.
    AppTheme::light().applyTo(*qApp);
}

}  // namespace
}  // namespace tolvaren
