/*
 * Draws a checkable button as a rounded track with a round thumb. All drawing happens in
 * paintEvent and depends only on the checked state, the enabled state, the layout direction and
 * whether the palette is dark. The constructor makes the button fixed-size and focusable, and
 * sizeHint asks for 52 by 30.
 */
#include "features/settings/settings_switch.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

namespace tolvaren {

SettingsSwitch::SettingsSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SettingsSwitch::sizeHint() const {
    return {52, 30};
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The track is inset 1.5 on each side because the 2-pixel outline pen is centred on the path
    // edge; this keeps the whole stroke inside the widget.
    const QRectF track = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor outline = ColorShading::argb(dark ? 0xFF475569 : 0xFF0F172A);
    QColor fill = isChecked() ? ColorShading::argb(0xFF22C55E) : ColorShading::argb(dark ? 0xFF334155 : 0xFFCBD5E1);
    // A disabled switch keeps its colours but draws the fill at half opacity, so on and off still
    // look different.
    if (!isEnabled()) {
        fill.setAlphaF(0.5);
    }
    painter.setPen(QPen(outline, 2.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // The thumb's diameter is the track height less a 3-pixel margin above and below. At the 52 by
    // 30 hint the track is 27 high, so d is 21.
    const double d = track.height() - 6;
    // The thumb sits at the end side when on (mirrored right to left).
    const bool atEnd = isChecked() != (layoutDirection() == Qt::RightToLeft);
    // On a 52-wide switch the track runs from 1.5 to 50.5, so the thumb's left edge is 4.5 at the
    // start side and 50.5 − 3 − 21 = 26.5 at the end side.
    const double x = atEnd ? track.right() - 3 - d : track.left() + 3;
    painter.setPen(QPen(outline, 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 3, d, d));
}

}  // namespace tolvaren
