#pragma once

#include "features/home/hero_banner_slide.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace tolvaren {

class FrameAnimation;
class FrameTicker;
class HeroBannerDots;
class HeroBannerSlideView;

// The home screen's hero banner: a horizontal pager of slides that moves one
// slide on every 5.2 s after the last change of slide, can be swiped, and has
// a row of dots below it to jump to a slide.
class HeroBannerCarousel : public QWidget {
    Q_OBJECT

public:
    HeroBannerCarousel(std::vector<HeroBannerSlide> slides, bool isDark, QWidget* parent = nullptr,
                       FrameTicker* ticker = nullptr);

    // New slides are shown at the current index; the wait is not restarted.
    void setSlides(std::vector<HeroBannerSlide> slides, bool isDark);
    // Wide screens (560 px and more) have a taller pager and show the logo.
    void setWide(bool wide);
    bool isWide() const { return m_wide; }

    int currentIndex() const { return m_currentIndex; }
    int slideCount() const { return static_cast<int>(m_slides.size()); }
    // The pager's position in slides (fractional while it moves).
    double pagePosition() const { return m_position; }
    bool isMoving() const;
    const QTimer& autoPlayTimer() const { return m_autoPlay; }
    HeroBannerSlideView* slideView(int index) const;
    HeroBannerDots* dots() const { return m_dots; }

    // The timer's tick: moves to the next slide (the first after the last)
    // unless the banner is hidden or has no pager width yet.
    void autoAdvance();
    // A tap on dot `index`.
    void selectDot(int index);

    // 212 px on wide screens, else 206 px, or taller when a slide's content
    // (its buttons on two lines, say) needs more at the current width.
    int pagerHeight() const { return m_pagerHeight; }

    static constexpr int kAutoPlayMs = 5200;
    static constexpr int kAdvanceMs = 420;
    static constexpr int kDotJumpMs = 360;
    static constexpr int kSettleMs = 300;
    static constexpr int kWidePagerHeight = 212;
    static constexpr int kNarrowPagerHeight = 206;
    static constexpr int kSlideSpaceBelow = 6;
    static constexpr int kDotsGap = 8;

signals:
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startAutoPlay();
    void rebuildViews();
    void applySlides();
    void animateToPage(int index, int durationMs);
    void stopAnimation();
    void setPosition(double position);
    void placePages();
    void placeChildren();
    void updateHeight();

    FrameTicker* m_ticker;
    std::vector<HeroBannerSlide> m_slides;
    bool m_dark;
    bool m_wide = true;
    int m_pagerHeight = kWidePagerHeight;
    QWidget* m_pager;
    HeroBannerDots* m_dots;
    std::vector<HeroBannerSlideView*> m_views;
    QTimer m_autoPlay;
    QPointer<FrameAnimation> m_animation;
    int m_currentIndex = 0;
    double m_position = 0.0;
    // Swipe state.
    bool m_dragging = false;
    bool m_dragMoved = false;
    double m_dragStartX = 0.0;
    double m_dragStartPosition = 0.0;
    double m_lastX = 0.0;
    qint64 m_lastMoveMs = 0;
    double m_velocity = 0.0;  // px per ms, positive to the right
};

}  // namespace tolvaren
