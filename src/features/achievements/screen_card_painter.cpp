/*
 * Draws the achievements cards' shared shapes, colours and text with one painter, using the
 * widget's width, height, palette darkness and layout direction read once at construction. Callers
 * give every circle, pill, icon and text rectangle in left-to-right coordinates. Each of these
 * calls passes the rectangle through place(), which mirrors it across the widget's width in a
 * right-to-left layout. The painter is held by reference, so it must outlive this object, and
 * antialiasing is switched on for it here.
 */
#include "features/achievements/screen_card_painter.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/mirrored_rect.h"
#include "shared/widgets/start_aligned_text.h"

#include <QPainter>
#include <QWidget>

namespace tolvaren {

ScreenCardPainter::ScreenCardPainter(QPainter& painter, const QWidget& widget)
    : m_painter(painter),
      m_width(widget.width()),
      m_height(widget.height()),
      m_dark(ThemeSpec::isDarkPalette(widget.palette())),
      m_rtl(widget.layoutDirection() == Qt::RightToLeft) {
    // Both hints are set once on the shared painter, so every shape and text drawn through this
    // object afterwards is smoothed unless a caller turns them off again.
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QColor ScreenCardPainter::outline() const {
    return ColorShading::argb(m_dark ? 0xFF475569 : 0xFF0F172A);
}

QColor ScreenCardPainter::primaryText() const {
    return m_dark ? QColor(Qt::white) : ColorShading::argb(0xFF0F172A);
}

QColor ScreenCardPainter::secondaryText() const {
    return ColorShading::argb(m_dark ? 0xFF94A3B8 : 0xFF475569);
}

QColor ScreenCardPainter::neutralFill() const {
    return ColorShading::argb(m_dark ? 0xFF334155 : 0xFFE2E8F0);
}

QRectF ScreenCardPainter::paintCard(const QColor& fill) const {
    // One pixel is left on each side for the border stroke, and kShadow px at the bottom for the
    // hard shadow; an 80 px tall widget gets a box 75 px tall (80 - 4 - 1).
    const QRectF box(1, 1, m_width - 2, m_height - kShadow - 1);
    CartoonBox::Style style;
    style.radius = kRadius;
    // The default argument is an invalid QColor, which selects the theme's card colour instead.
    style.fill = fill.isValid() ? fill : (m_dark ? ColorShading::argb(0xFF1E293B) : QColor(Qt::white));
    style.border = outline();
    style.borderWidth = 2.4;
    style.shadow = ColorShading::argb(m_dark ? 0xFF020617 : 0xFF0F172A);
    style.shadowDepth = kShadow;
    CartoonBox::paint(m_painter, box, style);
    return box;
}

void ScreenCardPainter::paintCircle(const QRectF& rect, const QColor& fill) const {
    m_painter.setPen(QPen(outline(), 2.0));
    m_painter.setBrush(fill);
    // Shrinking by 1 px keeps half of the 2 px stroke inside the rectangle, so the outline is not
    // cut at its edges.
    m_painter.drawEllipse(place(rect).adjusted(1, 1, -1, -1));
}

void ScreenCardPainter::paintPill(const QRectF& rect, const QColor& fill) const {
    const QRectF r = place(rect).adjusted(1, 1, -1, -1);
    m_painter.setPen(QPen(outline(), 1.8));
    m_painter.setBrush(fill);
    // A corner radius of half the height gives fully round ends at any width.
    m_painter.drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
}

void ScreenCardPainter::paintIcon(const QRectF& rect, const QString& name, const QColor& color) const {
    IconFont::paint(m_painter, place(rect), name, color);
}

void ScreenCardPainter::paintText(const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
                                  int flags) const {
    // The leading side is on the right in a right-to-left card, for the
    // cached picture's left-to-right painter and for any script.
    const Qt::Alignment alignment = StartAlignedText::forDirection(
        Qt::Alignment(flags & Qt::AlignHorizontal_Mask), m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const QRectF r = place(rect);
    m_painter.setFont(font);
    m_painter.setPen(color);
    QString shown = text;
    // Without word wrap, the text is cut to the rectangle's width with an ellipsis at its end;
    // wrapped text is passed on whole.
    if ((flags & Qt::TextWordWrap) == 0) {
        shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, r.width());
    }
    // Only the horizontal alignment bits are replaced by the direction-resolved ones; vertical
    // alignment and text flags pass through unchanged.
    m_painter.drawText(r, static_cast<int>(alignment) | (flags & ~Qt::AlignHorizontal_Mask), shown);
}

QRectF ScreenCardPainter::place(const QRectF& rect) const {
    if (!m_rtl) {
        return rect;
    }
    // The reference rectangle spans the full widget width with zero height, so the mirroring is
    // taken across the card's whole width.
    return mirroredIn(rect, QRectF(0, 0, m_width, 0));
}

}  // namespace tolvaren
