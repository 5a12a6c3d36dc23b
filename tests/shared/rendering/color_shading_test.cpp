/*
 * Checks ColorShading. shade moves HSL lightness by delta, limits it to [lo, hi] and keeps hue,
 * saturation and alpha. luminance gives relative luminance to within 1e-5, withAlpha replaces only
 * alpha, and lerp blends channels.
 */
#include "shared/rendering/color_shading.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

// input and expected are ARGB words; lo and hi bound the resulting lightness.
struct ShadeCase {
    quint32 input;
    double delta;
    double lo;
    double hi;
    quint32 expected;
};

class ShadeTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeTest, MovesHslLightnessWithinLimits) {
    const ShadeCase& c = GetParam();
    const QColor shaded = ColorShading::shade(QColor::fromRgba(c.input), c.delta, c.lo, c.hi);
    EXPECT_EQ(shaded.rgba(), c.expected) << std::hex << shaded.rgba();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadeTest,
    ::testing::Values(
        // A white ball's light stop stops at lightness 0.96; a black one's dark stop at 0.05.
        ShadeCase{0xFFFFFFFF, 0.24, 0.0, 0.96, 0xFFF5F5F5}, ShadeCase{0xFF000000, -0.22, 0.05, 1.0, 0xFF0D0D0D},
        // Saturated colours keep hue and saturation (HSV-based lighter/darker would not).
        ShadeCase{0xFF2563EB, 0.14, 0.0, 0.96, 0xFF6692F1}, ShadeCase{0xFFFACC15, -0.14, 0.05, 1.0, 0xFFC39D04},
        ShadeCase{0xFFEF4444, 0.24, 0.0, 0.96, 0xFFF9B5B5},
        // Alpha stays.
        ShadeCase{0x80000000, 0.5, 0.0, 1.0, 0x80808080}));

TEST(ColorShadingTest, RelativeLuminance) {
    const struct {
        quint32 color;
        double expected;
    } cases[] = {{0xFFFFFFFF, 1.0}, {0xFF000000, 0.0}, {0xFFE2E8F0, 0.801732}, {0xFFCBD5E1, 0.657213},
                 {0xFF1E293B, 0.021777}, {0xFFFACC15, 0.635639}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ColorShading::luminance(QColor::fromRgba(c.color)), c.expected, 1e-5) << std::hex << c.color;
    }
}

TEST(ColorShadingTest, AlphaAndBlend) {
    EXPECT_EQ(ColorShading::withAlpha(QColor::fromRgba(0xFF0F172A), 0.5).alpha(), 128);
    EXPECT_EQ(ColorShading::withAlpha(QColor::fromRgba(0xFF0F172A), 0.5).rgb(), QColor::fromRgba(0xFF0F172A).rgb());
    // Three quarters of the way from 0 to 255 is 191.25, which gives 191.
    EXPECT_EQ(ColorShading::lerp(Qt::black, Qt::white, 0.75).red(), 191);
}

}  // namespace
}  // namespace tolvaren
