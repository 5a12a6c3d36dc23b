/*
 * Draws the sound toggle's speaker into any box, with every coordinate given as a fraction of the
 * box's width and height so the glyph scales with the box. The painter's state is saved and
 * restored around the drawing, so the caller's pen, brush, transform and render hints are
 * unchanged afterwards.
 */
#include "features/game/speaker_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace tolvaren {

void paintSpeakerIcon(QPainter& painter, const QRectF& box, bool muted, const QColor& color) {
    const double w = box.width();
    const double h = box.height();
    painter.save();
    painter.translate(box.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath body;
    body.addRoundedRect(QRectF(0.08 * w, 0.34 * h, 0.24 * w, 0.32 * h), 2, 2);
    QPainterPath cone;
    cone.moveTo(0.26 * w, 0.35 * h);
    cone.lineTo(0.54 * w, 0.14 * h);
    cone.quadTo(0.59 * w, 0.11 * h, 0.59 * w, 0.18 * h);
    cone.lineTo(0.59 * w, 0.82 * h);
    cone.quadTo(0.59 * w, 0.89 * h, 0.54 * w, 0.86 * h);
    cone.lineTo(0.26 * w, 0.65 * h);
    cone.closeSubpath();
    // The body and the cone overlap between 0.26w and 0.32w. A path's default odd-even fill would
    // leave that overlap empty, while winding fill paints it once with the rest.
    body.addPath(cone);
    body.setFillRule(Qt::WindingFill);
    painter.fillPath(body, color);

    painter.setBrush(Qt::NoBrush);
    // Muted draws a small cross where the waves would be, then a longer, slightly thicker slash
    // across the whole glyph.
    if (muted) {
        painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0.70 * w, 0.34 * h), QPointF(0.94 * w, 0.66 * h));
        painter.drawLine(QPointF(0.94 * w, 0.34 * h), QPointF(0.70 * w, 0.66 * h));
        painter.setPen(QPen(color, 2.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0.12 * w, 0.14 * h), QPointF(0.88 * w, 0.86 * h));
    } else {
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
        // The waves share a centre just inside the cone's right edge, which sits at 0.59w.
        const QPointF centre(0.57 * w, 0.5 * h);
        // Qt angles are in sixteenths of a degree, counter-clockwise; the
        // waves open to the right, symmetric about the horizontal axis.
        const int start = static_cast<int>(-0.78 * 180.0 / M_PI * 16.0);
        // This gives start = -715 (about -44.7°) and span = 1430 (about 89.4°), so each arc runs
        // from -44.7° to +44.7° through 0°.
        const int span = static_cast<int>(1.56 * 180.0 / M_PI * 16.0);
        // Two arcs, an inner and an outer one, each in its own bounding box around the same
        // centre.
        for (const QSizeF size : {QSizeF(0.32 * w, 0.4 * h), QSizeF(0.64 * w, 0.72 * h)}) {
            painter.drawArc(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                   size.height()),
                            start, span);
        }
    }
    painter.restore();
}

}  // namespace tolvaren
