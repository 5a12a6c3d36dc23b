#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace tolvaren::testing {

// Runs the Qt event loop until the predicate holds or the deadline passes;
// returns whether it held.
bool waitUntil(const std::function<bool()>& predicate,
               std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

// Absolute path of a file in the source tree.
QString sourcePath(const QString& relative);

// Runs `check` once per supported language with its locale name, the
// language and its layout direction set as the root window sets them; puts
// English, left to right, back at the end.
void forEachLanguage(const std::function<void(const QString& localeName, bool rightToLeft)>& check);

}  // namespace tolvaren::testing
