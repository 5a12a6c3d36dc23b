/*
 * Tests assetPath, which resolves a relative name under the assets folder. An existing asset
 * resolves to the source tree's file, and a missing one still yields a non-empty path. Names that
 * climb out of the folder, or absolute paths, yield an empty string. The last test checks that
 * AppStartup::environment carries the build's web address and an asset lookup that gives the same
 * results.
 */
#include "app/asset_paths.h"

#include "app/app_startup.h"
#include "app/build_config.h"

#include "support/test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(AssetPaths, FindsTheSourceTreeAssetsFromTheBuildFolder) {
    const QString logo = assetPath("brand/tolvaren_logo.png");
    ASSERT_TRUE(QFileInfo(logo).isFile()) << logo.toStdString();
    // Canonical paths are compared, so links or relative segments in either path do not matter.
    EXPECT_EQ(QFileInfo(logo).canonicalFilePath(),
              QFileInfo(testing::sourcePath("assets/brand/tolvaren_logo.png")).canonicalFilePath());
}

TEST(AssetPaths, MissingFileGivesAPathWhereNothingIs) {
    const QString path = assetPath("audio/bgm/bgm_99.m4a");
    EXPECT_FALSE(path.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(AssetPaths, PathsLeavingTheAssetsFolderAreRefused) {
    EXPECT_TRUE(assetPath("../CMakeLists.txt").isEmpty());
    EXPECT_TRUE(assetPath("brand/../../CMakeLists.txt").isEmpty());
    EXPECT_TRUE(assetPath("/etc/hostname").isEmpty());
}

TEST(AssetPaths, StartUpHandsTheServicesTheBuildsWebAddressAndTheAssetLookup) {
    const AppEnvironment environment = AppStartup::environment();
    EXPECT_EQ(environment.webAddress, QString::fromUtf8(kWebAddress));
    ASSERT_TRUE(environment.assetPath);
    EXPECT_EQ(environment.assetPath("brand/tolvaren_logo.png"), assetPath("brand/tolvaren_logo.png"));
    EXPECT_TRUE(environment.assetPath("../CMakeLists.txt").isEmpty());
}

}  // namespace
}  // namespace tolvaren
