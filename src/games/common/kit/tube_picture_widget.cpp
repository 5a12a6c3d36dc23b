/*
 * Caches a sorting tube's resting picture. paintResting keys it by the selection and the units,
 * PaintCache calls draw only on a miss, and a palette change drops the cache.
 */
#include "games/common/kit/tube_picture_widget.h"

#include <QEvent>
#include <QPainter>

namespace tolvaren {

void TubePictureWidget::paintResting(QPainter& painter, bool selected, const SortTube& units,
                                     const std::function<void(QPainter&)>& draw) {
    QString key = selected ? QStringLiteral("1") : QStringLiteral("0");
    for (const std::int64_t unit : units) {
        // For example, a selected tube holding 3, 3 and 5 gets the key "1|3|3|5".
        key += QLatin1Char('|') + QString::number(unit);
    }
    picture_.paint(painter, size(), key, draw);
}

void TubePictureWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // The glass follows the theme.
        picture_.invalidate();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
