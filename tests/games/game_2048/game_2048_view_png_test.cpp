// Renders the 2048 view in a game (light and dark theme, desktop and phone
// size, the easy 5 × 5 board) into PNG files under <build>/gallery/, for a
// person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/game_2048/ui/game_2048_board.h"
#include "games/game_2048/ui/game_2048_icon.h"
#include "games/game_2048/ui/game_2048_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace tolvaren {
namespace {

using tolvaren::testing::galleryPath;

class Game2048ViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Applies the theme to the whole application before any widget is built, so the view and the
    // card take its palette. A daily session with a fixed seed makes the deal the same on every
    // run.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, int gridSize) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("game_2048"), Daily{"2026-12-16", 20261216});
        Game2048View view(session.get());
        view.resize(size);
        view.show();
        // Presses only, with no release, so the view's key handling plays a few moves before the
        // picture is taken.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
        }
        std::vector<std::int64_t> cells;
        // Cell i holds 0 when i % 3 == 2, else 2 << (i % 12): i = 0 gives 2, i = 1 gives 4, i = 2
        // gives 0 and i = 10 gives 2048. This covers the tile values up to 2048, plus empty cells.
        for (int i = 0; i < gridSize * gridSize; ++i) {
            cells.push_back(i % 3 == 2 ? 0 : std::int64_t{2} << (i % 12));
        }
        // A six-digit value in cell 1 shows how the board draws a long number. Only the board
        // widget is set; the view's engine keeps its played state.
        cells[1] = 131072;
        view.findChild<Game2048Board*>()->setBoard(cells, gridSize);

        // Twice the logical size at device pixel ratio 2, so widgets paint in their logical
        // coordinates at double resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The icon as a catalog card holds it, with room for its shadow.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new Game2048Icon(44, &card);
        // A 44-px icon at (20, 16) in an 84-px card leaves 20 px on each side, 16 px above and 24
        // px below.
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // Painting must end before the image is saved.
        painter.end();
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

TEST_F(Game2048ViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("game_2048_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), 4);
}

TEST_F(Game2048ViewPngTest, PhoneLight) {
    renderTo(QStringLiteral("game_2048_390x844_light.png"), QSize(390, 844), AppTheme::light(), 4);
}

TEST_F(Game2048ViewPngTest, PhoneDarkEasy) {
    renderTo(QStringLiteral("game_2048_390x844_dark_easy.png"), QSize(390, 844), AppTheme::dark(), 5);
}

TEST_F(Game2048ViewPngTest, DesktopDark) {
    renderTo(QStringLiteral("game_2048_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(), 4);
}

}  // namespace
}  // namespace tolvaren
