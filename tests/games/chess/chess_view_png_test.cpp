// Renders the chess view (a knight picked up, the computer thinking) at
// desktop and phone size in both themes into PNG files under
// <build>/gallery/chess/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/chess/ui/chess_icon.h"
#include "games/chess/ui/chess_view.h"
#include "games/common/game_view_harness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLayout>
#include <QPainter>

namespace tolvaren {
namespace {

class ChessViewPngTest : public testing::GameViewHarness {
protected:
    // After 1. e4 and black's reply, the g1 knight picked up; or, when
    // `thinking`, right after 1. e4 with the chip showing.
    void render(const QString& name, QSize size, const AppTheme& theme, bool thinking) {
        start(QStringLiteral("chess"));
        ChessView* view = show(new ChessView(session.get()), size);
        const auto tapSquare = [&](int square) { tapWorld(*view->board(), {square % 8 + 0.5, square / 8 + 0.5}); };
        tapSquare(52);
        tapSquare(36);
        if (!thinking) {
            ASSERT_TRUE(testing::waitUntil([&] { return !view->isAiThinking(); }));
            tapSquare(62);
        }
        if (!thinking) {
            ASSERT_TRUE(savePng(QStringLiteral("chess"), name, theme));
            return;
        }
        // Drawn at once, before the search's answer can arrive.
        ASSERT_TRUE(view->isAiThinking());
        theme.applyTo(*qApp);
        view->layout()->activate();
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("chess"))).filePath(name)));
    }
};

TEST_F(ChessViewPngTest, Icon) {
    // As a catalog card holds it, with room for its shadow.
    QWidget card;
    card.resize(84, 84);
    auto* icon = new ChessIcon(&card);
    icon->move(20, 16);
    card.show();
    QImage image(card.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(AppTheme::light().spec().pageBackground);
    QPainter painter(&image);
    card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("chess"))).filePath(QStringLiteral("chess_icon.png"))));
}

TEST_F(ChessViewPngTest, Desktop) {
    render(QStringLiteral("chess_1280x800_light.png"), kDesktop, AppTheme::light(), false);
    render(QStringLiteral("chess_1280x800_dark_thinking.png"), kDesktop, AppTheme::dark(), true);
    render(QStringLiteral("chess_1280x800_dark.png"), kDesktop, AppTheme::dark(), false);
}

TEST_F(ChessViewPngTest, Phone) {
    render(QStringLiteral("chess_390x844_light_thinking.png"), kPhone, AppTheme::light(), true);
    render(QStringLiteral("chess_390x844_light.png"), kPhone, AppTheme::light(), false);
    render(QStringLiteral("chess_390x844_dark.png"), kPhone, AppTheme::dark(), false);
}

}  // namespace
}  // namespace tolvaren
