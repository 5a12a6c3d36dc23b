#pragma once

#include "core/share/share_copy.h"
#include "core/share/share_locale.h"
#include "core/share/share_payload.h"
#include "core/share/share_platform_preset.h"
#include "features/share/share_target.h"
#include "shared/widgets/icon_label_button.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QScrollArea;
class QHBoxLayout;

namespace tolvaren {

class SharePosterWidget;

// A button of the sheet's bottom row. Its label never gets cut: a label too
// long for one line wraps inside the button, which grows in height; a word
// too long for a line first gets a smaller type.
class ShareSheetButton : public IconLabelButton {
    Q_OBJECT

public:
    static constexpr int kMinHeight = 40;

    ShareSheetButton(const QIcon& icon, const QString& text, QWidget* parent);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

struct ShareSheetOptions {
    ShareLocale locale;                   // the language in effect
    bool darkTheme = false;
    std::shared_ptr<ShareTarget> target;  // null: the desktop share
};

// The share sheet: a modal overlay over its host window with a live poster
// preview, one chip per poster format, a share button that hands the poster
// image to the share target and a button that copies the link.
class SharePosterSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCapturePixelRatio = 2.5;
    static constexpr int kMaxCardWidth = 520;
    static constexpr int kCloseSize = 32;

    SharePosterSheet(const SharePayload& payload, ShareSheetOptions options, QWidget* host);
    ~SharePosterSheet() override;

    SharePlatformPreset selectedPreset() const { return selectedPreset_; }
    void selectPreset(SharePlatformPreset preset);
    bool isBusy() const { return busy_; }
    // "tolvaren_" + game id (or the content type) + "_" + format + ".png".
    QString shareFileName() const;
    QString shareText() const;

    SharePosterWidget* poster() const { return poster_; }
    ShareSheetButton* shareButton() const { return shareButton_; }
    ShareSheetButton* copyButton() const { return copyButton_; }
    QPushButton* closeButton() const;
    QList<QPushButton*> presetChips() const;
    // The short message line; empty when none is shown.
    QString messageText() const;

    // Puts the link on the clipboard; none (the default): the application's clipboard.
    void setCopyText(std::function<void(const QString&)> copyText) { copyText_ = std::move(copyText); }

    void shareImage();
    void copyLink();
    void closeSheet();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildUi();
    void placeOverHost();
    void updatePreviewSize();
    void setBusy(bool busy);
    void showMessage(const QString& text);
    QRect anchorRect() const;

    SharePayload payload_;
    ShareSheetOptions options_;
    ShareCopy copy_;
    SharePlatformPreset selectedPreset_;
    std::function<void(const QString&)> copyText_;
    bool busy_ = false;
    bool closing_ = false;

    QWidget* card_ = nullptr;
    QHBoxLayout* previewRow_ = nullptr;
    SharePosterWidget* poster_ = nullptr;
    QButtonGroup* chips_ = nullptr;
    QScrollArea* chipScroller_ = nullptr;
    ShareSheetButton* shareButton_ = nullptr;
    ShareSheetButton* copyButton_ = nullptr;
    QLabel* message_ = nullptr;
};

// Opens the share sheet over the host's window. The sheet deletes itself when
// closed and emits closed() first.
SharePosterSheet* showSharePosterSheet(QWidget* host, const SharePayload& payload, ShareSheetOptions options);

}  // namespace tolvaren
