#pragma once

namespace tolvaren::family {

// The level factor of the family settings: value × (1 + (level − 1) × k),
// computed in double in that order. scaleInt rounds half away from zero.
int scaleInt(int value, int level, double k);
double scaleReal(double value, int level, double k);

}  // namespace tolvaren::family
