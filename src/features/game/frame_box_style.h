#pragma once

#include "shared/rendering/cartoon_box.h"

#include <QColor>

namespace tolvaren {

// The bordered boxes of the game frame's body (heads-up pills, quick guide):
// navy border and shadow in the light theme, slate border and a near-black
// shadow in the dark theme, with a fill of 0xFF1E293B when dark.
CartoonBox::Style frameBoxStyle(bool dark, const QColor& lightFill, double radius, double borderWidth,
                                double shadowDepth);

}  // namespace tolvaren
