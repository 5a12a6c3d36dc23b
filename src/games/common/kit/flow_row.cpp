/*
 * Wraps widgets into centred rows, called runs here, the way text wraps into lines. placeFlowRow
 * computes the geometry from sizes alone. flowRowHeight and layoutFlowRow apply it to a fixed list
 * of widgets, and CenteredFlowLayout does the same as a QLayout. A widget wider than the area is
 * asked for its heightForWidth at the area's width, so a wrapping widget can narrow and grow
 * taller. When mirrored, each run is laid out right to left.
 */
#include "games/common/kit/flow_row.h"

#include "shared/widgets/board_controls.h"

#include <QWidget>

#include <algorithm>

namespace tolvaren {

FlowRowPlacement placeFlowRow(const QList<QSize>& sizes, const QRect& area, int spacing, int runSpacing,
                              bool mirrored) {
    struct Run {
        qsizetype first = 0;
        qsizetype end = 0;
        int width = 0;
        int height = 0;
    };
    QList<Run> runs;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QSize size = sizes.at(i);
        // A new run starts when the next item, with spacing, would pass the area's width. Example:
        // with an area 100 wide and spacing 8, items 40, 40 and 40 give runs of 88 and 40. An item
        // wider than the area gets a run of its own.
        if (runs.isEmpty() || runs.last().width + spacing + size.width() > area.width()) {
            runs.append(Run{i, i, 0, 0});
        }
        Run& run = runs.last();
        // Spacing is added only between items of a run, never before its first item.
        run.width += (run.end == run.first ? 0 : spacing) + size.width();
        run.height = std::max(run.height, size.height());
        run.end = i + 1;
    }
    FlowRowPlacement placement;
    placement.rects.reserve(sizes.size());
    int y = area.top();
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const Run& run = runs.at(r);
        if (r > 0) {
            y += runSpacing;
        }
        // Each run is centred, and a run wider than the area starts at the left edge. In the
        // example above, the runs start 6 and 30 px in.
        int x = area.left() + std::max(0, (area.width() - run.width) / 2);
        for (qsizetype i = run.first; i < run.end; ++i) {
            const QSize size = sizes.at(i);
            // The width is clamped to the area, so no rectangle is wider than the area, and x
            // advances by the clamped width.
            const int width = std::min(size.width(), area.width());
            // The x position is reflected within the area, where right is left + width − 1.
            // Example: in an area from 0 to 99, an item at 6 that is 40 wide goes to 54, spanning
            // 54 to 93.
            const int left = mirrored ? area.left() + area.right() - x - width + 1 : x;
            // Items shorter than their run are centred vertically in it.
            placement.rects.append(QRect(left, y + (run.height - size.height()) / 2, width, size.height()));
            x += width + spacing;
        }
        y += run.height;
    }
    // The height includes the run spacing and is 0 when there are no items.
    placement.height = y - area.top();
    return placement;
}

QSize flowRowItemSize(const QWidget* widget, int width) {
    const QSize hint = widget->sizeHint();
    // A widget whose hint fits keeps its hint. Otherwise it takes the full width and its
    // heightForWidth, provided it reports one greater than 0. If not, it keeps its hint, and
    // placeFlowRow clamps its width.
    if (hint.width() <= width) {
        return hint;
    }
    const int height = widget->heightForWidth(width);
    return height > 0 ? QSize(width, height) : hint;
}

namespace {

QList<QSize> itemSizes(std::initializer_list<QWidget*> widgets, int width) {
    QList<QSize> sizes;
    for (const QWidget* widget : widgets) {
        sizes.append(flowRowItemSize(widget, width));
    }
    return sizes;
}

}  // namespace

int flowRowHeight(std::initializer_list<QWidget*> widgets, int width, int spacing, int runSpacing) {
    // Only the height is wanted, so the area starts at 0 with no height.
    return placeFlowRow(itemSizes(widgets, width), QRect(0, 0, width, 0), spacing, runSpacing).height;
}

int layoutFlowRow(std::initializer_list<QWidget*> widgets, const QRect& area, int spacing, int runSpacing,
                  bool mirrored) {
    const FlowRowPlacement placement =
        placeFlowRow(itemSizes(widgets, area.width()), area, spacing, runSpacing, mirrored);
    // placeFlowRow keeps the input order, so the rectangles match the widgets one to one.
    qsizetype i = 0;
    for (QWidget* widget : widgets) {
        widget->setGeometry(placement.rects.at(i++));
    }
    return placement.height;
}

int layoutFlowRow(std::initializer_list<QWidget*> widgets, const QRect& area, int spacing, int runSpacing) {
    // The direction is taken from the first widget. An empty list is not mirrored.
    const bool mirrored = widgets.size() > 0 && (*widgets.begin())->isRightToLeft();
    return layoutFlowRow(widgets, area, spacing, runSpacing, mirrored);
}

CenteredFlowLayout::CenteredFlowLayout(QWidget* parent, int spacing, int runSpacing)
    : QLayout(parent), spacing_(spacing), runSpacing_(runSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

CenteredFlowLayout::~CenteredFlowLayout() {
    // Taking each item out and deleting it frees the items the layout owns.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void CenteredFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* CenteredFlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* CenteredFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int CenteredFlowLayout::heightForWidth(int width) const {
    // The same placement, run without moving any item, gives the height at that width.
    return doLayout(QRect(0, 0, width, 0), false);
}

// The minimum width is that of the widest item. A widget that can wrap, meaning it reports a
// heightForWidth at its narrowest width, may count with that narrower width.
QSize CenteredFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        QSize least = item->minimumSize();
        // A widget that gives way may be narrower than its size hint.
        if (const QWidget* widget = item->widget(); widget && !item->isEmpty()) {
            const QSize narrowest = widget->minimumSizeHint().expandedTo(widget->minimumSize());
            if (narrowest.width() < least.width() && widget->heightForWidth(narrowest.width()) > 0) {
                least.setWidth(narrowest.width());
            }
        }
        size = size.expandedTo(least);
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The hint puts every visible item in one run: widths plus spacing, at the tallest item's height.
QSize CenteredFlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        width += (width > 0 ? spacing_ : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void CenteredFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int CenteredFlowLayout::doLayout(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    QList<QLayoutItem*> shown;
    QList<QSize> sizes;
    QList<bool> givingWay;
    for (QLayoutItem* item : items_) {
        if (!item->isEmpty()) {
            shown.append(item);
            QSize size = item->sizeHint();
            bool givesWay = false;
            // A widget gives way only when it is wider than the area and flowRowItemSize returns
            // something other than its hint, meaning it has a height for that width.
            if (const QWidget* widget = item->widget(); widget && size.width() > area.width()) {
                const QSize fitted = flowRowItemSize(widget, area.width());
                givesWay = fitted != widget->sizeHint();
                if (givesWay) {
                    size = fitted;
                }
            }
            sizes.append(size);
            givingWay.append(givesWay);
        }
    }
    // Mirroring follows the parent widget as BoardControls::mirrors reports it. Without a parent,
    // nothing is mirrored.
    const bool mirrored = parentWidget() != nullptr && BoardControls::mirrors(parentWidget());
    const FlowRowPlacement placement = placeFlowRow(sizes, area, spacing_, runSpacing_, mirrored);
    if (apply) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // A widget giving way takes the height it asked for, past the
            // height its size policy would hold it to.
            if (givingWay.at(i)) {
                shown.at(i)->widget()->setGeometry(placement.rects.at(i));
            } else {
                shown.at(i)->setGeometry(placement.rects.at(i));
            }
        }
    }
    const QMargins m = contentsMargins();
    // The result includes the vertical margins, which heightForWidth needs as well.
    return placement.height + m.top() + m.bottom();
}

}  // namespace tolvaren
