#pragma once

#include "core/session/session_timer_source.h"
#include "games/memory_match/logic/memory_match_engine.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

namespace tolvaren {

class GameTimer;

class GameSessionController;
class SessionLink;
class MemoryMatchBoard;

// The memory game: the framed card grid alone, centred. A tap turns a card;
// the first of a pair taps, a match chimes and reports the score (the last
// one finishes the game as won), a mismatch sounds the error and turns both
// cards back 650 ms later on a one-shot timer of the session. A new
// restartNonce deals a fresh deck and drops a pending turn-back.
class MemoryMatchView : public QWidget {
    Q_OBJECT

public:
    // The board is at most this side (logical pixels).
    static constexpr int kMaxBoardSide = 440;
    static constexpr std::chrono::milliseconds kMismatchDelay{650};

    explicit MemoryMatchView(GameSessionController* controller, QWidget* parent = nullptr);
    ~MemoryMatchView() override;

    const MemoryMatchEngine& engine() const { return *engine_; }
    MemoryMatchBoard* board() const { return board_; }
    bool isHidePending() const;
    // Card i in view coordinates.
    QRect cardRect(int index) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void onTapCard(int index);
    void cancelHideTimer();
    void showEngine();
    void layoutBoard();
    std::optional<int> cardAt(const QPoint& point) const;

    SessionLink* link_;
    std::optional<MemoryMatchEngine> engine_;
    GameTimer* hideTimer_ = nullptr;  // child of the view, cancelled with it
    std::optional<int> pressedCard_;
    MemoryMatchBoard* board_ = nullptr;
};

}  // namespace tolvaren
