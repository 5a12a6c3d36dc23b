#pragma once

#include <QPointF>

#include <functional>
#include <optional>

class QObject;

namespace tolvaren {

class BoardBox;
class GestureArea;

// The pull-back drag of the cue and putter games: a drag that starts while
// `canPull` holds keeps where the finger went down and where it is now, in
// the board's world units; when the drag ends or is cancelled, `release`
// gets the pull (start minus current) and the pull is dropped. The board
// redraws on every change.
class PullBackDrag {
public:
    // Follows the drags on `gestures` over `board`, for as long as `context` lives.
    void attach(QObject* context, GestureArea* gestures, BoardBox* board, std::function<bool()> canPull,
                std::function<void(QPointF pull)> release);

    std::optional<QPointF> start() const { return start_; }
    std::optional<QPointF> current() const { return current_; }
    // Start minus current while a pull is under way.
    std::optional<QPointF> pull() const;
    void reset();

private:
    void begin(QPointF origin, QPointF at);
    void move(QPointF screen);
    void end();

    BoardBox* board_ = nullptr;
    std::function<bool()> canPull_;
    std::function<void(QPointF)> release_;
    std::optional<QPointF> start_;
    std::optional<QPointF> current_;
};

}  // namespace tolvaren
