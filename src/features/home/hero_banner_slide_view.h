#pragma once

#include "features/home/hero_banner_slide.h"
#include "shared/rendering/paint_cache.h"
#include "shared/widgets/cartoon_surface.h"

#include <QBrush>

namespace tolvaren {

class CartoonPillButton;
class FrameTicker;

// The view of one hero banner slide: a gradient panel with faint decorations,
// the badge, title and subtitle, the two buttons and, on wide screens, the
// framed logo. The carousel leaves the 6 px of space below it.
class HeroBannerSlideView : public CartoonSurface {
    Q_OBJECT

public:
    explicit HeroBannerSlideView(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    void setSlide(const HeroBannerSlide& slide, bool isDark, bool wide);
    const HeroBannerSlide& slide() const { return m_slide; }
    CartoonPillButton* primaryButton() const { return m_primary; }
    CartoonPillButton* secondaryButton() const { return m_secondary; }
    // Whether the framed logo is shown (wide and asked for by the slide).
    bool showsLogo() const { return m_wide && m_slide.showLogo; }

    // The height the slide needs at a width so that its content, both buttons
    // included, lies whole inside it (at least the content's own height).
    int heightForContent(int width) const;

    // Where the content goes, mirrored in a right-to-left interface: the
    // texts and buttons from the right, the logo at the left.
    struct ContentLayout {
        QRectF column;
        QRectF badge;
        QRectF title;
        QRectF subtitle;
        QRectF logoFrame;
        bool buttonsWrap = false;
        QPointF primary;
        QPointF secondary;
    };
    ContentLayout contentLayout() const;

    static constexpr double kContentInset = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The content's column laid out left to right in a box of `width`, from
    // the top of the content; its height in `height`.
    ContentLayout columnLayout(double width, double* height) const;
    void placeButtons();
    void paintFace(QPainter& painter);

    HeroBannerSlide m_slide;
    // The badge text's width, measured once per slide: an emoji costs a
    // glyph load on every measure.
    double m_badgeTextWidth = 0;
    bool m_dark = false;
    bool m_wide = true;
    CartoonPillButton* m_primary;
    CartoonPillButton* m_secondary;
    QBrush m_gradientBrush;
    PaintCache m_cache;
};

}  // namespace tolvaren
