/*
 * Passes a share request to the desktop. A request without file bytes copies its text to the
 * clipboard. A request with file bytes must decode as PNG; the image and the text then go to the
 * clipboard together, and a save dialog is opened in the folder suggestedSavePath picks. Each path
 * calls done once: failed when there is no clipboard, the bytes don't decode or the file write
 * fails, and handedOver otherwise.
 */
#include "features/share/desktop_share_target.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>

namespace tolvaren {

QString DesktopShareTarget::suggestedSavePath(const QString& fileName) {
    // A fresh profile may have no pictures folder yet; the dialog would then
    // open in the working folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures location is also dropped when the path exists but is not a directory, not only
    // when it is empty.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    // Only the offered name's last part is used, so it cannot leave the folder.
    return QDir(folder).filePath(QFileInfo(fileName).fileName());
}

void DesktopShareTarget::share(const ShareRequest& request, std::function<void(ShareOutcome)> done) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        done(ShareOutcome::failed);
        return;
    }
    // Text-only request: nothing is decoded and no dialog is shown.
    if (!request.fileBytes) {
        clipboard->setText(request.text);
        done(ShareOutcome::handedOver);
        return;
    }
    // Decoding happens before the clipboard is touched, so bad bytes leave the clipboard's
    // previous contents in place.
    const QImage image = QImage::fromData(*request.fileBytes, "PNG");
    if (image.isNull()) {
        done(ShareOutcome::failed);
        return;
    }
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setText(request.text);
    // setMimeData hands the QMimeData to the clipboard, which takes ownership of it, so it is
    // allocated with new and never deleted here.
    clipboard->setMimeData(data);

    const QString suggested = suggestedSavePath(request.fileName);
    const QString path = QFileDialog::getSaveFileName(dialogParent_, request.subject, suggested,
                                                      QStringLiteral("PNG image (*.png)"));
    // An empty path means the dialog was cancelled. The clipboard already holds the image, so this
    // still counts as handedOver.
    if (path.isEmpty()) {
        done(ShareOutcome::handedOver);
        return;
    }
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
    // file unchanged. The && chain stops at the first failing step, and a write of fewer bytes
    // than requested counts as a failure.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(*request.fileBytes) == request.fileBytes->size() && file.commit();
    done(written ? ShareOutcome::handedOver : ShareOutcome::failed);
}

}  // namespace tolvaren
