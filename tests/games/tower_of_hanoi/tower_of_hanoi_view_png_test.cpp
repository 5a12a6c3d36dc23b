// Renders the tower of Hanoi view in a game (light and dark theme, desktop and
// phone size, a peg selected) into PNG files under <build>/gallery/, for a
// person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_board.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_icon.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_view.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

// Renders the tower of Hanoi view after a series of peg taps, with the icon on a small card drawn
// over its top-left corner, into one PNG.
class TowerOfHanoiViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // The theme is applied to the application before the session and view are made; each entry in
    // taps clicks that peg's column centre, so {0, 2, 0} moves disc 1 right and leaves the left
    // peg selected.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty,
                  std::initializer_list<int> taps) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("tower_of_hanoi"));
        session->setDifficulty(difficulty);
        TowerOfHanoiView view(session.get());
        view.resize(size);
        view.show();
        for (int peg : taps) {
            QTest::mouseClick(view.board(), Qt::LeftButton, Qt::NoModifier,
                              view.board()->columnRect(peg).center().toPoint());
        }
        // Let the lift and the highlight finish.
        testing::waitUntil([&] { return !view.selectedPeg() || view.board()->liftOf(*view.selectedPeg()) == 14.0; });
        QApplication::processEvents();

        // The image has twice the widget size at a device pixel ratio of 2, so it is painted at
        // double resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The 84×84 card with the 44-pixel icon at (20, 16) is painted over the same image after
        // the view.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new TowerOfHanoiIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("tower_of_hanoi"))).filePath(name)));
    }
};

TEST_F(TowerOfHanoiViewPngTest, DesktopLightEasy) {
    renderTo(QStringLiteral("tower_of_hanoi_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::easy, {0, 2, 0});
}

// Taps 0 → 1 and 0 → 2 are moves, and the last tap selects the middle peg.
TEST_F(TowerOfHanoiViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("tower_of_hanoi_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert, {0, 1, 0, 2, 1});
}

TEST_F(TowerOfHanoiViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("tower_of_hanoi_390x844_light.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert, {0});
}

// Two moves, 0 → 1 and 0 → 2, leave no peg selected.
TEST_F(TowerOfHanoiViewPngTest, PhoneDarkNormal) {
    renderTo(QStringLiteral("tower_of_hanoi_390x844_dark.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::normal, {0, 1, 0, 2});
}

}  // namespace
}  // namespace tolvaren
