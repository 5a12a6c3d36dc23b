/*
 * Declares the poster view, which keeps its own copies of the payload, format and locale and owns
 * the painter made from them.
 */
#pragma once

#include "features/share/share_poster_painter.h"

#include <QWidget>

#include <memory>

namespace tolvaren {

// A share poster as a view; keeps the format's aspect ratio for its height.
class SharePosterWidget : public QWidget {
    Q_OBJECT

public:
    SharePosterWidget(const SharePayload& payload, SharePlatformPreset preset, const ShareLocale& locale,
                      QWidget* parent = nullptr);

    void setPreset(SharePlatformPreset preset);
    SharePlatformPreset preset() const { return preset_; }
    const SharePayload& payload() const { return payload_; }
    // The reference points into a painter that setPreset replaces, so it is only valid until the
    // format changes.
    const SharePosterPainter& posterPainter() const { return *painter_; }

    // Always true, so layouts ask heightForWidth.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharePayload payload_;
    SharePlatformPreset preset_;
    ShareLocale locale_;
    std::unique_ptr<SharePosterPainter> painter_;
};

}  // namespace tolvaren
