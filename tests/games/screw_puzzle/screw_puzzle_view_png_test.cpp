// Renders the screw puzzle view in a game (light and dark theme, desktop and
// phone size, a plate dropped and a bolt picked up) into PNG files under
// <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/screw_puzzle/ui/screw_puzzle_board.h"
#include "games/screw_puzzle/ui/screw_puzzle_icon.h"
#include "games/screw_puzzle/ui/screw_puzzle_view.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include "screw_puzzle_solver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

// Each test renders one board to a PNG through a real session and view, after a plate has fallen
// and a bolt has been picked up.
class ScrewPuzzleViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // The theme is applied to the whole application before the view is built. The fixed daily seed
    // gives the same deal on every run.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("screw_puzzle"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        ScrewPuzzleView view(session.get());
        view.resize(size);
        view.show();
        const auto tap = [&view](int hole) {
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.holePoint(hole));
        };
        // Play until the first plate falls, then pick up a bolt.
        const auto moves = *testing::plateByPlateSolution(view.engine());
        // Each solver move is two taps, the bolt and then its target. Play stops at the first
        // nonzero score, which is the first plate falling.
        for (std::size_t i = 0; i < moves.size() && view.engine().score() == 0; ++i) {
            tap(moves[i].first);
            tap(moves[i].second);
        }
        // Picks up the first bolt in hole order so the image shows a selected disc.
        for (const ScrewHole& hole : view.engine().holes()) {
            if (hole.hasBolt) {
                tap(hole.id);
                break;
            }
        }
        // Waits for disc animations to finish so the image shows their end state.
        ASSERT_TRUE(testing::waitUntil([&] { return !view.board()->isAnimating(); }));

        // Twice the widget size at a device pixel ratio of 2 gives a high-resolution image.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The 84×84 card with its 44-pixel icon at (20, 16) is painted over the top-left corner of
        // the same image.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new ScrewPuzzleIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("screw_puzzle"))).filePath(name)));
    }
};

TEST_F(ScrewPuzzleViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("screw_puzzle_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(ScrewPuzzleViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("screw_puzzle_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(ScrewPuzzleViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("screw_puzzle_390x844_light_expert.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert);
}

TEST_F(ScrewPuzzleViewPngTest, PhoneDarkEasy) {
    renderTo(QStringLiteral("screw_puzzle_390x844_dark_easy.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::easy);
}

}  // namespace
}  // namespace tolvaren
