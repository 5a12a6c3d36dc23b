/*
 * Checks Cartoon3D's cartoon painters by rendering into transparent ARGB images and sampling
 * single pixels. It covers the sphere's outline and highlight, how the ground shadow is sized,
 * starburst rays and the faces of the extruded box. It also checks that the bullseye, hoop and
 * arena painters restore the painter's transform and clipping. The last two tests compare
 * drawSphereSprite with drawSphere pixel by pixel, across several positions, device pixel ratios,
 * patterns and shadow settings, and under a rotated painter.
 */
#include "shared/rendering/cartoon3d.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace tolvaren {
namespace {

constexpr QRgb kNavy = 0xFF0F172A;

// Ending the painter before returning flushes every stroke into the image that the caller
// compares.
QImage render(int w, int h, const std::function<void(QPainter&)>& paint) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// Each of the four channels is checked on its own, so a pixel with the right colour but the wrong
// alpha still fails; the default of 6 levels absorbs antialiasing.
bool near(QRgb actual, QRgb expected, int tolerance = 6) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
           std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

TEST(Cartoon3DTest, SphereHasNavyOutlineAndHighlightUnlessOutlineIsOff) {
    const QImage outlined = render(120, 120, [](QPainter& p) {
        Cartoon3D::drawSphere(p, QPointF(60, 50), QColor::fromRgba(0xFFEF4444), 40);
    });
    // The outline (width 3.2) straddles the circle's edge.
    EXPECT_TRUE(near(outlined.pixel(100, 50), kNavy, 10)) << std::hex << outlined.pixel(100, 50);
    // This is the top of the circle: centre y 50 minus radius 40 gives y 10.
    EXPECT_TRUE(near(outlined.pixel(60, 10), kNavy, 10));
    // Highlight: white at alpha 0.55 over the light body, up and to the left.
    const QRgb highlight = outlined.pixel(60 - 13, 50 - 14);
    // Red and green both high means the spot is near white, not the red body.
    EXPECT_GT(qRed(highlight), 240);
    EXPECT_GT(qGreen(highlight), 200);

    // The same sphere with the glossy pattern, no ground point, shadow scale 1 and outline
    // switched off.
    const QImage plain = render(120, 120, [](QPainter& p) {
        Cartoon3D::drawSphere(p, QPointF(60, 50), QColor::fromRgba(0xFFEF4444), 40, SpherePattern::glossy,
                              std::nullopt, 1.0, false);
    });
    // Pixel 99 lies just inside the rim at x 100; without an outline it must not come near navy,
    // even at a tolerance of 40.
    EXPECT_FALSE(near(plain.pixel(99, 50), kNavy, 40));
    EXPECT_GT(qRed(plain.pixel(99, 50)), 150);  // the red body's dark rim, not navy
}

TEST(Cartoon3DTest, GroundShadowScalesItsSizeButNotBelowMinimumAlpha) {
    // Worked alphas: scale 0.1 is clamped to 0.3, giving 255 × 0.24 × 0.3 = 18.4 → 18; scales 1.0
    // and 2.0 clamp to 1, giving 61.2 → 61. A scale above 1 therefore widens the shadow without
    // darkening it.
    const struct {
        double scale;
        int alpha;          // 255 × 0.24 × clamp(scale, 0.3, 1)
        double halfWidth;   // 1.85 × r × scale / 2 with r = 100
    } cases[] = {{0.1, 18, 9.25}, {1.0, 61, 92.5}, {2.0, 61, 185.0}};
    for (const auto& c : cases) {
        // The ball itself lies above the image; only its shadow shows.
        const QImage image = render(500, 200, [&](QPainter& p) {
            // The ground point at (250, 150) is the shadow's centre, which is where alpha is
            // sampled.
            Cartoon3D::drawSphere(p, QPointF(250, -150), Qt::white, 100, SpherePattern::glossy, QPointF(250, 150),
                                  c.scale);
        });
        EXPECT_NEAR(qAlpha(image.pixel(250, 150)), c.alpha, 2) << c.scale;
        // One pixel two past the half-width must be empty and one two inside must have ink, which
        // pins the shadow's width to within about 2 pixels.
        EXPECT_EQ(qAlpha(image.pixel(250 + static_cast<int>(c.halfWidth) + 2, 150)), 0) << c.scale;
        EXPECT_GT(qAlpha(image.pixel(250 + static_cast<int>(c.halfWidth) - 2, 150)), 0) << c.scale;
    }
}

TEST(Cartoon3DTest, StarburstRaysStartRightAndZeroRaysDrawNothing) {
    // A single ray points right: (80, 50) is 30 from the centre, inside radius 40, while the left
    // side stays empty.
    const QImage one = render(100, 100, [](QPainter& p) { Cartoon3D::drawStarburst(p, QPointF(50, 50), 40, 1); });
    EXPECT_TRUE(near(one.pixel(80, 50), 0xFFFACC15));
    EXPECT_EQ(qAlpha(one.pixel(20, 50)), 0);
    EXPECT_EQ(qAlpha(one.pixel(50, 50)), 0);  // rays start at 0.45 r
    const QImage none = render(100, 100, [](QPainter& p) { Cartoon3D::drawStarburst(p, QPointF(50, 50), 40, 0); });
    // Whole-image equality means that any pixel painted by a zero-ray call fails the test.
    EXPECT_TRUE(none == render(100, 100, [](QPainter&) {}));
}

TEST(Cartoon3DTest, ExtrudedBoxShowsItsSideBelowTheTopAndAnOutlineAroundBoth) {
    const QImage image = render(120, 100, [](QPainter& p) {
        Cartoon3D::drawExtrudedBox(p, QRectF(20, 20, 80, 40), QColor::fromRgba(0xFF22C55E), 5, 6);
    });
    // Side face between the top face's bottom (60) and the outline at 65.
    const QRgb side = image.pixel(60, 62);
    // The side is darker than the top colour's green of 0xC5 but still more green than red, so it
    // is a shaded form of the same colour.
    EXPECT_LT(qGreen(side), 0xC5);
    EXPECT_GT(qGreen(side), qRed(side));
    EXPECT_TRUE(near(image.pixel(60, 65), kNavy, 30));  // outline around top and side together
    EXPECT_TRUE(near(image.pixel(20, 40), kNavy, 30));
    // Ground shadow: navy at alpha 0.22 below the outline, offset by depth + 2.5.
    EXPECT_NEAR(qAlpha(image.pixel(60, 66)), 56, 6);
    EXPECT_EQ(qAlpha(image.pixel(60, 69)), 0);
}

TEST(Cartoon3DTest, BullseyeAndHoopAndArenaPaintWithoutLeavingState) {
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The transform is captured before any drawing, so the check below shows that all three
    // painters put it back.
    const QTransform before = painter.transform();
    Cartoon3D::drawPerspectiveArena(painter, QSizeF(300, 300), Qt::green, Qt::darkGreen, Qt::cyan, Qt::blue, 0.4,
                                    true, true);
    Cartoon3D::drawBasketballHoop(painter, QPointF(150, 120), 80, 1.0);
    Cartoon3D::drawBullseyeTarget(painter, QPointF(150, 230), Qt::red, 40);
    EXPECT_EQ(painter.transform(), before);
    EXPECT_FALSE(painter.hasClipping());
    painter.end();
    // The bullseye's coloured ring at 0.56 r from its centre.
    EXPECT_TRUE(near(image.pixel(150 + 22, 230), 0xFFFF0000, 8));
    // The horizon line (navy at 0.35 over the floor) is darker than the floor below it.
    EXPECT_LT(qGreen(image.pixel(5, 120)), qGreen(image.pixel(5, 126)));
}

// How two images of one size differ: the largest difference of one channel
// and how many pixels differ by more than 2 in some channel.
struct Difference {
    int largest = 0;
    int pixelsAbove2 = 0;
};

// Iterates over a's size and reads b at the same coordinates. Each pixel's largest channel gap
// feeds both the overall maximum and the count of pixels over 2.
Difference differenceOf(const QImage& a, const QImage& b) {
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int largest = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            difference.largest = std::max(difference.largest, largest);
            difference.pixelsAbove2 += largest > 2 ? 1 : 0;
        }
    }
    return difference;
}

TEST(Cartoon3DTest, SphereSpritesLookLikeTheDrawnSphereWhereverTheyLand) {
    // Fractional centres and ratios of 2.0 and 1.5 check that the sprite lands on the same
    // subpixel position and resolution as direct drawing. A radius of 4.05 and a zero shadow
    // offset cover small edge cases.
    const struct {
        qreal ratio;
        QPointF center;
        double radius;
        SpherePattern pattern;
        std::optional<QPointF> shadowOffset;
        double shadowScale;
        bool outline;
    } cases[] = {
        {1.0, {60.0, 50.0}, 24, SpherePattern::glossy, std::nullopt, 1.0, true},
        {1.0, {60.37, 49.81}, 17.3, SpherePattern::glossy, std::nullopt, 0.75, true},
        {1.0, {33.5, 71.25}, 4.05, SpherePattern::glossy, QPointF(0, 0), 0.3, false},
        {1.0, {80.9, 40.1}, 20, SpherePattern::soccer, QPointF(3, 30), 1.4, true},
        {2.0, {61.3, 48.7}, 15, SpherePattern::basketball, std::nullopt, 1.0, true},
        {1.5, {59.9, 52.2}, 11, SpherePattern::glossy, std::nullopt, 1.0, true},
    };
    const auto paint = [](qreal ratio, const std::function<void(QPainter&)>& draw) {
        // Premultiplied pixels at device size, over a gradient page, so translucent edges blend as
        // they would on screen.
        QImage image(QSize(140, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        QLinearGradient page(0, 0, 140, 120);
        page.setColorAt(0, QColor(0xEE, 0xF6, 0xFF));
        page.setColorAt(1, QColor(0x33, 0x41, 0x55));
        painter.fillRect(QRectF(0, 0, 140, 120), page);
        draw(painter);
        painter.end();
        return image;
    };
    const QColor color = QColor::fromRgba(0xFF4F46E5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.center.x());
        // The zero shift appears twice, before and after a shift of (-7, 3), so a second sprite
        // call at the same spot is compared as well.
        for (const QPointF shift : {QPointF(0, 0), QPointF(-7, 3), QPointF(0, 0)}) {
            const QPointF at = c.center + shift;
            // The ground point moves with the shifted ball, so both draws get the same relative
            // shadow offset.
            const std::optional<QPointF> ground =
                c.shadowOffset ? std::optional<QPointF>(at + *c.shadowOffset) : std::nullopt;
            const QImage drawn = paint(c.ratio, [&](QPainter& p) {
                Cartoon3D::drawSphere(p, at, color, c.radius, c.pattern, ground, c.shadowScale, c.outline);
            });
            const QImage sprite = paint(c.ratio, [&](QPainter& p) {
                Cartoon3D::drawSphereSprite(p, at, color, c.radius, c.pattern, ground, c.shadowScale, c.outline);
            });
            // A picture keeps translucent edge pixels to 8 bits premultiplied,
            // so the antialiased rims may move by a few levels; nothing else.
            const Difference difference = differenceOf(drawn, sprite);
            EXPECT_LE(difference.largest, 12) << shift.x();
            // Fewer than one pixel in fifty may differ by more than 2; for 140×120 at ratio 1 that
            // is under 336 pixels.
            EXPECT_LT(difference.pixelsAbove2, drawn.width() * drawn.height() / 50) << shift.x();
        }
    }
}

TEST(Cartoon3DTest, SphereSpritesUnderARotatedPainterAreTheDrawnSphere) {
    // Under a translate and a 30° rotation, the sprite and direct drawing must match exactly, not
    // merely come near.
    const auto paint = [](bool sprite) {
        return render(120, 120, [sprite](QPainter& p) {
            p.translate(60, 60);
            p.rotate(30);
            if (sprite) {
                Cartoon3D::drawSphereSprite(p, QPointF(3.3, -4.1), Qt::white, 30, SpherePattern::soccer);
            } else {
                Cartoon3D::drawSphere(p, QPointF(3.3, -4.1), Qt::white, 30, SpherePattern::soccer);
            }
        });
    };
    EXPECT_EQ(paint(true), paint(false));
}

}  // namespace
}  // namespace tolvaren
