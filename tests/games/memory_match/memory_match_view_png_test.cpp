// Renders the memory view in a game (light and dark theme, desktop and phone
// size, all four grids; matched pairs and a waiting mismatch) into PNG files
// under <build>/gallery/, for a person to look at.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/memory_match/ui/memory_match_icon.h"
#include "games/memory_match/ui/memory_match_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <map>

namespace tolvaren {
namespace {

using tolvaren::testing::galleryPath;

class MemoryMatchViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Applies the theme to the application and starts a daily session at the given difficulty
    // before the view is built. It then taps through the view so half the pairs are matched and a
    // mismatch is left face up. Finally it saves one PNG of the view with a 44 px game icon
    // painted over its top-left corner.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("memory_match"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        MemoryMatchView view(session.get());
        view.resize(size);
        view.show();
        std::map<int, std::vector<int>> pairs;
        for (const MemoryCardItem& card : view.engine().cards()) {
            pairs[card.pairValue].push_back(card.id);
        }
        const auto tap = [&view](int index) {
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cardRect(index).center());
        };
        // Half of the pairs found, then a mismatch waiting to turn back.
        const int found = static_cast<int>(pairs.size()) / 2;
        for (int value = 0; value < found; ++value) {
            tap(pairs[value][0]);
            tap(pairs[value][1]);
        }
        // For normal, 8 pairs give found = 4: values 0 to 3 are matched and the first cards of
        // values 4 and 5 stay face up as the mismatch. The picture is taken straight after these
        // taps, with no wait.
        tap(pairs[found][0]);
        tap(pairs[found + 1][0]);

        // The image is twice the view size with a device pixel ratio of 2, so the view paints in
        // its own coordinates at double resolution.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        // The icon is a child of card, so the stack-allocated card deletes it when the function
        // returns.
        QWidget card;
        card.resize(84, 84);
        auto* icon = new MemoryMatchIcon(44, &card);
        icon->move(20, 16);
        card.show();
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        ASSERT_TRUE(image.save(galleryPath(name)));
    }
};

// Across the five cases, light and dark, desktop and phone, and each of the four difficulties
// appear at least once.
TEST_F(MemoryMatchViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("memory_match_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal);
}

TEST_F(MemoryMatchViewPngTest, DesktopDarkExpert) {
    renderTo(QStringLiteral("memory_match_1280x800_dark_expert.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::expert);
}

TEST_F(MemoryMatchViewPngTest, PhoneLightEasy) {
    renderTo(QStringLiteral("memory_match_390x844_light_easy.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::easy);
}

TEST_F(MemoryMatchViewPngTest, PhoneDarkHard) {
    renderTo(QStringLiteral("memory_match_390x844_dark_hard.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::hard);
}

TEST_F(MemoryMatchViewPngTest, PhoneDarkExpert) {
    renderTo(QStringLiteral("memory_match_390x844_dark_expert.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::expert);
}

}  // namespace
}  // namespace tolvaren
