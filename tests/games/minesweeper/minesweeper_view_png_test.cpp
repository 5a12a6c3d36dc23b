// Renders the minesweeper view in a game (light and dark theme, desktop and
// phone size) into PNG files under <build>/gallery/, for a person to look at:
// a field in progress with numbers and flags, and a lost field with its mines.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/minesweeper/ui/minesweeper_icon.h"
#include "games/minesweeper/ui/minesweeper_view.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace tolvaren {
namespace {

class MinesweeperViewPngTest : public testing::PuzzleSessionFixture {
protected:
    static void click(MinesweeperView& view, int row, int column, Qt::MouseButton button) {
        const QPointF point = view.cellCentre(row, column);
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), button, button, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    void renderTo(const QString& name, QSize size, const AppTheme& theme, GameDifficulty difficulty, bool lose) {
        theme.applyTo(*qApp);
        auto session = startSession(QStringLiteral("minesweeper"), Daily{"2026-12-16", 20261216});
        session->setDifficulty(difficulty);
        // The catalog card's icon sits in the top left corner, over the view.
        QWidget page;
        page.resize(size);
        MinesweeperView view(session.get(), &page);
        view.resize(size);
        auto* icon = new MinesweeperIcon(44, &page);
        icon->move(20, 16);
        page.show();
        const MinesweeperEngine& engine = view.engine();
        const int mid = engine.size() / 2;
        click(view, mid, mid, Qt::LeftButton);
        // Flags on the first three mines, one wrong flag, and a few safe cells opened.
        int flags = 0;
        int opened = 0;
        for (int r = 0; r < engine.size(); ++r) {
            for (int c = 0; c < engine.size(); ++c) {
                const MineCell& cell = engine.cellAt(r, c);
                if (cell.hasMine && flags < 3) {
                    click(view, r, c, Qt::RightButton);
                    ++flags;
                } else if (!cell.hasMine && !cell.revealed && opened < 6 && (r + c) % 3 == 0) {
                    click(view, r, c, Qt::LeftButton);
                    ++opened;
                }
            }
        }
        click(view, 0, engine.size() - 1, Qt::RightButton);
        if (lose) {
            for (int r = engine.size() - 1; r >= 0 && !engine.lost(); --r) {
                for (int c = engine.size() - 1; c >= 0 && !engine.lost(); --c) {
                    if (engine.cellAt(r, c).hasMine && !engine.cellAt(r, c).flagged) {
                        click(view, r, c, Qt::LeftButton);
                    }
                }
            }
        }
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("minesweeper"), name));
    }
};

TEST_F(MinesweeperViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("minesweeper_1280x800_light.png"), QSize(1280, 800), AppTheme::light(),
             GameDifficulty::normal, false);
}

TEST_F(MinesweeperViewPngTest, DesktopDarkLost) {
    renderTo(QStringLiteral("minesweeper_1280x800_dark_lost.png"), QSize(1280, 800), AppTheme::dark(),
             GameDifficulty::easy, true);
}

TEST_F(MinesweeperViewPngTest, PhoneLightExpert) {
    renderTo(QStringLiteral("minesweeper_390x844_light_expert.png"), QSize(390, 844), AppTheme::light(),
             GameDifficulty::expert, false);
}

TEST_F(MinesweeperViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("minesweeper_390x844_dark.png"), QSize(390, 844), AppTheme::dark(),
             GameDifficulty::normal, false);
}

}  // namespace
}  // namespace tolvaren
