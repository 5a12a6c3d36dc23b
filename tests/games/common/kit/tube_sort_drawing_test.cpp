#include "games/common/kit/tube_sort_drawing.h"

#include "core/random/seeded_random.h"
#include "games/common/kit/tube_rack_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace tolvaren {
namespace {

TEST(TubeSortDrawingTest, ColoursWrapModuloElevenWithTransparentZero) {
    const std::pair<std::int64_t, QRgb> cases[] = {
        {1, 0xFFEF4444}, {2, 0xFF3B82F6}, {5, 0xFF8B5CF6},  {10, 0xFF14B8A6}, {12, 0xFFEF4444},
        {-1, 0xFF14B8A6}, {-10, 0xFFEF4444}, {0, 0x00000000}, {11, 0x00000000}, {-11, 0x00000000},
    };
    for (const auto& [number, argb] : cases) {
        EXPECT_EQ(tubeSortColor(number).rgba(), argb) << number;
    }
    const auto lowest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(tubeSortColor(lowest), tubeSortColor(emod(lowest, 11)));
}

TEST(TubeSortDrawingTest, RackRowsWrapAndCentre) {
    // 54 wide with 16 between: 5 fit in 340, so 12 tubes need three rows and
    // stand as 4, 4 and 4, each row centred.
    const auto places = tubeRackPlaces(12, QSize(54, 166), 340, 16, 22);
    ASSERT_EQ(places.size(), 12u);
    const int rowLeft = (340 - (4 * 54 + 3 * 16)) / 2;
    EXPECT_EQ(places[0], QRect(rowLeft, 0, 54, 166));
    EXPECT_EQ(places[3].x(), rowLeft + 3 * 70);
    EXPECT_EQ(places[4], QRect(rowLeft, 188, 54, 166));
    EXPECT_EQ(places[10], QRect(rowLeft + 2 * 70, 376, 54, 166));
    EXPECT_EQ(tubeRackHeight(places), 376 + 166);
    // Too narrow for one: still one per row; none gives nothing.
    EXPECT_EQ(tubeRackPlaces(2, QSize(54, 10), 20, 16, 5)[1].y(), 15);
    EXPECT_TRUE(tubeRackPlaces(0, QSize(54, 10), 200, 16, 5).empty());
    EXPECT_EQ(tubeRackHeight({}), 0);
}

TEST(TubeSortDrawingTest, RackRowsShareTheTubesEvenly) {
    struct Case {
        int tubes;
        int width;
        std::vector<int> rows;
    };
    // 54 wide with 16 between: a row of n takes 70n - 16.
    const Case cases[] = {
        {8, 7 * 70 - 16, {4, 4}},     // water sort at 1280 x 800: not seven and a lonely one
        {8, 8 * 70 - 16, {8}},        // all fit: one row
        {6, 7 * 70 - 16, {6}},
        {10, 7 * 70 - 16, {5, 5}},
        {12, 7 * 70 - 16, {6, 6}},
        {6, 5 * 70 - 16, {3, 3}},     // phone width
        {10, 5 * 70 - 16, {5, 5}},
        {7, 5 * 70 - 16, {4, 3}},     // the first row takes the odd one
        {10, 4 * 70 - 16, {4, 3, 3}},
        {12, 5 * 70 - 16, {4, 4, 4}},
        {3, 10, {1, 1, 1}},           // too narrow for one: one per row
    };
    for (const Case& c : cases) {
        const auto places = tubeRackPlaces(c.tubes, QSize(54, 166), c.width, 16, 22);
        EXPECT_EQ(testing::tubeRowLengths(places), c.rows) << c.tubes << " tubes in " << c.width;
        for (const QRect& place : places) {
            if (c.width >= 54) {  // a tube wider than the rack sticks out on both sides
                EXPECT_GE(place.left(), 0) << c.tubes << " tubes in " << c.width;
                EXPECT_LE(place.right(), c.width - 1) << c.tubes << " tubes in " << c.width;
            }
        }
    }
}

}  // namespace
}  // namespace tolvaren
