#pragma once

// Where a widget's picture has ink: for checks of where a text or an icon
// actually stands inside a widget that is wider than what it draws.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tolvaren::testing {

// A run of columns [left, right]; empty when right < left.
struct InkSpan {
    int left = 0;
    int right = -1;
    bool isEmpty() const { return right < left; }
};

// Whether a pixel stands out clearly from the ground (the picture's corner).
inline bool unlikeGround(const QColor& pixel, const QColor& ground) {
    const int difference = std::abs(pixel.alpha() - ground.alpha()) +
                           (pixel.alpha() > 0 && ground.alpha() > 0
                                ? std::abs(pixel.red() - ground.red()) + std::abs(pixel.green() - ground.green()) +
                                      std::abs(pixel.blue() - ground.blue())
                                : 0);
    return difference > 128;
}

// The columns of `widget`'s picture (rows [top, bottom) of it, all rows when
// bottom is 0) holding a pixel that `isInk` accepts, or without it a pixel
// unlike the picture's ground, in `frame`'s coordinates.
inline InkSpan inkSpan(QWidget& widget, const QWidget& frame,
                       const std::function<bool(const QColor&)>& isInk = {}, int top = 0, int bottom = 0) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const double scale = image.width() / std::max(1.0, static_cast<double>(widget.width()));
    const int rowEnd = bottom > 0 ? std::min(image.height(), static_cast<int>(bottom * scale)) : image.height();
    const QColor ground = image.isNull() ? QColor() : image.pixelColor(0, 0);
    InkSpan span{image.width(), -1};
    for (int y = static_cast<int>(top * scale); y < rowEnd; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (isInk ? isInk(pixel) : unlikeGround(pixel, ground)) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
        }
    }
    if (span.isEmpty()) {
        return InkSpan{};
    }
    const int offset = widget.mapTo(&frame, QPoint(0, 0)).x();
    return InkSpan{offset + static_cast<int>(span.left / scale), offset + static_cast<int>(span.right / scale)};
}

// The room between `anchor` and the ink on the anchor's far side: the text's
// start faces the anchor's end (its left in right to left). Negative when the
// ink overlaps the anchor or stands on its other side.
inline int gapAfter(const QRect& anchor, const InkSpan& ink, bool rightToLeft) {
    return rightToLeft ? anchor.left() - 1 - ink.right : ink.left - anchor.right() - 1;
}

// The anchor's rectangle in `frame`'s coordinates.
inline QRect rectIn(const QWidget& widget, const QWidget& frame) {
    return QRect(widget.mapTo(&frame, QPoint(0, 0)), widget.size());
}

}  // namespace tolvaren::testing
