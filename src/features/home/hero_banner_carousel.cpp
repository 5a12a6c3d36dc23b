/*
 * A horizontal pager whose m_position is a fractional slide index. Every movement (autoplay, dot
 * tap, drag or settle) goes through setPosition. It clamps the position and places the page views.
 * When the rounded index changes, it also updates the dots, emits currentIndexChanged and restarts
 * the autoplay wait. Animations are FrameAnimations driven by the shared ticker, and each new one
 * stops the one in m_animation. updateHeight grows the pager to fit the fullest slide and then
 * places pager, dots and pages.
 */
#include "features/home/hero_banner_carousel.h"

#include "features/home/hero_banner_dots.h"
#include "features/home/hero_banner_slide_view.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/frame_animation.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {
// A drag moves the pager only after 6 px of travel. A release faster than 0.3 px/ms counts as a
// fling.
constexpr double kSwipeStartPx = 6;
constexpr double kFlingPxPerMs = 0.3;
}  // namespace

HeroBannerCarousel::HeroBannerCarousel(std::vector<HeroBannerSlide> slides, bool isDark, QWidget* parent,
                                       FrameTicker* ticker)
    : QWidget(parent),
      m_ticker(ticker),
      m_slides(std::move(slides)),
      m_dark(isDark),
      m_pager(new QWidget(this)),
      m_dots(new HeroBannerDots(this, ticker)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_autoPlay.setInterval(kAutoPlayMs);
    m_autoPlay.setTimerType(Qt::CoarseTimer);
    connect(&m_autoPlay, &QTimer::timeout, this, &HeroBannerCarousel::autoAdvance);
    connect(m_dots, &HeroBannerDots::dotTapped, this, &HeroBannerCarousel::selectDot);
    rebuildViews();
    startAutoPlay();
}

HeroBannerSlideView* HeroBannerCarousel::slideView(int index) const {
    if (index < 0 || index >= static_cast<int>(m_views.size())) {
        return nullptr;
    }
    return m_views[static_cast<std::size_t>(index)];
}

bool HeroBannerCarousel::isMoving() const {
    return (m_animation && m_animation->isRunning()) || m_dragging;
}

void HeroBannerCarousel::setSlides(std::vector<HeroBannerSlide> slides, bool isDark) {
    // With the same count, the existing views just take the new content. A different count
    // rebuilds the views, clamps the index (4 with three new slides becomes 2) and snaps the pager
    // there.
    const bool countChanged = slides.size() != m_slides.size();
    m_slides = std::move(slides);
    m_dark = isDark;
    if (countChanged) {
        stopAnimation();
        rebuildViews();
        m_currentIndex = std::clamp(m_currentIndex, 0, std::max(0, slideCount() - 1));
        m_position = m_currentIndex;
        m_dots->setCurrent(m_currentIndex);
        placePages();
    } else {
        applySlides();
    }
}

void HeroBannerCarousel::setWide(bool wide) {
    if (m_wide == wide) {
        return;
    }
    m_wide = wide;
    applySlides();
}

void HeroBannerCarousel::updateHeight() {
    // Every slide's content stays whole: the pager grows as much as the
    // fullest slide needs at this width, and no more.
    int pager = m_wide ? kWidePagerHeight : kNarrowPagerHeight;
    for (const HeroBannerSlideView* view : m_views) {
        // Example: a narrow screen starts at 206. A slide whose content needs 210 px raises the
        // pager to 216.
        pager = std::max(pager, view->heightForContent(width()) + kSlideSpaceBelow);
    }
    m_pagerHeight = pager;
    setFixedHeight(pagerHeight() + kDotsGap + m_dots->sizeHint().height());
    placeChildren();
}

void HeroBannerCarousel::rebuildViews() {
    for (HeroBannerSlideView* view : m_views) {
        delete view;
    }
    m_views.clear();
    for (std::size_t i = 0; i < m_slides.size(); ++i) {
        // The views are children of m_pager, so placePages positions them in pager coordinates.
        auto* view = new HeroBannerSlideView(m_pager, m_ticker);
        m_views.push_back(view);
        view->show();
    }
    m_dots->setCount(slideCount());
    applySlides();
}

void HeroBannerCarousel::applySlides() {
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        m_views[i]->setSlide(m_slides[i], m_dark, m_wide);
    }
    m_dots->setDark(m_dark);
    updateHeight();
}

void HeroBannerCarousel::resizeEvent(QResizeEvent*) {
    updateHeight();
}

void HeroBannerCarousel::placeChildren() {
    m_pager->setGeometry(0, 0, width(), pagerHeight());
    const int dotsHeight = m_dots->sizeHint().height();
    m_dots->setGeometry(0, pagerHeight() + kDotsGap, width(), dotsHeight);
    placePages();
}

void HeroBannerCarousel::placePages() {
    const int w = m_pager->width();
    const int h = pagerHeight() - kSlideSpaceBelow;
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        // Example: position 1.25 and width 300. Page 1 sits at x = −75, page 2 at 225, and page 0
        // at −375, which is hidden because |0 − 1.25| ≥ 1.
        const double x = (static_cast<double>(i) - m_position) * w;
        m_views[i]->setGeometry(static_cast<int>(std::round(x)), 0, w, h);
        // Only the pages in view take part in painting.
        m_views[i]->setVisible(std::abs(static_cast<double>(i) - m_position) < 1.0);
    }
}

void HeroBannerCarousel::startAutoPlay() {
    m_autoPlay.stop();
    if (slideCount() > 1) {
        m_autoPlay.start();
    }
}

void HeroBannerCarousel::autoAdvance() {
    if (!isVisible()) {
        return;
    }
    if (m_views.empty() || m_pager->width() <= 0) {
        return;
    }
    // The modulo wraps from the last slide to the first. m_views is not empty here, so slideCount
    // is not zero.
    animateToPage((m_currentIndex + 1) % slideCount(), kAdvanceMs);
}

void HeroBannerCarousel::selectDot(int index) {
    if (index < 0 || index >= slideCount()) {
        return;
    }
    animateToPage(index, kDotJumpMs);
}

void HeroBannerCarousel::stopAnimation() {
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
}

void HeroBannerCarousel::animateToPage(int index, int durationMs) {
    stopAnimation();
    const double from = m_position;
    const double to = index;
    // Already at the target: no animation starts, and no finished handling runs.
    if (std::abs(to - from) < 1e-9) {
        return;
    }
    auto* animation = new FrameAnimation(durationMs, m_ticker, this);
    m_animation = animation;
    connect(animation, &FrameAnimation::ticked, this, [this, from, to](double progress) {
        setPosition(from + (to - from) * Easing::at(Easing::easeOutCubic(), progress));
    });
    // m_animation is cleared only if it still refers to this animation, so a newer animation that
    // replaced it keeps its pointer.
    connect(animation, &FrameAnimation::finished, this, [this, animation, to] {
        setPosition(to);
        if (m_animation == animation) {
            m_animation = nullptr;
        }
        animation->deleteLater();
    });
    animation->start();
}

void HeroBannerCarousel::setPosition(double position) {
    const double last = std::max(0, slideCount() - 1);
    m_position = std::clamp(position, 0.0, last);
    placePages();
    // Rounding means the index switches halfway between pages: 1.5 becomes 2.
    const int index = static_cast<int>(std::lround(m_position));
    if (index != m_currentIndex && index >= 0 && index < slideCount()) {
        m_currentIndex = index;
        m_dots->setCurrent(index);
        emit currentIndexChanged(index);
        // Restarting here makes the autoplay wait count from the last change of slide.
        startAutoPlay();
    }
}

void HeroBannerCarousel::mousePressEvent(QMouseEvent* event) {
    // Presses outside the pager, with another button, or with no slides are ignored, so the parent
    // can take them.
    if (event->button() != Qt::LeftButton || !m_pager->geometry().contains(event->position().toPoint()) ||
        slideCount() == 0) {
        event->ignore();
        return;
    }
    stopAnimation();
    m_dragging = true;
    m_dragMoved = false;
    m_dragStartX = event->position().x();
    m_dragStartPosition = m_position;
    m_lastX = m_dragStartX;
    m_lastMoveMs = static_cast<qint64>(event->timestamp());
    m_velocity = 0.0;
    event->accept();
}

void HeroBannerCarousel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        event->ignore();
        return;
    }
    const double x = event->position().x();
    // Until the pointer has moved 6 px from the press, the position stays put.
    if (!m_dragMoved && std::abs(x - m_dragStartX) < kSwipeStartPx) {
        return;
    }
    m_dragMoved = true;
    const auto now = static_cast<qint64>(event->timestamp());
    if (now > m_lastMoveMs) {
        // Velocity comes from the last two move events. A repeated timestamp keeps the previous
        // value.
        m_velocity = (x - m_lastX) / static_cast<double>(now - m_lastMoveMs);
    }
    m_lastX = x;
    m_lastMoveMs = now;
    const double w = std::max(1, m_pager->width());
    // Dragging right lowers the position, and one pager width equals one slide.
    setPosition(m_dragStartPosition - (x - m_dragStartX) / w);
    event->accept();
}

void HeroBannerCarousel::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging) {
        event->ignore();
        return;
    }
    m_dragging = false;
    event->accept();
    int target = static_cast<int>(std::lround(m_position));
    // A fling goes one page from where the drag started, however far it went. From 2: fast left
    // gives 3, fast right gives 1. From 1.4 fast left gives 2.
    if (m_dragMoved && std::abs(m_velocity) > kFlingPxPerMs) {
        target = m_velocity < 0 ? static_cast<int>(std::floor(m_dragStartPosition)) + 1
                                : static_cast<int>(std::ceil(m_dragStartPosition)) - 1;
    }
    // At either end, the target is clamped to a valid page.
    target = std::clamp(target, 0, std::max(0, slideCount() - 1));
    animateToPage(target, kSettleMs);
}

}  // namespace tolvaren
