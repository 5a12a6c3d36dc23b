/*
 * Draws one hero banner slide and places its two pill buttons over it. setSlide copies the slide
 * record, builds the gradient brush, relabels the buttons and places them. columnLayout stacks
 * badge, title, subtitle and buttons from the top in left-to-right terms; contentLayout centres
 * that stack in the panel and mirrors it for right to left, and heightForContent turns the same
 * stack into a widget height. The painted face lives in m_cache, so each input that changes the
 * picture (slide, size, palette, layout direction) invalidates it. The buttons are child widgets
 * that placeButtons moves; they are not part of the cached face.
 */
#include "features/home/hero_banner_slide_view.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/brand_logo.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/elided_text.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/mirrored_rect.h"
#include "shared/rendering/text_measure.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QFontMetricsF>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolvaren {

namespace {

// Panel corner radius; kClipRadius is smaller, so the decorations' clip follows the inside of the
// border.
constexpr double kRadius = 24;
constexpr double kClipRadius = 21;
constexpr double kBorder = 2.4;
constexpr double kShadow = 5;
constexpr double kLogoSize = 76;
constexpr double kLogoFrameBorder = 2.5;
constexpr double kLogoFramePadding = 6;
constexpr double kLogoFrameShadow = 4;
const QColor kNavy = ColorShading::argb(0xFF0F172A);

QFont badgeFont() { return AppFonts::font(11.5, 900); }
QFont titleFont() { return AppFonts::font(22, 900); }
QFont subtitleFont() { return AppFonts::font(13.5, 600); }

// Runs a slide's button action only if one is set. An empty std::function is skipped, and any
// exception the action throws is caught and dropped here instead of leaving the tapped signal.
void runAction(const std::function<void()>& action) {
    if (!action) {
        return;
    }
    try {
        action();
    } catch (...) {
    }
}

}  // namespace

// Both buttons are children of the view, so they are drawn on top of the cached face. The primary
// button's colours are fixed here; the secondary button's depend on the theme and are set in
// setSlide.
HeroBannerSlideView::HeroBannerSlideView(QWidget* parent, FrameTicker* ticker)
    : CartoonSurface(parent),
      m_primary(new CartoonPillButton(QString(), this, ticker)),
      m_secondary(new CartoonPillButton(QString(), this, ticker)) {
    setRadius(kRadius);
    setBorderWidth(kBorder);
    setShadowDepth(kShadow);
    m_primary->setBackground(ColorShading::argb(0xFFFACC15));
    m_primary->setForeground(kNavy);
    // The lambdas read m_slide when tapped, so after a later setSlide the buttons run the new
    // slide's actions without being reconnected.
    connect(m_primary, &CartoonPillButton::tapped, this, [this] { runAction(m_slide.onPrimary); });
    connect(m_secondary, &CartoonPillButton::tapped, this, [this] { runAction(m_slide.onSecondary); });
}

void HeroBannerSlideView::setSlide(const HeroBannerSlide& slide, bool isDark, bool wide) {
    m_slide = slide;
    // Measured once per slide and reused by every columnLayout call for the badge pill's width.
    m_badgeTextWidth = TextMeasure::advance(badgeFont(), slide.badge);
    m_dark = isDark;
    m_wide = wide;
    // ObjectBoundingMode makes (0,0)-(1,1) the diagonal of whatever shape is filled, so one brush
    // fits the panel at any size.
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    const int stops = static_cast<int>(slide.gradient.size());
    for (int i = 0; i < stops; ++i) {
        // Stops are spread evenly: three colours land at 0, 0.5 and 1, and a single colour at 0.
        // An empty list adds no stop.
        gradient.setColorAt(stops == 1 ? 0.0 : static_cast<double>(i) / (stops - 1), slide.gradient.at(i));
    }
    setGradient(gradient);
    m_gradientBrush = QBrush(gradient);
    m_cache.invalidate();
    m_primary->setLabel(slide.primaryLabel);
    m_primary->setIconName(slide.primaryIcon);
    m_secondary->setLabel(slide.secondaryLabel);
    m_secondary->setBackground(isDark ? ColorShading::argb(0xFF1E293B) : QColor(Qt::white));
    m_secondary->setForeground(isDark ? ColorShading::argb(0xFFF8FAFC) : kNavy);
    // Must follow the label changes, because the positions come from the buttons' size hints,
    // which depend on their labels.
    placeButtons();
    update();
}

// y starts at 0 at the top of the content and x is inset by kContentInset from the left edge;
// contentLayout shifts the result later. Example: width 400 gives a column from 20 to 380. With a
// logo the frame is 76 + 2 × (6 + 2.5) = 93 px, so it spans 287 to 380 and the column ends 16 px
// before it, at 271.
HeroBannerSlideView::ContentLayout HeroBannerSlideView::columnLayout(double width, double* height) const {
    ContentLayout layout;
    QRectF content(kContentInset, 0, std::max(0.0, width - 2 * kContentInset), 0);
    if (showsLogo()) {
        const double frame = kLogoSize + 2 * (kLogoFramePadding + kLogoFrameBorder);
        layout.logoFrame = QRectF(content.right() - frame, 0, frame, frame);
        content.setRight(layout.logoFrame.left() - 16);
    }
    const QSizeF primary = m_primary->sizeHint();
    const QSizeF secondary = m_secondary->sizeHint();
    // The buttons wrap to two rows when both of them plus the 10 px gap overflow the column. For
    // example, 180 + 10 + 60 = 250 fits a 251 px column but not a 240 px one.
    layout.buttonsWrap = primary.width() + 10 + secondary.width() > content.width();
    const double buttonsHeight = layout.buttonsWrap ? primary.height() + 8 + secondary.height()
                                                    : std::max(primary.height(), secondary.height());

    const QFontMetricsF badgeMetrics(badgeFont());
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF subtitleMetrics(subtitleFont());
    const double badgeHeight = badgeMetrics.height() + 6;
    // The title row is at least 22 × 1.15 = 25.3 px, even if the font reports a smaller height.
    const double titleHeight = std::max(titleMetrics.height(), 22 * 1.15);
    const double subtitleHeight = subtitleMetrics.height();
    layout.column = content;

    double y = 0;
    // The pill is the text plus 11 px on each side, capped at the column width; paintFace takes
    // the same 22 px off when it elides the text.
    const double badgeWidth = std::min(m_badgeTextWidth + 22, content.width());
    layout.badge = QRectF(content.left(), y, badgeWidth, badgeHeight);
    y += badgeHeight + 10;
    layout.title = QRectF(content.left(), y, content.width(), titleHeight);
    y += titleHeight + 6;
    layout.subtitle = QRectF(content.left(), y, content.width(), subtitleHeight);
    y += subtitleHeight + 14;
    layout.primary = QPointF(content.left(), y);
    // When wrapped, the secondary button sits 8 px below the primary one; otherwise it sits 10 px
    // to the primary button's right.
    layout.secondary = layout.buttonsWrap ? QPointF(content.left(), y + primary.height() + 8)
                                          : QPointF(content.left() + primary.width() + 10, y);
    *height = y + buttonsHeight;
    return layout;
}

// The stack is centred in the box inset by kContentInset. Example: 200 px of inner height and a
// 150 px stack give a top of inset + 25. A stack taller than the inner height keeps its top at the
// inset and runs past the bottom.
HeroBannerSlideView::ContentLayout HeroBannerSlideView::contentLayout() const {
    const QRectF box = boxRect();
    const QRectF content = box.adjusted(kContentInset, kContentInset, -kContentInset, -kContentInset);
    double total = 0;
    ContentLayout layout = columnLayout(box.width(), &total);
    // The column centred vertically; the logo frame too, with its shadow.
    const double top = content.top() + std::max(0.0, (content.height() - total) / 2.0);
    // The column spans the full inner height, not just the stack.
    layout.column.setTop(content.top());
    layout.column.setBottom(content.bottom());
    for (QRectF* rect : {&layout.badge, &layout.title, &layout.subtitle}) {
        rect->translate(0, top);
    }
    layout.primary.ry() += top;
    layout.secondary.ry() += top;
    // Centred on the content's middle, with the 4 px shadow counted in the frame's height.
    if (showsLogo()) {
        layout.logoFrame.moveTop(content.center().y() - (layout.logoFrame.height() + kLogoFrameShadow) / 2.0);
    }

    // A null rectangle, such as logoFrame when no logo is shown, is skipped so that it stays null.
    if (layoutDirection() == Qt::RightToLeft) {
        for (QRectF* rect : {&layout.column, &layout.badge, &layout.title, &layout.subtitle, &layout.logoFrame}) {
            if (!rect->isNull()) {
                *rect = mirroredIn(*rect, box);
            }
        }
        // Buttons are held as their top-left points, so the mirrored x also subtracts the width.
        // In a box from 0 to 400, a 100 px button at x 20 moves to 280, and its right edge lands
        // at 380.
        const auto mirrorButton = [&](QPointF& at, const QSizeF& size) {
            at.setX(box.left() + box.right() - at.x() - size.width());
        };
        mirrorButton(layout.primary, m_primary->sizeHint());
        mirrorButton(layout.secondary, m_secondary->sizeHint());
    }
    return layout;
}

// Uses the same stack as contentLayout; with a logo, the height also covers the framed logo and
// its shadow. Both insets and the panel shadow are added, each rounded up. For example, a 150.4 px
// stack gives ceil(190.4) = 191, plus 5 = 196.
int HeroBannerSlideView::heightForContent(int width) const {
    double total = 0;
    const ContentLayout layout = columnLayout(width, &total);
    if (showsLogo()) {
        total = std::max(total, layout.logoFrame.height() + kLogoFrameShadow);
    }
    return static_cast<int>(std::ceil(total + 2 * kContentInset)) + static_cast<int>(std::ceil(kShadow));
}

// Each button is sized to its hint and moved to its layout point, rounded to whole pixels.
void HeroBannerSlideView::placeButtons() {
    const ContentLayout layout = contentLayout();
    m_primary->resize(m_primary->sizeHint());
    m_secondary->resize(m_secondary->sizeHint());
    m_primary->move(layout.primary.toPoint());
    m_secondary->move(layout.secondary.toPoint());
}

// A size change alters both the cached face and the button positions.
void HeroBannerSlideView::resizeEvent(QResizeEvent* event) {
    CartoonSurface::resizeEvent(event);
    m_cache.invalidate();
    placeButtons();
}

void HeroBannerSlideView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The slide only changes with its record, size or theme; see setSlide, resizeEvent, changeEvent.
    m_cache.paint(painter, size(), QString(), [this](QPainter& target) { paintFace(target); });
}

// The panel's border and shadow colours follow the palette, so a palette change drops the cache. A
// direction change also moves the buttons to their mirrored places.
void HeroBannerSlideView::changeEvent(QEvent* event) {
    CartoonSurface::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        m_cache.invalidate();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        m_cache.invalidate();
        placeButtons();
        update();
    }
}

// The panel colours are chosen from the widget's palette here, whereas the logo frame below uses
// the m_dark flag passed to setSlide.
void HeroBannerSlideView::paintFace(QPainter& painter) {
    const QRectF box = boxRect();
    const double w = box.width();
    const double h = box.height();

    CartoonBox::Style panel;
    panel.radius = kRadius;
    panel.fill = m_gradientBrush;
    panel.border = ColorShading::argb(ThemeSpec::isDarkPalette(palette()) ? 0xFF475569 : 0xFF0F172A);
    panel.borderWidth = kBorder;
    panel.shadow = ColorShading::argb(ThemeSpec::isDarkPalette(palette()) ? 0xFF020617 : 0xFF0F172A);
    panel.shadowDepth = kShadow;
    CartoonBox::paint(painter, box, panel);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Decorations, cut off at the panel's inner edge. They sit at the end of
    // the slide, away from the start of the texts: mirrored in right to left.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Mirrors a rectangle across the panel only in a right-to-left interface.
    const auto visual = [&](const QRectF& rect) { return rightToLeft ? mirroredIn(rect, box) : rect; };
    painter.save();
    // The clip is inset by the border width, so the faint shapes never paint over the border.
    painter.setClipPath(CartoonBox::roundedRect(box.adjusted(kBorder, kBorder, -kBorder, -kBorder), kClipRadius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::withAlpha(Qt::white, 0.12));
    // A 118 px circle that hangs 24 px past the right edge and 26 px above the top.
    painter.drawEllipse(visual(QRectF(w + 24 - 118, -26, 118, 118)));
    painter.setBrush(ColorShading::withAlpha(Qt::white, 0.10));
    // An 86 px circle that hangs 36 px below the bottom edge and sits 42 px in from the right.
    painter.drawEllipse(visual(QRectF(w - 42 - 86, h + 36 - 86, 86, 86)));
    // On wide screens the icon is 76 px and 114 px from the right edge; otherwise it is 66 px and
    // 14 px from the edge.
    const double decor = m_wide ? 76 : 66;
    const double decorRight = m_wide ? 114 : 14;
    const QRectF decorRect = visual(QRectF(w - decorRight - decor, 18, decor, decor));
    // The painter is moved to the icon's centre first, so that the rotation turns the icon about
    // its own middle; the icon is then drawn in a square centred on the origin.
    painter.translate(decorRect.center());
    // rotate takes degrees, so the 0.18 radians become about 10.3°; the sign flips in right to
    // left to mirror the tilt.
    painter.rotate((rightToLeft ? 0.18 : -0.18) * 180.0 / M_PI);
    IconFont::paint(painter, QRectF(-decor / 2.0, -decor / 2.0, decor, decor), m_slide.decorIcon,
                    ColorShading::withAlpha(Qt::white, 0.18));
    // Drops the clip, the rotation and the brush before the texts are drawn.
    painter.restore();

    const ContentLayout layout = contentLayout();
    // Texts start at the left, or at the right in right to left, each read in
    // its own direction; a cut text keeps its start.
    const Qt::LayoutDirection direction = layoutDirection();

    // Badge.
    CartoonBox::Style badgeStyle;
    // 999 is far more than half the badge's height, so the ends are fully round.
    badgeStyle.radius = 999;
    badgeStyle.fill = m_slide.badgeColor;
    badgeStyle.border = kNavy;
    badgeStyle.borderWidth = 1.8;
    CartoonBox::paint(painter, layout.badge, badgeStyle);
    const QFont badge = badgeFont();
    painter.setFont(badge);
    painter.setPen(kNavy);
    // Drawn 11 px inside each end and elided to the pill's width minus 22, which matches the
    // padding added in columnLayout.
    BidiText::drawLine(painter, layout.badge.adjusted(11, 0, -11, 0),
                       ElidedText::oneLine(m_slide.badge, badge, layout.badge.width() - 22), direction);

    // Title and subtitle.
    const QFont title = titleFont();
    painter.setFont(title);
    painter.setPen(Qt::white);
    // Title and subtitle are cut to one line at the column width, because their rows have a fixed
    // height.
    BidiText::drawLine(painter, layout.title, ElidedText::oneLine(m_slide.title, title, layout.title.width()),
                       direction);
    const QFont subtitle = subtitleFont();
    painter.setFont(subtitle);
    painter.setPen(ColorShading::withAlpha(Qt::white, 0.92));
    BidiText::drawLine(painter, layout.subtitle,
                       ElidedText::oneLine(m_slide.subtitle, subtitle, layout.subtitle.width()), direction);

    // Framed logo.
    if (showsLogo()) {
        CartoonBox::Style frame;
        frame.radius = 22;
        frame.fill = m_dark ? kNavy : QColor(Qt::white);
        frame.border = m_dark ? ColorShading::argb(0xFF475569) : kNavy;
        frame.borderWidth = kLogoFrameBorder;
        frame.shadow = kNavy;
        frame.shadowDepth = kLogoFrameShadow;
        CartoonBox::paint(painter, layout.logoFrame, frame);
        const QPointF c = layout.logoFrame.center();
        // A kLogoSize square centred in the frame; the frame's padding and border surround it.
        BrandLogo::paint(painter, QRectF(c.x() - kLogoSize / 2.0, c.y() - kLogoSize / 2.0, kLogoSize, kLogoSize), 14);
    }
}

}  // namespace tolvaren
