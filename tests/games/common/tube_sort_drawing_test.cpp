/*
 * Checks the tube-sort colour lookup and the placement of tubes in wrapped, centred rows.
 */
#include "games/common/tube_sort_drawing.h"

#include "core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvaren {
namespace {

TEST(TubeSortDrawingTest, ColoursWrapModuloElevenWithTransparentZero) {
    const std::pair<std::int64_t, QRgb> cases[] = {
        {1, 0xFFEF4444}, {2, 0xFF3B82F6}, {5, 0xFF8B5CF6},  {10, 0xFF14B8A6}, {12, 0xFFEF4444},
        {-1, 0xFF14B8A6}, {-10, 0xFFEF4444}, {0, 0x00000000}, {11, 0x00000000}, {-11, 0x00000000},
    };
    // Numbers wrap modulo 11: 12 matches 1, -1 matches 10, -10 matches 1, and the multiples of 11
    // shown are fully transparent.
    for (const auto& [number, argb] : cases) {
        EXPECT_EQ(tubeSortColor(number).rgba(), argb) << number;
    }
    const auto lowest = std::numeric_limits<std::int64_t>::min();
    // The most negative 64-bit value gives the same colour as its remainder from emod.
    EXPECT_EQ(tubeSortColor(lowest), tubeSortColor(emod(lowest, 11)));
}

TEST(TubeSortDrawingTest, RackRowsWrapAndCentre) {
    // 54 wide with 16 between: 5 fit in 340, so 12 tubes make rows of 5, 5 and 2.
    const auto places = tubeRackPlaces(12, QSize(54, 166), 340, 16, 22);
    ASSERT_EQ(places.size(), 12u);
    // Five tubes take 5·54 + 4·16 = 334, leaving (340 - 334) / 2 = 3 on the left.
    EXPECT_EQ(places[0], QRect(3, 0, 54, 166));
    EXPECT_EQ(places[4].x(), 3 + 4 * 70);
    EXPECT_EQ(places[5].y(), 188);
    // The last row holds 2 tubes, 54 + 16 + 54 = 124 wide, so it starts at (340 - 124) / 2 = 108;
    // each row sits 166 + 22 = 188 below the one before.
    EXPECT_EQ(places[10], QRect((340 - 124) / 2, 376, 54, 166));
    // The height runs to the bottom of the last row: its top at 376 plus 166.
    EXPECT_EQ(tubeRackHeight(places), 376 + 166);
    // Too narrow for one: still one per row; none gives nothing.
    EXPECT_EQ(tubeRackPlaces(2, QSize(54, 10), 20, 16, 5)[1].y(), 15);
    EXPECT_TRUE(tubeRackPlaces(0, QSize(54, 10), 200, 16, 5).empty());
    EXPECT_EQ(tubeRackHeight({}), 0);
}

}  // namespace
}  // namespace tolvaren
