/*
 * Checks Game3DStage::stageTransform against a reference QMatrix4x4 built the same way. The
 * reference adds a perspective term, tilts about x from entrance and punch, tilts about y, then
 * scales uniformly, all about the stage centre. The tests also check that the resting stage is the
 * identity and that the entrance start is a non-affine trapezoid. They check Matrix4's
 * right-multiplied operations and its projective divide too.
 */
#include "shared/rendering/easing.h"
#include "shared/rendering/matrix4.h"
#include "shared/widgets/game3d_stage.h"

#include <QMatrix4x4>
#include <QVector4D>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tolvaren {
namespace {

constexpr double kPi = std::numbers::pi;

// The stage's homography maps the four corners exactly as the 4 × 4
// perspective matrix (built here with Qt's own matrix class) maps them.
TEST(Matrix4Test, StageHomographyMapsCornersAsTheFourByFourMatrix) {
    const QSizeF size(1280, 800);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const struct {
        double entrance, punch, tiltX, tiltY;
    } cases[] = {{0.0, 0.0, 0.0, 0.0}, {0.3, 0.0, 0.02, -0.03}, {1.0, 0.5, 0.0, 0.042}, {0.7, 0.25, -0.042, 0.01}};
    for (const auto& c : cases) {
        // Entrance progress passes through easeOutBack, so e can exceed 1 for middle values; punch
        // enters as sin(π · punch), which peaks at punch 0.5.
        const double e = Easing::at(Easing::easeOutBack(), c.entrance);
        const double k = std::sin(kPi * c.punch);
        QMatrix4x4 m;
        // Row 3, column 2 makes w = 1 + 0.0012 z, so rotated points are divided by depth.
        m(3, 2) = 0.0012f;
        // At entrance 0 the x tilt is 0.24 rad plus tiltX minus 0.025 k; at rest only tiltX and
        // the punch term remain.
        m.rotate(static_cast<float>(((1 - e) * 0.24 + c.tiltX - 0.025 * k) * 180.0 / kPi), 1, 0, 0);
        m.rotate(static_cast<float>(c.tiltY * 180.0 / kPi), 0, 1, 0);
        // The scale runs from 0.9 at e 0 to 1 at e 1, and grows by up to 2.4% at the punch's peak.
        const float s = static_cast<float>((0.9 + 0.1 * e) * (1 + 0.024 * k));
        m.scale(s, s, 1.0f);

        const QTransform h = Game3DStage::stageTransform(size, c.entrance, c.punch, c.tiltX, c.tiltY);
        for (const QPointF corner : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                                     QPointF(size.width(), size.height())}) {
            // Each corner is shifted so the centre is the origin, mapped, divided by w and shifted
            // back.
            const QVector4D v = m.map(QVector4D(static_cast<float>(corner.x() - centre.x()),
                                                static_cast<float>(corner.y() - centre.y()), 0.0f, 1.0f));
            const QPointF expected(v.x() / v.w() + centre.x(), v.y() / v.w() + centre.y());
            const QPointF actual = h.map(corner);
            EXPECT_NEAR(actual.x(), expected.x(), 0.05) << c.entrance << " corner " << corner.x() << "," << corner.y();
            EXPECT_NEAR(actual.y(), expected.y(), 0.05) << c.entrance << " corner " << corner.x() << "," << corner.y();
        }
    }
}

TEST(Matrix4Test, RestingStageIsTheIdentityAndTheEntranceIsAPerspective) {
    EXPECT_TRUE(Game3DStage::stageTransform(QSizeF(400, 300), 1.0, 0.0, 0.0, 0.0).isIdentity());
    const QTransform start = Game3DStage::stageTransform(QSizeF(400, 300), 0.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(start.isAffine());
    const double topWidth = start.map(QPointF(400, 0)).x() - start.map(QPointF(0, 0)).x();
    const double bottomWidth = start.map(QPointF(400, 300)).x() - start.map(QPointF(0, 300)).x();
    EXPECT_GT(std::abs(topWidth - bottomWidth), 1.0);  // a trapezoid
    // At entrance 0 the scale is 0.9, so both edges stay below 400.
    EXPECT_LT(std::max(topWidth, bottomWidth), 400.0);  // scaled down to 0.9
}

TEST(Matrix4Test, OperationsMultiplyOnTheRight) {
    Matrix4 m;
    m.scale(2, 3);
    m.rotateY(0.0);
    EXPECT_EQ(m.mapFlat(QPointF(1, 1)), QPointF(2, 3));
    Matrix4 p;
    p.set(3, 0, 0.5);  // w = 0.5 x + 1
    // (2, 4) gets w = 2 and so maps to (1, 2); toTransform must do the same divide.
    EXPECT_EQ(p.mapFlat(QPointF(2, 4)), QPointF(1, 2));
    EXPECT_EQ(p.toTransform().map(QPointF(2, 4)), QPointF(1, 2));
}

}  // namespace
}  // namespace tolvaren
