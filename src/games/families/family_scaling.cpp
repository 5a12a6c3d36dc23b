/*
 * Scales family settings by the level factor 1 + (level − 1) × k; level 1 returns the value
 * unchanged.
 */
#include "games/families/family_scaling.h"

#include <cmath>

namespace tolvaren::family {

double scaleReal(double value, int level, double k) {
    return value * (1.0 + (level - 1) * k);
}

int scaleInt(int value, int level, double k) {
    // For example, 5 at level 3 with k 0.25 gives 7.5, which rounds to 8.
    return static_cast<int>(std::llround(static_cast<double>(value) * (1.0 + (level - 1) * k)));
}

}  // namespace tolvaren::family
