/*
 * Draws a share poster in a widget by handing each paint to a SharePosterPainter built from the
 * payload, format and locale; a new format replaces that painter and makes the layout recompute
 * the height from the width.
 */
#include "features/share/share_poster_widget.h"

#include <QPainter>

#include <cmath>

namespace tolvaren {

SharePosterWidget::SharePosterWidget(const SharePayload& payload, SharePlatformPreset preset,
                                     const ShareLocale& locale, QWidget* parent)
    : QWidget(parent),
      payload_(payload),
      preset_(preset),
      locale_(locale),
      painter_(std::make_unique<SharePosterPainter>(payload, preset, locale)) {
    setAttribute(Qt::WA_TranslucentBackground);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SharePosterWidget::setPreset(SharePlatformPreset preset) {
    // An unchanged format returns early, so no painter is rebuilt and no relayout is asked for.
    if (preset == preset_) {
        return;
    }
    preset_ = preset;
    painter_ = std::make_unique<SharePosterPainter>(payload_, preset_, locale_);
    updateGeometry();
    update();
}

int SharePosterWidget::heightForWidth(int width) const {
    // Height is the width over the aspect ratio, rounded: a ratio of 0.8 at width 400 gives 500.
    return static_cast<int>(std::lround(width / SharePlatformPresets::aspectRatio(preset_)));
}

QSize SharePosterWidget::sizeHint() const {
    constexpr int kHintHeight = 320;
    return {static_cast<int>(std::lround(kHintHeight * SharePlatformPresets::aspectRatio(preset_))), kHintHeight};
}

void SharePosterWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_->paint(painter, size());
}

}  // namespace tolvaren
