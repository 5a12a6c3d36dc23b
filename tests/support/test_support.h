#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <string>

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

// The locale names of group `group` of the supported languages, taken
// `perGroup` at a time in their order, joined by '_' ("ar_cs_da"): the name
// of a parameterised case that checks one group, so CTest runs the groups
// side by side.
std::string languageGroupName(int group, int perGroup);

}  // namespace tolvaren::testing
