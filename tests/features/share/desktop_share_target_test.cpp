/*
 * Checks the desktop share target in three cases. A text-only request goes to the clipboard and
 * reports handedOver. File bytes that do not decode as an image report failed. The suggested save
 * path falls back from the Pictures folder to the home folder. TemporaryHome swaps HOME for a
 * fresh temporary folder and clears XDG_CONFIG_HOME for one test, so the path test sees neither
 * the real home nor a user-dirs file.
 */
#include "features/share/desktop_share_target.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(DesktopShareTargetTest, TextAloneGoesToTheClipboard) {
    DesktopShareTarget target;
    ShareRequest request;
    request.text = QStringLiteral("Sudoku \u2014 Fill the grid.\nhttps://example.org/en/game/sudoku/");
    request.subject = QStringLiteral("Sudoku");
    std::optional<ShareOutcome> outcome;
    // The outcome is read as soon as share returns, so this test expects a text share to call back
    // before share returns.
    target.share(request, [&](ShareOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, ShareOutcome::handedOver);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), request.text);
}

TEST(DesktopShareTargetTest, UnreadableImageFails) {
    DesktopShareTarget target;
    ShareRequest request;
    request.fileBytes = QByteArray("not a png");
    request.fileName = QStringLiteral("tolvaren_sudoku_weiboSquare.png");
    std::optional<ShareOutcome> outcome;
    // Only the outcome is checked here; the PNG bytes are not valid image data, so nothing can be
    // decoded from them.
    target.share(request, [&](ShareOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, ShareOutcome::failed);
}

// Points HOME at a temporary folder (without a user-dirs file) for one test.
class TemporaryHome {
public:
    // m_dir is declared first, so the temporary folder exists before the constructor body points
    // HOME at it.
    TemporaryHome()
        : m_home(qgetenv("HOME")),
          m_config(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    // If XDG_CONFIG_HOME was unset before, it stays unset. The temporary folder itself is removed
    // only after this body has restored HOME, when m_dir is destroyed.
    ~TemporaryHome() {
        qputenv("HOME", m_home);
        if (m_hadConfig) qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadConfig;
};

TEST(DesktopShareTargetTest, SaveDialogStartsInThePicturesFolderOrElseAtHome) {
    TemporaryHome home;
    const QString name = QStringLiteral("tolvaren_sudoku_square.png");
    // No pictures folder yet: the home folder, never the working folder.
    EXPECT_EQ(DesktopShareTarget::suggestedSavePath(name), QDir(home.path()).filePath(name));
    // Creating Pictures under the temporary home is what moves the suggestion from the home folder
    // into Pictures.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
    const QString pictures = QDir(home.path()).filePath(QStringLiteral("Pictures"));
    EXPECT_EQ(DesktopShareTarget::suggestedSavePath(name), QDir(pictures).filePath(name));
    // Only the name's last part is kept.
    EXPECT_EQ(DesktopShareTarget::suggestedSavePath(QStringLiteral("../../") + name), QDir(pictures).filePath(name));
}

}  // namespace
}  // namespace tolvaren
