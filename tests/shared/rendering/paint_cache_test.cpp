/*
 * Checks that PaintCache calls its draw function again only when the key, logical size or device
 * pixel ratio changes. It also checks that pixmap size is logical size times ratio, that paint()
 * reuses the stored drawing on a painter of matching ratio, and that an empty size gives a null
 * pixmap while the stored one is kept.
 */
#include "shared/rendering/paint_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace tolvaren {
namespace {

TEST(PaintCacheTest, DrawsAgainOnlyWhenKeySizeOrPixelRatioChange) {
    PaintCache cache;
    int draws = 0;
    const auto draw = [&draws](QPainter& painter) {
        ++draws;
        painter.fillRect(QRect(0, 0, 4, 4), Qt::red);
    };
    const QString key = QStringLiteral("picture");
    const QPixmap& first = cache.pixmap(QSize(10, 8), key, 2.0, draw);
    // 10×8 at ratio 2 gives a 20×16 device pixmap.
    EXPECT_EQ(first.size(), QSize(20, 16));
    EXPECT_EQ(first.devicePixelRatio(), 2.0);
    cache.pixmap(QSize(10, 8), key, 2.0, draw);
    EXPECT_EQ(draws, 1);

    // paint() at the same ratio reuses the stored drawing.
    QImage image(QSize(20, 16), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cache.paint(painter, QSize(10, 8), key, draw);
    painter.end();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));

    cache.pixmap(QSize(10, 9), key, 2.0, draw);
    cache.pixmap(QSize(10, 9), QStringLiteral("other"), 2.0, draw);
    cache.pixmap(QSize(10, 9), QStringLiteral("other"), 1.0, draw);
    // Each of these three calls changes one of size, key or ratio, so draws go from 1 to 4.
    EXPECT_EQ(draws, 4);

    // An empty size gives a null pixmap and keeps the stored drawing.
    EXPECT_TRUE(cache.pixmap(QSize(0, 9), key, 1.0, draw).isNull());
    EXPECT_TRUE(cache.isValid());
    EXPECT_EQ(draws, 4);
}

}  // namespace
}  // namespace tolvaren
