// Renders the number connect view in a game (light and dark theme, desktop
// and phone size) into PNG files under <build>/gallery/, for a person to look
// at: an expert board of at least 14 pairs (so the transparent pair 13 and
// the repeated colours show) with some pairs connected, one path cut short
// and one path being drawn.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/number_connect/ui/number_connect_icon.h"
#include "games/number_connect/ui/number_connect_view.h"
#include "number_connect_solver.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace tolvaren {
namespace {

class NumberConnectViewPngTest : public testing::PuzzleSessionFixture {
protected:
    static void mouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    static std::int64_t manyPairSeed() {
        for (std::int64_t seed = 20261216;; ++seed) {
            if (NumberConnectEngine(GameDifficulty::expert, seed).pairCount() >= 14) {
                return seed;
            }
        }
    }

    void renderTo(const QString& name, QSize size, const AppTheme& theme) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("number_connect"), Daily{"2026-12-16", manyPairSeed()});
        session->setDifficulty(GameDifficulty::expert);
        QWidget page;
        page.resize(size);
        NumberConnectView view(session.get(), &page);
        view.resize(size);
        auto* icon = new NumberConnectIcon(44, &page);
        icon->move(20, 16);
        page.show();
        ASSERT_EQ(view.engine().size(), 8);
        const auto solution = testing::NumberConnectSolver(view.engine(), 9).solve();
        ASSERT_TRUE(solution);
        // Every other pair connected, the next-to-last cut short, the last still held.
        for (std::size_t i = 0; i < solution->size(); ++i) {
            const auto& path = (*solution)[i].second;
            std::size_t cells = i % 2 == 0 ? path.size() : 0;
            if (i + 2 == solution->size() || i + 1 == solution->size()) {
                cells = std::max<std::size_t>(2, path.size() / 2);
            }
            if (cells == 0) {
                continue;
            }
            mouse(&view, QEvent::MouseButtonPress, view.cellCentre(path[0].row, path[0].col), Qt::LeftButton,
                  Qt::LeftButton);
            for (std::size_t c = 1; c < cells; ++c) {
                mouse(&view, QEvent::MouseMove, view.cellCentre(path[c].row, path[c].col), Qt::NoButton,
                      Qt::LeftButton);
            }
            if (i + 1 < solution->size()) {
                mouse(&view, QEvent::MouseButtonRelease, view.cellCentre(path[cells - 1].row, path[cells - 1].col),
                      Qt::LeftButton, Qt::NoButton);
            }
        }
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("number_connect"), name));
    }
};

TEST_F(NumberConnectViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("number_connect_1280x800_light.png"), QSize(1280, 800), AppTheme::light());
}

TEST_F(NumberConnectViewPngTest, DesktopDark) {
    renderTo(QStringLiteral("number_connect_1280x800_dark.png"), QSize(1280, 800), AppTheme::dark());
}

TEST_F(NumberConnectViewPngTest, PhoneLight) {
    renderTo(QStringLiteral("number_connect_390x844_light.png"), QSize(390, 844), AppTheme::light());
}

TEST_F(NumberConnectViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("number_connect_390x844_dark.png"), QSize(390, 844), AppTheme::dark());
}

}  // namespace
}  // namespace tolvaren
