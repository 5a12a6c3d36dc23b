/*
 * Finds and caches the logo image on first use, then paints it clipped to a rounded rectangle.
 * When no image loaded, it paints a drawn gradient badge with a "T" instead.
 */
#include "shared/rendering/brand_logo.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace tolvaren {

namespace {

std::optional<QImage>& cache() {
    // Empty means not yet searched; a null image held here means searched and not found, so a
    // missing file is not looked for again until resetCache.
    static std::optional<QImage> image;
    return image;
}

QImage load() {
    const QString relative = QString::fromLatin1(BrandLogo::kAssetPath);
    QStringList candidates{QStringLiteral(":/") + relative};
    // The executable's folder is known only once an application object exists.
    if (QCoreApplication::instance() != nullptr) {
        const QDir appDir(QCoreApplication::applicationDirPath());
        candidates << appDir.filePath(relative) << appDir.filePath(QStringLiteral("../") + relative)
                   << appDir.filePath(QStringLiteral("../../") + relative);
    }
    candidates << QDir::current().filePath(relative);
    for (const QString& path : candidates) {
        if (QFile::exists(path)) {
            QImage image(path);
            // A file that exists but does not decode is skipped in favour of the next candidate.
            if (!image.isNull()) {
                return image;
            }
        }
    }
    return QImage();
}

}  // namespace

const QImage& BrandLogo::image() {
    if (!cache().has_value()) {
        cache() = load();
    }
    // The returned reference stays valid only until resetCache empties the cache.
    return *cache();
}

void BrandLogo::resetCache() {
    cache().reset();
}

void BrandLogo::paint(QPainter& painter, const QRectF& rect, double cornerRadius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPainterPath clip = CartoonBox::roundedRect(rect, cornerRadius);
    // Intersects with any clip the caller already set.
    painter.setClipPath(clip, Qt::IntersectClip);
    const QImage& logo = image();
    if (!logo.isNull()) {
        // Scaled to fill the rect, without keeping the image's aspect ratio.
        painter.drawImage(rect, logo);
    } else {
        // Stand-in: the yellow-orange badge with a heavy "T".
        QLinearGradient fill(rect.topLeft(), rect.bottomRight());
        fill.setColorAt(0.0, ColorShading::argb(0xFFFACC15));
        fill.setColorAt(1.0, ColorShading::argb(0xFFFF6B00));
        painter.fillPath(clip, fill);
        // E.g. a rect 100 pixels high gets a letter 72 pixels high at weight 900.
        QFont font = AppFonts::font(rect.height() * 0.72, 900);
        painter.setFont(font);
        painter.setPen(ColorShading::argb(0xFF0F172A));
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("T"));
    }
    painter.restore();
}

}  // namespace tolvaren
