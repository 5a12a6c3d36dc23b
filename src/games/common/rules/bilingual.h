#pragma once

#include <QString>

namespace tolvaren {

// Whether game content follows Chinese: the active language's locale name
// starts with "zh" (simplified and traditional alike).
bool chineseContentActive();

// A built-in text pair of a game (feedback lines, hand names): the Chinese
// text when the active language's locale name starts with "zh", else the
// English one.
QString pickBilingual(const QString& english, const QString& chinese);
// The same for UTF-8 literals.
QString pickBilingual(const char* english, const char* chinese);

}  // namespace tolvaren
