#include "features/share/desktop_share_target.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(DesktopShareTargetTest, TextAloneGoesToTheClipboard) {
    DesktopShareTarget target;
    ShareRequest request;
    request.text = QStringLiteral("Sudoku \u2014 Fill the grid.\nhttps://example.org/en/game/sudoku/");
    request.subject = QStringLiteral("Sudoku");
    std::optional<ShareOutcome> outcome;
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
    target.share(request, [&](ShareOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, ShareOutcome::failed);
}

}  // namespace
}  // namespace tolvaren
