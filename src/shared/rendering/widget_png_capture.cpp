/*
 * Captures a widget as PNG bytes: it checks the inputs, allocates a transparent premultiplied
 * image scaled by the pixel ratio, renders the widget and its children into it, and encodes it
 * into an in-memory buffer, turning every failure, including an exception, into an empty result.
 */
#include "shared/rendering/widget_png_capture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace tolvaren {

std::optional<QByteArray> captureRepaintBoundaryPng(const QWidget* boundary, double pixelRatio) {
    try {
        // The negated comparison also rejects NaN, which fails every comparison.
        if (boundary == nullptr || !(pixelRatio > 0) || !std::isfinite(pixelRatio)) {
            return std::nullopt;
        }
        const QSize logical = boundary->size();
        if (logical.isEmpty()) {
            return std::nullopt;
        }
        // Rounding up keeps fractional edges: a 101 × 50 widget at ratio 1.5 gives a 152 × 75
        // image.
        const QSize pixels(static_cast<int>(std::ceil(logical.width() * pixelRatio)),
                           static_cast<int>(std::ceil(logical.height() * pixelRatio)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return std::nullopt;
        }
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            const_cast<QWidget*>(boundary)->render(&painter, QPoint(), QRegion(),
                                                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.isEmpty()) {
            return std::nullopt;
        }
        return bytes;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
