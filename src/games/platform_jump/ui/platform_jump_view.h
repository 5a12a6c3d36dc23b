#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/platform_jump/logic/platform_jump_engine.h"

#include <optional>

namespace tolvaren {

// Platform jump: the framed window alone (360 : 520, no chip). Taps and
// drags put the ball under the finger (clamped to 14 .. 346); Left/A and
// Right/D move it 24 units on key-down and key-repeat, wrapping across the
// sides (all in any state). The frame clock steps the engine, plays the tap
// sound on a bounce and reports climbed / 5 on every frame; dropping out of
// the window finishes the game as lost with that score. The sky and clouds
// are painted once per size and palette.
class PlatformJumpView : public SeededArcadeView<PlatformJumpEngine> {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 24;

    explicit PlatformJumpView(GameSessionController* controller, QWidget* parent = nullptr,
                              FrameTicker* ticker = nullptr);
    ~PlatformJumpView() override;

protected:
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    void pointAt(QPointF world) override;
    bool directionKey(GameDirection direction) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
};

}  // namespace tolvaren
