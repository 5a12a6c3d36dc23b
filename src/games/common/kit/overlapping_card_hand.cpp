/*
 * Lays out and draws a fanned hand of cards and turns the GestureArea's horizontal taps and drags
 * into selection changes. layoutFor derives card size, overlap step and centring margin from the
 * count and width; placeCards keeps one left and one top AnimatedValue per card and moves them to
 * their targets, animated after setHand and at once after a resize. Taps and drags only build a
 * new id set for the callback; the shown selection changes only when the owner calls setHand
 * again. Cards are painted left to right, so each covers part of the one before.
 */
#include "games/common/kit/overlapping_card_hand.h"

#include "games/common/kit/gesture_area.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/easing.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {

// Example: 10 cards in 600 px are not narrow, so cards are 62 by 92; step is min(34.72, 538 / 9 =
// 59.8) = 34.72; margin is (600 - (9 × 34.72 + 62)) / 2 = 112.76; box height 92 + 22 = 114.
OverlappingCardHand::Layout OverlappingCardHand::layoutFor(int count, double width) {
    Layout layout;
    layout.count = count;
    layout.width = width;
    if (count <= 0) {
        layout.count = 0;
        layout.boxHeight = kEmptyHeight;
        return layout;
    }
    const bool narrow = width < kNarrowBelow;
    layout.cardWidth = narrow ? 54 : 62;
    layout.cardHeight = narrow ? 80 : 92;
    double step = 0.56 * layout.cardWidth;
    if (count > 1) {
        // Shrinks the step so the fan fits the width; the minimum step below still wins, and then
        // the margin is 0 and the fan starts at the left edge.
        step = std::min(step, (width - layout.cardWidth) / (count - 1));
    }
    layout.step = std::max(narrow ? kNarrowMinStep : kMinStep, step);
    layout.margin = std::max(0.0, (width - ((count - 1) * layout.step + layout.cardWidth)) / 2);
    layout.boxHeight = layout.cardHeight + kRoomAbove;
    return layout;
}

std::optional<int> OverlappingCardHand::hitIndex(const Layout& layout, double x) {
    if (layout.count == 0) {
        return std::nullopt;
    }
    const double local = x - layout.margin;
    // Positions from the last card's left edge to its right edge all belong to the last card.
    if (local < 0 || local > (layout.count - 1) * layout.step + layout.cardWidth) {
        return std::nullopt;
    }
    // With the example layout, x = 200 gives local 87.24 and index floor(2.51) = 2; local 350
    // gives floor(10.08) = 10, clamped to 9.
    const int index = static_cast<int>(std::floor(local / layout.step));
    return std::clamp(index, 0, layout.count - 1);
}

OverlappingCardHand::OverlappingCardHand(QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), ticker_(ticker), gestures_(new GestureArea(this, GestureArea::Axis::horizontal)) {
    // Fixed vertically with height for width, since the box height follows the card size, which
    // depends on the width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(gestures_, &GestureArea::tapUp, this, [this](QPointF at) { onTap(at.x()); });
    // A drag starts at the press and then updates at the current point, so both the card pressed
    // and the one reached join the sweep.
    connect(gestures_, &GestureArea::dragStarted, this, [this](QPointF origin, QPointF at) {
        onDragStart(origin.x());
        onDragUpdate(at.x());
    });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { onDragUpdate(at.x()); });
    connect(gestures_, &GestureArea::dragEnded, this, [this](QPointF, QPointF) { commitDrag(); });
    connect(gestures_, &GestureArea::dragCancelled, this, [this] { cancelDrag(); });
}

OverlappingCardHand::~OverlappingCardHand() = default;

int OverlappingCardHand::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(layoutFor(static_cast<int>(cards_.size()), width).boxHeight));
}

QSize OverlappingCardHand::sizeHint() const {
    // At least 200 px wide before the widget has a useful width.
    const int w = std::max(width(), 200);
    return QSize(w, heightForWidth(w));
}

void OverlappingCardHand::setHand(std::vector<DdzCard> cards, std::set<int> selectedIds, std::set<int> hintIds,
                                  bool chineseLabels) {
    const bool countChanged = cards.size() != cards_.size();
    cards_ = std::move(cards);
    selectedIds_ = std::move(selectedIds);
    hintIds_ = std::move(hintIds);
    chineseLabels_ = chineseLabels;
    // The height can change only with the count (empty or not); on a change the fixed height is
    // reset at once.
    if (countChanged) {
        updateGeometry();
        setFixedHeight(heightForWidth(width()));
    }
    placeCards(true);
}

double OverlappingCardHand::targetTop(int index) const {
    const int id = cards_[static_cast<std::size_t>(index)].id;
    // Tops: selected 0, hinted 10, others 18 px down.
    if (selectedIds_.contains(id)) {
        return 0;
    }
    return hintIds_.contains(id) ? 10 : 18;
}

void OverlappingCardHand::placeCards(bool animate) {
    const Layout now = layout();
    const std::size_t n = cards_.size();
    // New values start at their targets, so added cards appear in place rather than sliding in;
    // extra cards are removed from the end, keeping both vectors the same length as cards_.
    while (lefts_.size() < n) {
        const int index = static_cast<int>(lefts_.size());
        auto* left = new AnimatedValue(now.left(index), kMoveMs, Easing::easeOutCubic(), ticker_, this);
        auto* top = new AnimatedValue(targetTop(index), kMoveMs, Easing::easeOutCubic(), ticker_, this);
        connect(left, &AnimatedValue::changed, this, [this] { update(); });
        connect(top, &AnimatedValue::changed, this, [this] { update(); });
        lefts_.push_back(left);
        tops_.push_back(top);
    }
    while (lefts_.size() > n) {
        delete lefts_.back();
        delete tops_.back();
        lefts_.pop_back();
        tops_.pop_back();
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int index = static_cast<int>(i);
        if (animate) {
            lefts_[i]->animateTo(now.left(index));
            tops_[i]->animateTo(targetTop(index));
        } else {
            lefts_[i]->jumpTo(now.left(index));
            tops_[i]->jumpTo(targetTop(index));
        }
    }
    update();
}

QPointF OverlappingCardHand::shownPosition(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return QPointF(lefts_[i]->value(), tops_[i]->value());
}

void OverlappingCardHand::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    gestures_->setGeometry(rect());
    const int wanted = heightForWidth(width());
    // Crossing kNarrowBelow changes the card height, so the fixed height is reset, and only when
    // it differs.
    if (maximumHeight() != wanted) {
        setFixedHeight(wanted);
    }
    // A resize jumps cards into place instead of animating.
    placeCards(false);
}

void OverlappingCardHand::onTap(double x) {
    const auto index = hitIndex(layout(), x);
    if (!index) {
        return;
    }
    std::set<int> next = selectedIds_;
    const int id = cards_[static_cast<std::size_t>(*index)].id;
    // erase returns 0 for an absent id, so the card is added instead: a toggle.
    if (!next.erase(id)) {
        next.insert(id);
    }
    if (onSelectionChanged_) {
        onSelectionChanged_(next);
    }
}

void OverlappingCardHand::onDragStart(double x) {
    const auto index = hitIndex(layout(), x);
    if (!index) {
        return;
    }
    // The first card decides the sweep: starting on an unselected card selects, on a selected one
    // deselects.
    dragSelects_ = !selectedIds_.contains(cards_[static_cast<std::size_t>(*index)].id);
    dragIndices_ = {*index};
    update();
}

void OverlappingCardHand::onDragUpdate(double x) {
    const auto index = hitIndex(layout(), x);
    // insert().second is true only for a newly swept index, so repaints happen only when the sweep
    // reaches a new card.
    if (index && dragIndices_.insert(*index).second) {
        update();
    }
}

void OverlappingCardHand::commitDrag() {
    if (dragIndices_.empty()) {
        return;
    }
    std::set<int> next = selectedIds_;
    for (const int index : dragIndices_) {
        // Indices come from an earlier layout; any beyond the current hand are skipped.
        if (index < 0 || index >= static_cast<int>(cards_.size())) {
            continue;
        }
        const int id = cards_[static_cast<std::size_t>(index)].id;
        if (dragSelects_) {
            next.insert(id);
        } else {
            next.erase(id);
        }
    }
    // Cleared before the callback, so a setHand made from it paints no drag preview.
    dragIndices_.clear();
    update();
    if (onSelectionChanged_) {
        onSelectionChanged_(next);
    }
}

void OverlappingCardHand::cancelDrag() {
    dragIndices_.clear();
    update();
}

void OverlappingCardHand::paintEvent(QPaintEvent*) {
    if (cards_.empty()) {
        return;
    }
    QPainter painter(this);
    const Layout now = layout();
    // Bounded by both sizes, so a paint before placeCards has made values for every card draws
    // only those it has.
    for (std::size_t i = 0; i < cards_.size() && i < lefts_.size(); ++i) {
        const DdzCard& card = cards_[i];
        auto face = CartoonPlayingCard3D::faceOf(card, chineseLabels_, now.cardWidth, now.cardHeight, false);
        face.selected = selectedIds_.contains(card.id);
        face.hinted = hintIds_.contains(card.id);
        face.dragPreview = dragIndices_.contains(static_cast<int>(i));
        if (i + 1 < cards_.size()) {
            face.cornerRoom = now.step;  // the strip the next card leaves uncovered
        }
        // Faces are drawn through faces_, the FaceCache member shared across paints.
        faces_.paint(painter, QPointF(lefts_[i]->value(), tops_[i]->value()), face);
    }
}

}  // namespace tolvaren
