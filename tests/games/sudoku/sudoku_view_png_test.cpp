// Renders the sudoku view in a game (light and dark theme, desktop and phone
// size) with entries, a wrong digit, notes and a selection into PNG files
// under <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/sudoku/ui/sudoku_board.h"
#include "games/sudoku/ui/sudoku_icon.h"
#include "games/sudoku/ui/sudoku_view.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

using tolvaren::testing::galleryPath;

// Renders one fixed series of play for each theme and size; the helpers drive the view as a user
// would, with clicks on cells and key presses.
class SudokuViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Sends a key press with no matching release.
    static void key(QWidget* view, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
    }

    static void select(SudokuView& view, int index) {
        // cellRect is in board coordinates, and moving it by the board's position gives the point
        // to click in the view.
        const QRect cell = view.board()->cellRect(index / 9, index % 9).translated(view.board()->pos());
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    void renderTo(const QString& name, QSize size, const AppTheme& theme) {
        // The theme is applied before the view exists, so the view is built under it.
        theme.applyTo(*qApp);
        // A daily session gives every picture the same puzzle.
        auto session = startSession(QStringLiteral("sudoku"), Daily{"2026-12-16", 20261216});
        SudokuView view(session.get());
        view.resize(size);
        view.show();
        // Three right digits, one wrong, notes in two cells, then a selected entry.
        std::vector<int> empty;
        for (int i = 0; i < 81; ++i) {
            if (view.engine().board()[static_cast<std::size_t>(i)] == 0) empty.push_back(i);
        }
        const auto solution = [&view](int i) { return static_cast<int>(view.engine().solution()[static_cast<std::size_t>(i)]); };
        for (int k = 0; k < 3; ++k) {
            select(view, empty[static_cast<std::size_t>(k)]);
            // Qt's digit key codes run in order, so Key_0 plus 7 is Key_7.
            key(&view, Qt::Key_0 + solution(empty[static_cast<std::size_t>(k)]));
        }
        select(view, empty[3]);
        // One past the right digit, with 9 wrapping to 1: a wrong entry.
        key(&view, Qt::Key_0 + solution(empty[3]) % 9 + 1);
        QTest::mouseClick(view.notesButton(), Qt::LeftButton);
        select(view, empty[4]);
        for (int note : {3, 7, 1, 9, 5}) key(&view, Qt::Key_0 + note);
        select(view, empty[5]);
        for (int note : {2, 8}) key(&view, Qt::Key_0 + note);
        QTest::mouseClick(view.notesButton(), Qt::LeftButton);
        select(view, empty[0]);

        // Twice the size at ratio 2, so 390 by 844 becomes a 780 by 1688 pixel image, drawn at the
        // view's logical size.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // A small card with the icon at (20, 16) is drawn over the picture's top-left corner; the
        // icon is the card's child and is deleted with it.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new SudokuIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

TEST_F(SudokuViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("sudoku_1280x800_light.png"), QSize(1280, 800), AppTheme::light());
}

TEST_F(SudokuViewPngTest, DesktopDark) {
    renderTo(QStringLiteral("sudoku_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark());
}

TEST_F(SudokuViewPngTest, PhoneLight) {
    renderTo(QStringLiteral("sudoku_390x844_light.png"), QSize(390, 844), AppTheme::light());
}

TEST_F(SudokuViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("sudoku_390x844_dark.png"), QSize(390, 844), AppTheme::dark());
}

}  // namespace
}  // namespace tolvaren
