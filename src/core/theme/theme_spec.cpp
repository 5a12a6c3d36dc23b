/*
 * A palette is dark when its window lightness is below 0.5.
 */
#include "core/theme/theme_spec.h"

namespace tolvaren {

bool ThemeSpec::isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

}  // namespace tolvaren
