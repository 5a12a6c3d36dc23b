#pragma once

class QScrollArea;
class QWidget;

namespace tolvaren {

// A row that scrolls sideways in a scroll area: bringing one of its items
// whole into view, in either reading direction.
class SidewaysScroll {
public:
    SidewaysScroll() = delete;

    // Scrolls `area` sideways the least that shows `item` (a widget inside
    // the area's widget) whole, `margin` from the viewport's ends; an item
    // wider than the viewport is centred. Nothing moves when it already
    // shows whole. QScrollArea::ensureWidgetVisible counts the scroll bar's
    // value from the left, while a right-to-left area counts it from the
    // right, so there it scrolls the wrong way.
    static void reveal(QScrollArea& area, const QWidget& item, int margin);
};

}  // namespace tolvaren
