#pragma once

#include <QString>

namespace tolvaren {

// Absolute path of a file of the application's assets, given relative to the
// assets folder (for example "brand/tolvaren_logo.png"). Looks in "assets"
// next to the executable first, then in the source tree above the build
// folder, so a build runs in place. When neither holds the file the first
// candidate is returned, so callers simply find nothing there; a path that
// leaves the assets folder gives an empty string.
QString assetPath(const QString& relative);

}  // namespace tolvaren
