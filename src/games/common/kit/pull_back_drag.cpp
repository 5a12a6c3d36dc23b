/*
 * Turns drags on a gesture area into a pull vector in board world units. attach stores the board
 * and the callbacks and connects the area's four drag signals to begin, move and end. begin
 * records start and current only when canPull allows it and both points map onto the board. move
 * updates current only once a start exists, and end hands start minus current to release and then
 * clears both points. Each of these changes asks the board to redraw.
 */
#include "games/common/kit/pull_back_drag.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"

namespace tolvaren {

void PullBackDrag::attach(QObject* context, GestureArea* gestures, BoardBox* board, std::function<bool()> canPull,
                          std::function<void(QPointF pull)> release) {
    board_ = board;
    canPull_ = std::move(canPull);
    release_ = std::move(release);
    // The connections use `context` as receiver and capture `this`, so this object must outlive
    // `context`.
    QObject::connect(gestures, &GestureArea::dragStarted, context,
                     [this](QPointF origin, QPointF at) { begin(origin, at); });
    QObject::connect(gestures, &GestureArea::dragUpdated, context, [this](QPointF at, QPointF) { move(at); });
    QObject::connect(gestures, &GestureArea::dragEnded, context, [this](QPointF, QPointF) { end(); });
    QObject::connect(gestures, &GestureArea::dragCancelled, context, [this] { end(); });
}

std::optional<QPointF> PullBackDrag::pull() const {
    if (start_ && current_) {
        // Down at (10, 10) and now at (4, 16) gives a pull of (6, −6), pointing away from the
        // drag.
        return *start_ - *current_;
    }
    return std::nullopt;
}

void PullBackDrag::reset() {
    start_.reset();
    current_.reset();
}

void PullBackDrag::begin(QPointF origin, QPointF at) {
    if (!canPull_()) {
        return;
    }
    // The pull is measured from where the finger went down.
    const auto from = board_->toWorld(origin);
    const auto to = board_->toWorld(at);
    // If either point falls off the board, no start is kept, so later moves are ignored and end
    // releases nothing.
    if (from && to) {
        start_ = from;
        current_ = to;
        board_->update();
    }
}

void PullBackDrag::move(QPointF screen) {
    if (!start_) {
        return;
    }
    // A point off the board keeps the last current point.
    if (const auto world = board_->toWorld(screen)) {
        current_ = world;
        board_->update();
    }
}

void PullBackDrag::end() {
    if (const auto drawn = pull()) {
        release_(*drawn);
    }
    // Cleared after release, so neither a finished nor a cancelled drag carries into the next one.
    reset();
    board_->update();
}

}  // namespace tolvaren
