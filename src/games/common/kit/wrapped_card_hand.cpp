/*
 * Lays out and paints a wrapping hand of cards in one widget. perRow counts the cells (card plus
 * margins) that fit a width, and cardRect, heightForWidth and sizeHint all build on it. paintEvent
 * calls the painter at each card's rect. Press and release both hit-test with cardAt, and a tap
 * counts only when both land on the same enabled card. setEnabledCards cancels any pending press.
 */
#include "games/common/kit/wrapped_card_hand.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

WrappedCardHand::WrappedCardHand(const Look& look, CardPainter painter, std::function<void(int)> onTap,
                                 QWidget* parent)
    : QWidget(parent), look_(look), painter_(std::move(painter)), onTap_(std::move(onTap)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width set, layouts ask heightForWidth for the rows the width needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedCardHand::setEnabledCards(std::vector<bool> enabled) {
    // Only a change in card count changes the size hints; a change in enabled flags alone just
    // repaints.
    const bool resized = enabled.size() != enabled_.size();
    enabled_ = std::move(enabled);
    // A press made before the change cannot complete as a tap on a card that may now be different.
    pressed_ = -1;
    if (resized) {
        updateGeometry();
    }
    update();
}

int WrappedCardHand::perRow(double width) const {
    const double cell = look_.cardWidth + 2 * look_.margin;
    // For example, cardWidth 56 and margin 4 give a cell of 64; a width of 300 with gap 8 gives
    // floor(308 / 72) = 4.
    return std::max(1, static_cast<int>(std::floor((width + look_.gap) / (cell + look_.gap))));
}

int WrappedCardHand::heightForWidth(int width) const {
    // With no cards, one row of height is still reserved.
    const int rows = count() == 0 ? 1 : (count() + perRow(width) - 1) / perRow(width);
    const double cellHeight = look_.cardHeight + 2 * look_.margin;
    return static_cast<int>(std::ceil(rows * cellHeight + (rows - 1) * look_.runGap));
}

QSize WrappedCardHand::sizeHint() const {
    // The hint asks for one row of up to 10 cards, and room for one card when there are none.
    const int n = std::max(1, std::min(count(), 10));
    const double cell = look_.cardWidth + 2 * look_.margin;
    const int width = static_cast<int>(std::ceil(n * cell + (n - 1) * look_.gap));
    return {width, heightForWidth(width)};
}

QSize WrappedCardHand::minimumSizeHint() const {
    const int width = static_cast<int>(std::ceil(look_.cardWidth + 2 * look_.margin));
    return {width, static_cast<int>(std::ceil(look_.cardHeight + 2 * look_.margin))};
}

QRectF WrappedCardHand::cardRect(int index) const {
    const int columns = perRow(width());
    const int row = index / columns;
    // The last row may be short: 6 cards at 4 per row leave 2 in row 1, and that row is centred on
    // its own width.
    const int inRow = std::min(columns, count() - row * columns);
    const double cell = look_.cardWidth + 2 * look_.margin;
    const double rowWidth = inRow * cell + (inRow - 1) * look_.gap;
    double left = (width() - rowWidth) / 2 + (index % columns) * (cell + look_.gap);
    if (isRightToLeft()) {
        // The position is mirrored within the widget's width.
        left = width() - left - cell;  // the first card on the right
    }
    const double top = row * (look_.cardHeight + 2 * look_.margin + look_.runGap);
    return {left + look_.margin, top + look_.margin, look_.cardWidth, look_.cardHeight};
}

int WrappedCardHand::cardAt(QPointF point) const {
    for (int i = 0; i < count(); ++i) {
        if (cardRect(i).contains(point)) {
            return i;
        }
    }
    // A point in a gap or outside every card gives -1.
    return -1;
}

void WrappedCardHand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < count(); ++i) {
        const bool enabled = enabled_[static_cast<std::size_t>(i)];
        painter.setOpacity(enabled ? 1.0 : kDisabledOpacity);
        painter_(painter, cardRect(i).topLeft(), i, enabled);
    }
}

void WrappedCardHand::mousePressEvent(QMouseEvent* event) {
    pressed_ = cardAt(event->position());
    event->accept();
}

void WrappedCardHand::mouseReleaseEvent(QMouseEvent* event) {
    const int index = cardAt(event->position());
    // A release over another card than the press, or over a disabled card, gives no tap.
    const bool tapped = index >= 0 && index == pressed_ && enabled_[static_cast<std::size_t>(index)];
    pressed_ = -1;
    event->accept();
    if (tapped && onTap_) {
        onTap_(index);
    }
}

}  // namespace tolvaren
