/*
 * Maps the theme flag to the game frame's box colours and its modal scrim. The caller's light fill
 * is used only in the light theme; the dark theme uses fixed slate and near-black colours.
 */
#include "features/game/frame_box_style.h"

namespace tolvaren {

CartoonBox::Style frameBoxStyle(bool dark, const QColor& lightFill, double radius, double borderWidth,
                                double shadowDepth) {
    return {.radius = radius,
            .fill = dark ? QColor::fromRgba(0xFF1E293B) : lightFill,
            .border = dark ? QColor::fromRgba(0xFF475569) : QColor::fromRgba(0xFF1E293B),
            .borderWidth = borderWidth,
            .shadow = dark ? QColor::fromRgba(0xFF020617) : QColor::fromRgba(0xFF1E293B),
            .shadowDepth = shadowDepth};
}

QColor modalScrimColor(bool dark) {
    QColor scrim = QColor::fromRgba(0xFF1E293B);
    // The scrim is the same navy at 72% opacity in the dark theme and 55% in the light theme.
    scrim.setAlphaF(dark ? 0.72 : 0.55);
    return scrim;
}

}  // namespace tolvaren
