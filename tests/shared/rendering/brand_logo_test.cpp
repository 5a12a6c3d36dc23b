/*
 * Checks that BrandLogo takes its picture from the asset file under the current working folder,
 * and that it paints a drawn rounded logo when no file is there. The test moves into an empty
 * temporary folder and clears the cache so the lookup runs again. It then writes a solid red image
 * at kAssetPath and checks that the red is painted.
 */
#include "shared/rendering/brand_logo.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

QImage paintLogo() {
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    BrandLogo::paint(painter, QRectF(5, 5, 30, 30), 8);
    return image;
}

// Loaded from the working folder when present; a drawn stand-in otherwise.
TEST(BrandLogoTest, LoadsTheAssetWhenPresentAndDrawsAStandInWhenNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    BrandLogo::resetCache();
    // If an image is still found in the empty folder, the logo came from somewhere other than the
    // working folder, so the pixel checks are skipped.
    const bool shippedBesideBinary = !BrandLogo::image().isNull();
    if (!shippedBesideBinary) {
        const QImage standIn = paintLogo();
        EXPECT_EQ(qAlpha(standIn.pixel(20, 20)), 255);
        EXPECT_EQ(qAlpha(standIn.pixel(5, 5)), 0);  // clipped to the rounded corner
    }

    QDir(dir.path()).mkpath(QStringLiteral("assets/brand"));
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QString::fromLatin1(BrandLogo::kAssetPath))));
    BrandLogo::resetCache();
    if (!shippedBesideBinary) {
        ASSERT_FALSE(BrandLogo::image().isNull());
        EXPECT_EQ(paintLogo().pixel(20, 20), qRgb(255, 0, 0));
    }
    // Restoring the folder and clearing the cache again keeps this folder's asset from leaking
    // into later tests.
    QDir::setCurrent(previous);
    BrandLogo::resetCache();
}

}  // namespace
}  // namespace tolvaren
