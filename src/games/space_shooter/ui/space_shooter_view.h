#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/space_shooter/logic/space_shooter_engine.h"

#include <optional>

namespace tolvaren {

// Space shooter: the lives chip above the framed field (360 : 500). Taps and
// drags put the ship at the finger's x, Left/A and Right/D move it 22 units
// on key-down and key-repeat (all in any state). The frame clock steps the
// engine while the session plays; a destroyed enemy plays the merge chime
// and reports the score; the last life finishes the game as lost with the
// score. The night sky and its stars are painted once per size and palette.
// A daily session sends the day's enemies.
class SpaceShooterView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kKeyStep = 22;

    explicit SpaceShooterView(GameSessionController* controller, QWidget* parent = nullptr,
                              FrameTicker* ticker = nullptr);
    ~SpaceShooterView() override;

    const SpaceShooterEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    std::optional<int> lives() const override;
    void pointAt(QPointF world) override;
    bool directionKey(GameDirection direction) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    std::optional<SpaceShooterEngine> engine_;
};

}  // namespace tolvaren
