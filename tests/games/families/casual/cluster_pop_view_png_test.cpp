// Renders the cluster pop view (with and without the hex indent, after a
// few pops, one of them mid-flip) at desktop and phone size in both themes,
// and the family icon tiles, into PNG files under <build>/gallery/families/
// for a person to look at.
#include "cluster_pop_fixture.h"

#include "games/common/game_view_harness.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace tolvaren {
namespace {

using testing::clusterModule;
using testing::clusterRecord;
using testing::firstGroup;

class ClusterPopViewPngTest : public testing::GameViewHarness {
protected:
    // Builds a 9 by 8 board of five colours, opens it at the given size and pops three groups;
    // midFlip decides whether the last pop is caught while its flip is still running.
    void render(const QString& name, QSize size, const AppTheme& theme, bool hexOffset, bool midFlip) {
        auto module = clusterModule(QStringLiteral("cluster_png"), clusterRecord(9, 8, 5, 1500, hexOffset),
                                    std::nullopt, &ticker);
        start(module->metadata().id);  // a fresh session for every picture
        auto* view = qobject_cast<ClusterPopView*>(open(*module, size));
        ASSERT_NE(view, nullptr);
        // Each tap goes to the first clearable cell in row-major order, so the same deal always
        // gets the same taps; the ASSERT stops the picture if no group is left.
        for (int i = 0; i < 3; ++i) {
            const auto cell = firstGroup(view->engine());
            ASSERT_TRUE(cell.has_value());
            tap(view->cellCenter(cell->first, cell->second));
            // After the third tap of a mid-flip case only 5 frames run instead of 20, which the
            // check below expects to leave the board still flipping.
            frames(midFlip && i == 2 ? 5 : 20);
        }
        EXPECT_EQ(view->board()->isFlipping(), midFlip);
        ASSERT_TRUE(savePng(QStringLiteral("families"), name, theme));
    }
};

TEST_F(ClusterPopViewPngTest, DesktopAndPhoneInBothThemes) {
    struct Case {
        const char* name;
        QSize size;
        bool dark;
        bool hex;
        bool midFlip;
    };
    for (const Case& c : std::vector<Case>{{"cluster_pop_1280x800_light.png", kDesktop, false, false, false},
                                           {"cluster_pop_1280x800_dark_hex.png", kDesktop, true, true, false},
                                           {"cluster_pop_390x844_light_hex.png", kPhone, false, true, true},
                                           {"cluster_pop_390x844_dark.png", kPhone, true, false, false},
                                           {"cluster_pop_1280x800_light_flip.png", kDesktop, false, false, true},
                                           {"cluster_pop_390x844_dark_hex.png", kPhone, true, true, false}}) {
        // The ASSERTs inside render only leave render, so a failing case is named by this trace
        // and the loop goes on to the next one.
        SCOPED_TRACE(c.name);
        render(QString::fromLatin1(c.name), c.size, c.dark ? AppTheme::dark() : AppTheme::light(), c.hex,
               c.midFlip);
    }
}

// Lays out cards at icon sizes 44 and 88, one row per size, each with no badge, a short badge and
// a long one, on one white image.
TEST_F(ClusterPopViewPngTest, IconTiles) {
    const std::vector<std::optional<QString>> badges = {std::nullopt, QStringLiteral("NEW"),
                                                        QStringLiteral("LIMITED EDITION")};
    // Twice the pixels at a device pixel ratio of 2, so painting uses 520 by 220 logical units.
    QImage image(QSize(520, 220) * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 20;
    for (int size : {44, 88}) {
        for (const auto& badge : badges) {
            auto module = clusterModule(QStringLiteral("icon_png"), clusterRecord(8, 7, 4, 1200), badge);
            QWidget card;
            std::unique_ptr<QWidget> icon(module->buildIcon(size, &card));
            card.resize(icon->width() + 24, size + 24);
            icon->move(12, 8);
            card.show();
            // The 44 row starts at y 20 and the 88 row at y 90; each card is the icon width plus
            // 24 wide and is placed 8 after the one before, with x going back to 20 for the next
            // row.
            card.render(&painter, QPoint(x, size == 44 ? 20 : 90), QRegion(), QWidget::DrawChildren);
            x += card.width() + 8;
            icon.reset();
        }
        x = 20;
    }
    painter.end();
    ASSERT_TRUE(image.save(QDir(testing::galleryFolder(QStringLiteral("families"))).filePath(QStringLiteral("family_icons.png"))));
}

}  // namespace
}  // namespace tolvaren
