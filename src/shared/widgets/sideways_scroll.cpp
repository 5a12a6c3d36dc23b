#include "shared/widgets/sideways_scroll.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace tolvaren {

void SidewaysScroll::reveal(QScrollArea& area, const QWidget& item, int margin) {
    QWidget* content = area.widget();
    QWidget* viewport = area.viewport();
    if (content == nullptr || !content->isAncestorOf(&item)) {
        return;
    }
    const QRect box(item.mapTo(viewport, QPoint(0, 0)), item.size());
    const int room = viewport->width();
    // How far the content has to move to the left.
    int shift = 0;
    if (box.width() + 2 * margin > room) {
        shift = box.center().x() - room / 2;
    } else if (box.left() - margin < 0) {
        shift = box.left() - margin;
    } else if (box.right() + margin >= room) {
        shift = box.right() + margin - room + 1;
    }
    if (shift == 0) {
        return;
    }
    // Left to right the content stands at minus the value; right to left its
    // right end stands at the viewport's right plus the value.
    QScrollBar* bar = area.horizontalScrollBar();
    bar->setValue(bar->value() + (area.layoutDirection() == Qt::RightToLeft ? -shift : shift));
}

}  // namespace tolvaren
