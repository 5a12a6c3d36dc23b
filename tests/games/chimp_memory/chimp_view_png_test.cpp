// Renders the chimp memory view (light and dark theme, desktop and phone
// size) into PNG files under <build>/gallery/, for a person to look at: the
// numbers face up, and face down after 1 was tapped.
#include "core/theme/app_theme.h"
#include "games/chimp_memory/ui/chimp_memory_icon.h"
#include "games/chimp_memory/ui/chimp_view.h"
#include "games/common/puzzle_session_fixture.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace tolvaren {
namespace {

class ChimpViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // Builds one gallery frame on a single page widget, so the saved PNG holds both the view and
    // the icon. The theme is applied to qApp first so that both widgets paint with it, and a daily
    // session is started so each run deals the same board and the pictures can be compared.
    void renderTo(const QString& name, QSize size, const AppTheme& theme, bool hidden) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("chimp_memory_test"), Daily{"2026-12-16", 20261216});
        // The level is set before ChimpView is constructed, so the board it deals is built for
        // this level.
        session->setLevel(12);
        QWidget page;
        page.resize(size);
        ChimpView view(session.get(), &page);
        view.resize(size);
        // The icon is parented to the page, which deletes it when the page goes out of scope at
        // the end of the call.
        auto* icon = new ChimpMemoryIcon(44, &page);
        icon->move(20, 16);
        page.show();
        if (hidden) {
            const auto& grid = view.engine().grid();
            // The grid holds the number shown on each cell, so the index of 1 is the cell to tap.
            const int one = static_cast<int>(std::find(grid.begin(), grid.end(), 1) - grid.begin());
            const QPointF point = view.cellCentre(one);
            // A press and then a release are sent, as a real tap would make them; tapping 1 hides
            // the other numbers, which gives the face-down picture.
            QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &release);
        }
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("chimp_memory"), name));
    }
};

TEST_F(ChimpViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("chimp_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), false);
}

TEST_F(ChimpViewPngTest, DesktopDarkHidden) {
    renderTo(QStringLiteral("chimp_1280x800_dark_hidden.png"), QSize(1280, 800), AppTheme::dark(), true);
}

TEST_F(ChimpViewPngTest, PhoneLightHidden) {
    renderTo(QStringLiteral("chimp_390x844_light_hidden.png"), QSize(390, 844), AppTheme::light(), true);
}

TEST_F(ChimpViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("chimp_390x844_dark.png"), QSize(390, 844), AppTheme::dark(), false);
}

}  // namespace
}  // namespace tolvaren
