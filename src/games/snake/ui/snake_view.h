#pragma once

#include "core/input/game_direction.h"
#include "games/snake/logic/snake_engine.h"
#include "games/snake/ui/snake_painter.h"

#include <QWidget>

#include <array>
#include <chrono>
#include <optional>

namespace tolvaren {

class BoardBox;
class DPadKey3D;
class GameSessionController;
class SessionLink;
class GameTimer;
class SwipeRecognizer;

// Snake: the 16 × 16 board (at most 400 px, rounded) above four arrow keys
// (left; up above down; right). A periodic timer of the difficulty's period
// moves the snake while the session plays; arrows and W/A/S/D (key-down
// only), swipes over the whole view (buttons included) and the arrow keys
// steer. An apple plays the merge chime and reports the score; a collision
// ends the game as lost with the score. A new restartNonce starts afresh.
class SnakeView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardSide = 400;
    static constexpr double kBoardRadius = 16;
    // The step period by difficulty index (easy to expert).
    static constexpr std::array<int, 4> kPeriodMs{185, 145, 110, 85};

    explicit SnakeView(GameSessionController* controller, QWidget* parent = nullptr);
    ~SnakeView() override;

    const SnakeEngine& engine() const { return *engine_; }
    BoardBox* board() const { return board_; }
    DPadKey3D* key(GameDirection direction) const { return keys_[static_cast<std::size_t>(direction)]; }
    std::chrono::milliseconds period() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void steer(GameDirection direction);
    void tick();

    SessionLink* link_;
    std::optional<SnakeEngine> engine_;
    SnakePainter painter_;
    BoardBox* board_ = nullptr;
    std::array<DPadKey3D*, 4> keys_{};  // by GameDirection
    GameTimer* timer_ = nullptr;
    SwipeRecognizer* swipe_ = nullptr;
};

}  // namespace tolvaren
