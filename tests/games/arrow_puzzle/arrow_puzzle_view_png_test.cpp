// Renders the arrow puzzle view in a game (light and dark theme, desktop and
// phone size, a hint frame and a blocked arrow shown) into PNG files under
// <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_board.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_icon.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

class ArrowPuzzleViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Applies the theme to the whole application before the view is built, so the view is drawn in
    // that palette.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        // A fixed daily date and seed give the same board every run, so the images can be
        // compared.
        auto session = startSession(QStringLiteral("arrow_puzzle"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        ArrowPuzzleView view(session.get());
        view.resize(size);
        view.show();
        // cellRect is in board coordinates, so the board's position is added to click in view
        // coordinates.
        const auto tap = [&view](int row, int column) {
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                              view.board()->pos() + view.board()->cellRect(row, column).center());
        };
        // Two arrows off, a hint, then a blocked tap.
        for (int i = 0; i < 2; ++i) {
            const auto hint = view.engine().findHint();
            tap(hint->first, hint->second);
        }
        // Clicking the hint button leaves a hint frame on the board for the picture.
        QTest::mouseClick(view.hintButton(), Qt::LeftButton, Qt::NoModifier, view.hintButton()->rect().center());
        const int n = view.engine().size();
        // Scans from the last cell backwards for an arrow that cannot leave and taps it once, so
        // the picture shows a blocked mark.
        for (int cell = n * n - 1; cell >= 0; --cell) {
            if (view.engine().cellAt(cell / n, cell % n) && !view.engine().canClear(cell / n, cell % n)) {
                tap(cell / n, cell % n);
                break;
            }
        }

        // Twice the pixel size with a device pixel ratio of 2 renders the view at high-DPI scale.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // A small card with the game icon is painted over the top-left corner of the same image,
        // so the icon appears in the picture too.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new ArrowPuzzleIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        // Fails the test if the PNG cannot be written to the gallery folder for this game.
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("arrow_puzzle"))).filePath(name)));
    }
};

TEST_F(ArrowPuzzleViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("arrow_puzzle_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(ArrowPuzzleViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("arrow_puzzle_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(ArrowPuzzleViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("arrow_puzzle_390x844_light_expert.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert);
}

TEST_F(ArrowPuzzleViewPngTest, PhoneDarkEasy) {
    renderTo(QStringLiteral("arrow_puzzle_390x844_dark_easy.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::easy);
}

}  // namespace
}  // namespace tolvaren
