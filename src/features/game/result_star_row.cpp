/*
 * Three FrameAnimations, one per star, each write their progress into m_progress and repaint the
 * row. paintEvent turns each progress into a spin about the vertical axis and a growth, drawn
 * about the star's own centre. All three start together on the first show, so the later stars,
 * having longer durations, land later. finishAnimations sets m_started so a later show does not
 * start them over.
 */
#include "features/game/result_star_row.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/frame_animation.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/matrix4.h"

#include <QPainter>

#include <algorithm>

namespace tolvaren {

namespace {
constexpr double kGap = 4;
constexpr double kPerspective = 0.002;
}  // namespace

ResultStarRow::ResultStarRow(int stars, QWidget* parent) : QWidget(parent), m_stars(stars) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (int i = 0; i < 3; ++i) {
        // Durations grow by 140 ms per star from a base of 360, which staggers the stars'
        // landings.
        auto* animation = new FrameAnimation(360 + 140 * (i + 1), nullptr, this);
        connect(animation, &FrameAnimation::ticked, this, [this, i](double progress) {
            // i is captured by value, so each animation writes only its own star's slot.
            m_progress[static_cast<std::size_t>(i)] = progress;
            update();
        });
        m_animations[static_cast<std::size_t>(i)] = animation;
    }
}

void ResultStarRow::finishAnimations() {
    m_started = true;
    for (FrameAnimation* animation : m_animations) {
        animation->complete();
    }
}

QSize ResultStarRow::sizeHint() const {
    // Example: 3 × 38 + 2 × 4 = 122 wide and 38 high.
    return QSize(static_cast<int>(3 * kStarSize + 2 * kGap), static_cast<int>(kStarSize));
}

void ResultStarRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        for (FrameAnimation* animation : m_animations) {
            animation->start();
        }
    }
}

void ResultStarRow::paintEvent(QPaintEvent*) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the three stars in the row: a row 200 wide gives left = (200 − 122) / 2 = 39.
    const double left = (width() - (3 * kStarSize + 2 * kGap)) / 2;
    for (int i = 0; i < 3; ++i) {
        const double v = Easing::at(Easing::easeOutBack(), m_progress[static_cast<std::size_t>(i)]);
        // At v = 0 a star is drawn at 0.3 of its size and turned 2.4 about the vertical axis; at v
        // = 1 it is full size and flat. The clamp holds an overshoot within 0.2 to 1.25.
        const double scale = std::clamp(0.3 + 0.7 * v, 0.2, 1.25);
        Matrix4 matrix;
        matrix.set(3, 2, kPerspective);
        matrix.rotateY((1 - v) * 2.4);
        matrix.scale(scale, scale);
        const QRectF star(left + i * (kStarSize + kGap), (height() - kStarSize) / 2, kStarSize, kStarSize);
        painter.save();
        // The matrix is combined with the painter's transform and built about the star's centre,
        // so each star turns in place.
        painter.setTransform(matrix.toTransform(star.center()), true);
        // Stars with an index below m_stars are filled: a count of 3 or more fills all of them, 0
        // or less fills none.
        if (i < m_stars) {
            IconFont::paint(painter, star, QStringLiteral("star_rounded"), QColor::fromRgba(0xFFFF6B00));
        } else {
            QColor outline = dark ? QColor::fromRgba(0xFF64748B) : QColor::fromRgba(0xFF475569);
            if (!dark) {
                // In a light palette the outline of an unearned star is drawn at 40 % opacity.
                outline.setAlphaF(0.4);
            }
            IconFont::paint(painter, star, QStringLiteral("star_border_rounded"), outline);
        }
        painter.restore();
    }
}

}  // namespace tolvaren
