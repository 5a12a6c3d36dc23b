#pragma once

#include <QColor>

namespace tolvaren {

// Colour arithmetic of the cartoon look. Shading moves the HSL lightness
// (QColor::lighter/darker work in HSV and give other colours).
class ColorShading {
public:
    // Converts to HSL, replaces the lightness L by clamp(L + delta, lo, hi) and
    // converts back; hue, saturation and alpha stay.
    static QColor shade(const QColor& color, double delta, double lo, double hi);

    // Relative luminance (sRGB channels linearised, Rec. 709 weights), 0 to 1.
    static double luminance(const QColor& color);

    // The colour with its alpha replaced by the fraction alpha (0 to 1).
    static QColor withAlpha(const QColor& color, double alpha);

    // Linear blend of each channel (alpha included) from a (t = 0) to b (t = 1).
    static QColor lerp(const QColor& a, const QColor& b, double t);

    // The colour from a 0xAARRGGBB value.
    static QColor argb(quint32 value);
};

}  // namespace tolvaren
