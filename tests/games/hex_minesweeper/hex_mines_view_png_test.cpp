// Renders the hex minesweeper view in a game (light and dark theme, desktop
// and phone size) into PNG files under <build>/gallery/, for a person to look
// at: a field in progress with counts and flags, and a lost one.
#include "core/theme/app_theme.h"
#include "games/common/puzzle_session_fixture.h"
#include "games/hex_minesweeper/ui/hex_mines_view.h"
#include "games/hex_minesweeper/ui/hex_minesweeper_icon.h"
#include "support/gallery_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace tolvaren {
namespace {

class HexMinesViewPngTest : public testing::PuzzleSessionFixture {
protected:
    // tileCentre gives the hex's centre in view coordinates; a press and a release are sent there.
    static void click(HexMinesView& view, int row, int column) {
        const QPointF point = view.tileCentre(row, column);
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    void renderTo(const QString& name, QSize size, const AppTheme& theme, bool lose) {
        theme.applyTo(*qApp);
        // A daily session with a fixed seed lays the same field every run.
        auto session = startSession(QStringLiteral("hex_minesweeper"), Daily{"2026-12-16", 20261216});
        QWidget page;
        page.resize(size);
        HexMinesView view(session.get(), &page);
        view.resize(size);
        // The icon is parented to the page, which deletes it.
        auto* icon = new HexMinesweeperIcon(44, &page);
        icon->move(20, 16);
        page.show();
        const HexMinesweeperEngine& engine = view.engine();
        // Opens (3,3) before the scan, so the field is already in play when the mines are read.
        click(view, 3, 3);
        int opened = 0;
        int flags = 0;
        for (int r = 0; r < HexMinesweeperEngine::kSide; ++r) {
            for (int c = 0; c < HexMinesweeperEngine::kSide; ++c) {
                // The first two mines in scan order are flagged. Flag mode is switched on just for
                // that click, so the other clicks open tiles.
                if (engine.mines()[r][c] && flags < 2) {
                    view.flagModeChip()->click();
                    click(view, r, c);
                    view.flagModeChip()->click();
                    ++flags;
                } else if (!engine.mines()[r][c] && !engine.revealed()[r][c] && opened < 8 && (r + c) % 2 == 0) {
                    click(view, r, c);
                    ++opened;
                }
            }
        }
        if (lose) {
            // Walks back from row and column 6 and clicks the first unflagged mine it meets, which
            // ends the game lost. The loops stop as soon as lost() is true.
            for (int r = 6; r >= 0 && !engine.lost(); --r) {
                for (int c = 6; c >= 0 && !engine.lost(); --c) {
                    if (engine.mines()[r][c] && !engine.flagged()[r][c]) {
                        click(view, r, c);
                    }
                }
            }
        } else {
            // Flag mode is left on, so the picture shows the chip selected.
            view.flagModeChip()->click();  // shown selected
        }
        ASSERT_TRUE(testing::saveGalleryPng(&page, QStringLiteral("hex_minesweeper"), name));
    }
};

TEST_F(HexMinesViewPngTest, DesktopLight) {
    renderTo(QStringLiteral("hex_minesweeper_1280x800_light.png"), QSize(1280, 800), AppTheme::light(), false);
}

TEST_F(HexMinesViewPngTest, DesktopDarkLost) {
    renderTo(QStringLiteral("hex_minesweeper_1280x800_dark_lost.png"), QSize(1280, 800), AppTheme::dark(), true);
}

TEST_F(HexMinesViewPngTest, PhoneLight) {
    renderTo(QStringLiteral("hex_minesweeper_390x844_light.png"), QSize(390, 844), AppTheme::light(), false);
}

TEST_F(HexMinesViewPngTest, PhoneDark) {
    renderTo(QStringLiteral("hex_minesweeper_390x844_dark.png"), QSize(390, 844), AppTheme::dark(), true);
}

}  // namespace
}  // namespace tolvaren
