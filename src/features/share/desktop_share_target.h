#pragma once

#include "features/share/share_target.h"

#include <QPointer>
#include <QWidget>

namespace tolvaren {

// The desktop's share: the image (or the text alone) and the share text go to
// the clipboard for pasting into another application, then a save dialog
// offers the image under its file name. Cancelling the dialog is a dismissal.
class DesktopShareTarget : public ShareTarget {
public:
    explicit DesktopShareTarget(QWidget* dialogParent = nullptr) : dialogParent_(dialogParent) {}

    void share(const ShareRequest& request, std::function<void(ShareOutcome)> done) override;

    // Where the save dialog starts: the offered file name's last part in the
    // user's pictures folder, or in the home folder while there is none.
    static QString suggestedSavePath(const QString& fileName);

private:
    QPointer<QWidget> dialogParent_;
};

}  // namespace tolvaren
