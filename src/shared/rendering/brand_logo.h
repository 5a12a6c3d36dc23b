#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace tolvaren {

// The product logo, loaded at run time from assets/brand/tolvaren_logo.png
// (searched in the resources, beside the executable and above it, and in the
// working folder). When no file is found a drawn stand-in takes its place.
class BrandLogo {
public:
    static constexpr const char* kAssetPath = "assets/brand/tolvaren_logo.png";

    // The loaded image, or a null image when the asset is missing (cached).
    static const QImage& image();

    // Paints the logo (or the stand-in) scaled into rect, clipped to corner radius.
    static void paint(QPainter& painter, const QRectF& rect, double cornerRadius);

    // Drops the cached image so that the next call looks again (tests).
    static void resetCache();
};

}  // namespace tolvaren
