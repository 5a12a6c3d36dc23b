#pragma once

#include <QFont>

namespace tolvaren {

// The font with the colour emoji font as fallback after the system's own
// family, so that emoji in labels are drawn in colour where it is installed.
QFont withEmojiFallback(QFont font);

}  // namespace tolvaren
