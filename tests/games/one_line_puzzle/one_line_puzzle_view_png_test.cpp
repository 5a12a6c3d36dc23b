// Renders the one-line puzzle view in a game (light and dark theme, desktop
// and phone size, a stroke under way) into PNG files under <build>/gallery/,
// for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_board.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_icon.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_view.h"
#include "support/gallery_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace tolvaren {
namespace {

// Builds a one-line puzzle view in a live session, traces a few dots, then paints the view and a
// game icon card into a double-resolution PNG in the game's gallery folder.
class OneLinePuzzleViewPngTest : public testing::PuzzleSessionFixture {
protected:
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty,
                  std::initializer_list<int> taps) {
        // The theme is applied to the whole application before the view is built, so the view is
        // created under that palette.
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("one_line_puzzle"));
        session->setDifficulty(difficulty);
        OneLinePuzzleView view(session.get());
        view.resize(size);
        view.show();
        // Taps go to the board at each dot's own centre, so the same ids work at desktop and phone
        // sizes.
        for (int id : taps) {
            QTest::mouseClick(view.board(), Qt::LeftButton, Qt::NoModifier, view.board()->dotCenter(id).toPoint());
        }
        // If a path exists, its current dot grows to 32 across; waiting lets that animation finish
        // so the picture shows the final size. The wait's result is not checked.
        const auto current = view.engine().currentNode();
        testing::waitUntil([&] { return !current || view.board()->dotDiameter(*current) == 32.0; });
        // Pending events are handled once more so the last layout and paint requests are applied
        // before rendering.
        QApplication::processEvents();

        // A device pixel ratio of 2 on a doubled image lets painting use logical coordinates:
        // 1280x800 becomes a 2560x1600 PNG.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        // The page colour is filled first because a fresh ARGB32 image holds undefined pixels.
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // An 84x84 card holding the 44-pixel icon at (20, 16) is painted over the top-left corner
        // of the same image, after the view.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new OneLinePuzzleIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        // ASSERT_TRUE inside a void helper ends renderTo and fails the test if the PNG cannot be
        // written.
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("one_line_puzzle"))).filePath(name)));
    }
};

// The easy taps are the first four steps of the full trace in the view test.
TEST_F(OneLinePuzzleViewPngTest, DesktopLightEasy) {
    renderTo(QStringLiteral("one_line_puzzle_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::easy, {3, 4, 2, 1});
}

TEST_F(OneLinePuzzleViewPngTest, DesktopDarkHard) {
    renderTo(QStringLiteral("one_line_puzzle_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::hard, {0, 1, 2, 3});
}

TEST_F(OneLinePuzzleViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("one_line_puzzle_390x844_light.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert, {3, 0, 1, 2});
}

TEST_F(OneLinePuzzleViewPngTest, PhoneDarkNormal) {
    renderTo(QStringLiteral("one_line_puzzle_390x844_dark.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::normal, {4, 5, 3});
}

}  // namespace
}  // namespace tolvaren
