// The chip row: one centred run when the chips fit, more runs when they do
// not; and the glyph tile's gradient from left to right.
#include "games/common/chip_row.h"
#include "games/common/glyph_tile_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tolvaren {
namespace {

// A widget of a fixed size hint.
class Chip : public QWidget {
public:
    explicit Chip(QSize hint, QWidget* parent) : QWidget(parent), hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

TEST(ChipRowTest, ChipsShareARunWhenTheyFitAndWrapWhenTheyDoNot) {
    QWidget host;
    auto* first = new Chip(QSize(100, 30), &host);
    auto* second = new Chip(QSize(80, 26), &host);
    struct Case {
        int width;
        int height;
        QRect first;
        QRect second;
    };
    const std::vector<Case> cases{
        // 100 + 8 + 80 = 188 wide, centred in 300: from 56.
        {300, 30, QRect(56, 10, 100, 30), QRect(164, 12, 80, 26)},
        {188, 30, QRect(0, 10, 100, 30), QRect(108, 12, 80, 26)},
        // Too narrow: two runs 6 apart, each centred.
        {187, 30 + 6 + 26, QRect(43, 10, 100, 30), QRect(53, 46, 80, 26)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chipRowHeight({first, second}, c.width, 8, 6), c.height) << c.width;
        layoutChipRow({first, second}, QRect(0, 10, c.width, c.height), 8, 6);
        EXPECT_EQ(first->geometry(), c.first) << c.width;
        EXPECT_EQ(second->geometry(), c.second) << c.width;
    }
}

TEST(ChipRowTest, AGlyphTileShadesAlongItsGradientEnds) {
    GlyphTileIcon::Style style{QColor(255, 0, 0), QColor(0, 0, 255), {0, 0}, {1, 1}, QStringLiteral("grain"),
                               Qt::white, 10.0 / 44};
    for (const bool horizontal : {false, true}) {
        style.end = horizontal ? QPointF(1, 0) : QPointF(1, 1);
        GlyphTileIcon icon(44, style);
        QImage image(44, 44, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.render(&painter);
        painter.end();
        // Top and bottom of the left edge: equal only when the gradient runs across.
        const QColor top = image.pixelColor(3, 12);
        const QColor bottom = image.pixelColor(3, 32);
        EXPECT_EQ(top == bottom, horizontal);
        EXPECT_GT(image.pixelColor(3, 22).red(), image.pixelColor(40, 22).red());
    }
}

}  // namespace
}  // namespace tolvaren
