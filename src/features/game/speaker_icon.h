#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tolvaren {

// The speaker of the frame's sound toggle: a speaker with two sound waves,
// or, when muted, crossed out with a slash.
void paintSpeakerIcon(QPainter& painter, const QRectF& box, bool muted, const QColor& color);

}  // namespace tolvaren
