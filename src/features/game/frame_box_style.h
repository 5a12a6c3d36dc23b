#pragma once

#include "shared/rendering/cartoon_box.h"

#include <QColor>

namespace tolvaren {

// The bordered boxes of the game frame's body (heads-up pills, quick guide):
// navy border and shadow in the light theme, slate border and a near-black
// shadow in the dark theme, with a fill of 0xFF1E293B when dark.
CartoonBox::Style frameBoxStyle(bool dark, const QColor& lightFill, double radius, double borderWidth,
                                double shadowDepth);

// The frame's modal cards (the pause and result cards, the rules): their
// corners, border and hard shadow, and the scrim they stand on.
inline constexpr double kModalCardRadius = 26;
inline constexpr double kModalCardBorder = 3;
inline constexpr int kModalCardShadow = 7;
QColor modalScrimColor(bool dark);

}  // namespace tolvaren
