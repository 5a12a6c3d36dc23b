// Renders the sliding puzzle view in a game (light and dark theme, desktop
// and phone size, the easy 3 x 3 and expert 5 x 5 boards too) into PNG
// files under <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/sliding_puzzle/ui/sliding_puzzle_icon.h"
#include "games/sliding_puzzle/ui/sliding_puzzle_view.h"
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

class SlidingPuzzleViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Applies the theme to the whole application before the view or card is built, then starts a
    // daily session whose board is fixed by that seed, so each run dealing the same difficulty
    // starts from the same board.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("sliding_puzzle"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        SlidingPuzzleView view(session.get());
        view.resize(size);
        view.show();
        // Four presses are sent before the capture; those that find a tile to slide change the
        // board and the moves count shown in the picture.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
        }

        // The image is twice the widget size with a device pixel ratio of 2, so a 1280 x 800 view
        // is painted at logical coordinates into 2560 x 1600 pixels.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        // A new QImage holds uninitialised pixels, so it is filled with the page colour before
        // anything is painted.
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The icon as a catalog card holds it.
        QWidget card;
        card.resize(84, 84);
        // The icon is a Qt child of the card, so it is destroyed with the card; the 84 x 84 card
        // is painted at the image's top-left corner, over the view.
        auto* icon = new SlidingPuzzleIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

TEST_F(SlidingPuzzleViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("sliding_puzzle_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(SlidingPuzzleViewPngTest, DesktopDark) {
    renderTo(QStringLiteral("sliding_puzzle_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::normal);
}

TEST_F(SlidingPuzzleViewPngTest, PhoneLightEasy) {
    renderTo(QStringLiteral("sliding_puzzle_390x844_light_easy.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::easy);
}

TEST_F(SlidingPuzzleViewPngTest, PhoneDarkExpert) {
    renderTo(QStringLiteral("sliding_puzzle_390x844_dark_expert.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::expert);
}

}  // namespace
}  // namespace tolvaren
