#pragma once

#include <QRectF>

namespace tolvaren {

// `rect` mirrored across the vertical centre line of `within`: where a right-
// to-left layout puts what a left-to-right one puts at `rect`. For geometry a
// widget computes in floating point (QStyle::visualRect takes whole pixels).
inline QRectF mirroredIn(const QRectF& rect, const QRectF& within) {
    return QRectF(within.left() + within.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

}  // namespace tolvaren
