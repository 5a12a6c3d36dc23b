#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/dino_run/logic/dino_run_engine.h"

#include <optional>

namespace tolvaren {

// Dino run: the framed field alone (460 : 240, at most 540 wide, no chip). A
// tap down on the field, Space or Up (key-down only) jumps with the tap
// sound while the session plays and the runner is on the ground. The frame
// clock steps the engine and reports distance / 10 on every frame; a cactus
// hit finishes the game as lost with that score. The sky and sand are
// painted once per size and palette.
class DinoRunView : public SeededArcadeView<DinoRunEngine> {
    Q_OBJECT

public:
    explicit DinoRunView(GameSessionController* controller, QWidget* parent = nullptr,
                         FrameTicker* ticker = nullptr);
    ~DinoRunView() override;

protected:
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    void pointAt(QPointF world) override;
    // Jumps: a tap down, Space or Up.
    void actionKey() override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
};

}  // namespace tolvaren
