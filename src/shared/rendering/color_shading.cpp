/*
 * Colour arithmetic for the cartoon look. shade converts a colour to HSL by hand, in doubles,
 * moves its lightness within bounds and rebuilds RGB through fromHsl. The other routines compute
 * relative luminance, replace alpha, blend channels or unpack an ARGB value. Each routine first
 * converts its input to RGB, so a colour given in HSV or another spec gives the same result as its
 * RGB equivalent.
 */
#include "shared/rendering/color_shading.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// HSL to RGB with the usual chroma formulation, all in doubles so that a
// lightness of 0.96 stays 0.96 and does not pick up 16-bit rounding.
QColor fromHsl(double hue, double saturation, double lightness, double alpha) {
    // Chroma C = (1 − |2L − 1|) × S. For example, L 0.5 with S 1 gives C 1, and L 0.96 gives at
    // most 0.08.
    const double chroma = (1.0 - std::abs(2.0 * lightness - 1.0)) * saturation;
    const double h = hue / 60.0;
    // X is the middle component, C × (1 − |h mod 2 − 1|). The six branches below place C and X by
    // the sextant the hue falls in.
    const double second = chroma * (1.0 - std::abs(std::fmod(h, 2.0) - 1.0));
    double r = 0;
    double g = 0;
    double b = 0;
    if (h < 1) {
        r = chroma; g = second;
    } else if (h < 2) {
        r = second; g = chroma;
    } else if (h < 3) {
        g = chroma; b = second;
    } else if (h < 4) {
        g = second; b = chroma;
    } else if (h < 5) {
        r = second; b = chroma;
    } else {
        r = chroma; b = second;
    }
    // m lifts every channel so that the result has the requested lightness. For example, pure red
    // (C 1, L 0.5) gives m 0 and channels 1, 0, 0.
    const double m = lightness - chroma / 2.0;
    // Rounding and then clamping keeps each channel in 0…255 even when the doubles stray just
    // outside 0…1.
    auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255); };
    QColor result(channel(r + m), channel(g + m), channel(b + m));
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

}  // namespace

QColor ColorShading::shade(const QColor& color, double delta, double lo, double hi) {
    const QColor rgb = color.toRgb();
    const double r = rgb.redF();
    const double g = rgb.greenF();
    const double b = rgb.blueF();
    const double maxC = std::max({r, g, b});
    const double minC = std::min({r, g, b});
    const double chroma = maxC - minC;
    const double lightness = (maxC + minC) / 2.0;
    double hue = 0;
    if (chroma > 0) {
        if (maxC == r) {
            // When g < b this is negative, and it is wrapped below. For example, r 1, g 0, b 0.5
            // gives 60 × −0.5 = −30, which becomes 330.
            hue = 60.0 * std::fmod((g - b) / chroma, 6.0);
        } else if (maxC == g) {
            hue = 60.0 * ((b - r) / chroma + 2.0);
        } else {
            hue = 60.0 * ((r - g) / chroma + 4.0);
        }
        if (hue < 0) {
            hue += 360.0;
        }
    }
    // Black and white would divide by zero, so their saturation is taken as 0. A grey already gets
    // 0 from chroma 0.
    const double saturation = (lightness == 0.0 || lightness == 1.0)
                                  ? 0.0
                                  : std::clamp(chroma / (1.0 - std::abs(2.0 * lightness - 1.0)), 0.0, 1.0);
    // lo must not exceed hi for std::clamp. For example, L 0.5 with delta 0.2 and hi 0.9 gives
    // 0.7, while delta 0.5 is cut to 0.9.
    const double newLightness = std::clamp(lightness + delta, lo, hi);
    return fromHsl(hue, saturation, newLightness, rgb.alphaF());
}

double ColorShading::luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    // Undoes the sRGB transfer curve for each channel. The weights sum to 1, so white gives 1 and
    // black gives 0.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor ColorShading::withAlpha(const QColor& color, double alpha) {
    QColor result = color.toRgb();
    // An alpha outside 0…1 is cut to the nearest end instead of being rejected.
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QColor ColorShading::lerp(const QColor& a, const QColor& b, double t) {
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    // t is not limited, so values outside 0…1 extrapolate and only the channel clamp bounds them.
    // For example, 0 to 200 at t 0.25 gives 50.
    auto mix = [t](int p, int q) { return std::clamp(static_cast<int>(std::lround(p + (q - p) * t)), 0, 255); };
    return QColor(mix(x.red(), y.red()), mix(x.green(), y.green()), mix(x.blue(), y.blue()),
                  mix(x.alpha(), y.alpha()));
}

QColor ColorShading::argb(quint32 value) {
    // Alpha comes from the top byte, so a value of the form 0x00RRGGBB gives a fully transparent
    // colour.
    return QColor::fromRgba(value);
}

}  // namespace tolvaren
