/*
 * Checks Easing's four cubic Bézier curves against independently solved values at five progress
 * points. It also checks the exact ends 0 and 1, easeOutBack's rise above 1, and that Easing::at
 * limits progress outside [0, 1].
 */
#include "shared/rendering/easing.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// Values of the cubic Bézier curves solved independently (bisection on x).
TEST(EasingTest, CurvesMatchTheirControlPointsAtSamplePoints) {
    const struct {
        const QEasingCurve& curve;
        double samples[5];
    } cases[] = {
        {Easing::easeOutBack(), {0.448261, 0.846681, 1.067553, 1.075875, 1.036928}},
        {Easing::easeOutCubic(), {0.275687, 0.6003, 0.875094, 0.976024, 0.996627}},
        {Easing::easeOut(), {0.160572, 0.378138, 0.684643, 0.906535, 0.982973}},
        {Easing::easeIn(), {0.017027, 0.093465, 0.315357, 0.621862, 0.839428}},
    };
    const double xs[5] = {0.1, 0.25, 0.5, 0.75, 0.9};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Easing::at(c.curve, 0.0), 0.0);
        EXPECT_DOUBLE_EQ(Easing::at(c.curve, 1.0), 1.0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Easing::at(c.curve, xs[i]), c.samples[i], 1e-3) << "x=" << xs[i];
        }
    }
}

TEST(EasingTest, EaseOutBackOvershootsAndOutOfRangeProgressIsLimited) {
    // Near x 0.633 the curve peaks at about 1.087, above the 1.076 seen at 0.75.
    EXPECT_NEAR(Easing::at(Easing::easeOutBack(), 0.633), 1.08686, 5e-4);
    // Progress of −1 and 3 gives the end values rather than values extended along the curve.
    EXPECT_DOUBLE_EQ(Easing::at(Easing::easeOut(), -1.0), 0.0);
    EXPECT_DOUBLE_EQ(Easing::at(Easing::easeOut(), 3.0), 1.0);
}

}  // namespace
}  // namespace tolvaren
