#include "app/asset_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tolvaren {

namespace {

// How far above the executable the source tree may lie (build/release/x,
// build/test/tests/x).
constexpr int kParentLevels = 4;

// A folder is the assets folder of this application when it holds the logo.
bool isAssetsFolder(const QDir& dir) {
    return QFileInfo(dir.filePath(QStringLiteral("brand/tolvaren_logo.png"))).isFile();
}

QString executableDir() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    return QDir::currentPath();
}

}  // namespace

QString assetPath(const QString& relative) {
    const QString cleaned = QDir::cleanPath(relative);
    const QDir exeDir(executableDir());
    const QString besideExe = exeDir.filePath(QStringLiteral("assets/") + cleaned);
    if (cleaned.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(cleaned)) {
        // Only files inside the assets folder are ever handed out.
        return {};
    }
    if (QFileInfo::exists(besideExe)) {
        return besideExe;
    }
    QDir dir = exeDir;
    for (int level = 0; level < kParentLevels && dir.cdUp(); ++level) {
        const QDir candidate(dir.filePath(QStringLiteral("assets")));
        if (isAssetsFolder(candidate)) {
            const QString path = candidate.filePath(cleaned);
            if (QFileInfo::exists(path)) {
                return path;
            }
        }
    }
    return besideExe;
}

}  // namespace tolvaren
