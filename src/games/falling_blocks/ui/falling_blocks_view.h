#pragma once

#include "games/falling_blocks/logic/falling_blocks_engine.h"
#include "games/falling_blocks/ui/falling_blocks_painter.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class BoardBox;
class CartoonDPad3D;
class GameSessionController;
class SessionLink;
class GameTimer;

// Falling blocks: the framed 10 × 20 well above an on-screen pad. Gravity is
// a one-shot timer re-armed with the engine's interval after every fall; it
// moves the piece only while the session plays. The pad's up turns, left and
// right move (whatever the status; the engine refuses them after the end),
// down hard-drops (while playing). Keys act on presses and repeats while
// playing: arrows and W/A/S/D move and turn, down/S steps down silently,
// Space hard-drops with a tap (a chime when rows clear). Every game ends as
// lost with the score. A new restartNonce starts afresh.
class FallingBlocksView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSizeF kMaxWell{330, 660};

    explicit FallingBlocksView(GameSessionController* controller, QWidget* parent = nullptr);
    ~FallingBlocksView() override;

    const FallingBlocksEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    CartoonDPad3D* pad() const { return pad_; }
    const GameTimer& gravity() const { return *gravity_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void scheduleTimer();
    void onGravity();
    void hardDrop();
    void moveBy(int delta);
    void turn();
    bool isPlaying() const;

    SessionLink* link_;
    std::optional<FallingBlocksEngine> engine_;
    FallingBlocksPainter painter_;
    BoardBox* board_ = nullptr;
    CartoonDPad3D* pad_ = nullptr;
    GameTimer* gravity_ = nullptr;
};

}  // namespace tolvaren
