#include "shared/rendering/cartoon_box.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tolvaren {

QPainterPath CartoonBox::roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    const double limited = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
    if (limited <= 0.0) {
        path.addRect(rect);
    } else {
        path.addRoundedRect(rect, limited, limited);
    }
    return path;
}

void CartoonBox::paint(QPainter& painter, const QRectF& rect, const Style& style) {
    if (rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath outer = roundedRect(rect, style.radius);
    if (style.shadowDepth > 0 && style.shadow.isValid() && style.shadow.alpha() > 0) {
        painter.fillPath(outer.translated(0, style.shadowDepth), style.shadow);
    }
    painter.fillPath(outer, style.fill);
    if (style.borderWidth > 0 && style.border.isValid()) {
        // The band between the outer edge and the edge moved in by the width,
        // drawn as a stroke along the middle of the band (a filled ring would
        // lose its hole under a perspective transform).
        const double w = std::min(style.borderWidth, std::min(rect.width(), rect.height()) / 2.0);
        const double limitedOuter = std::clamp(style.radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
        const QRectF middle = rect.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        QPen pen(style.border, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.strokePath(roundedRect(middle, std::max(0.0, limitedOuter - w / 2)), pen);
    }
    painter.restore();
}

}  // namespace tolvaren
