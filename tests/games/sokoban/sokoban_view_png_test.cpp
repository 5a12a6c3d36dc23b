// Renders the sokoban view in a game (light and dark theme, desktop and phone
// size) into PNG files under <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/sokoban/ui/sokoban_icon.h"
#include "games/sokoban/ui/sokoban_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace tolvaren {
namespace {

class SokobanViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Applies the theme, starts a sokoban session at the difficulty, sends the key presses to a
    // shown view, then paints the view and an icon card into one image and saves it.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty,
                  std::initializer_list<Qt::Key> keys) {
        // The theme is applied to the whole application before the view is built.
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("sokoban"));
        session->setDifficulty(difficulty);
        SokobanView view(session.get());
        view.resize(size);
        view.show();
        for (Qt::Key key : keys) {
            // Only presses are sent; each one asks for one move.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
        }
        // Lets queued events settle so the picture shows the state after the keys.
        QApplication::processEvents();

        // The image is twice the widget size with a pixel ratio of 2, so painting in widget
        // coordinates fills it at double resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        // The background is filled first, so any pixel the view leaves unpainted has the page
        // colour.
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        QWidget card;
        card.resize(84, 84);
        auto* icon = new SokobanIcon(44, &card);
        icon->move(20, 16);
        card.show();
        // The card is painted at the origin, over the view's top-left corner.
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        // The file goes into the sokoban gallery folder under the given name.
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("sokoban"))).filePath(name)));
    }
};

TEST_F(SokobanViewPngTest, DesktopLightEasy) {
    // Easy after up and right: part of the way along the known six-move solution.
    renderTo(QStringLiteral("sokoban_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), GameDifficulty::easy,
             {Qt::Key_Up, Qt::Key_Right});
}

TEST_F(SokobanViewPngTest, DesktopDarkHard) {
    renderTo(QStringLiteral("sokoban_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark(), GameDifficulty::hard,
             {Qt::Key_Up, Qt::Key_Down});
}

TEST_F(SokobanViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("sokoban_390x844_light.png"), QSize(390, 844), AppTheme::light(), GameDifficulty::expert,
             {Qt::Key_Left});
}

TEST_F(SokobanViewPngTest, PhoneDarkNormal) {
    // Normal after two presses of up.
    renderTo(QStringLiteral("sokoban_390x844_dark.png"), QSize(390, 844), AppTheme::dark(), GameDifficulty::normal,
             {Qt::Key_Up, Qt::Key_Up});
}

}  // namespace
}  // namespace tolvaren
