// The glyph tile's gradient from left to right.
#include "games/common/kit/glyph_tile_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace tolvaren {
namespace {

TEST(GlyphTileIconTest, AGlyphTileShadesAlongItsGradientEnds) {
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
