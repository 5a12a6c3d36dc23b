#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/flying_bird/logic/flying_bird_engine.h"

#include <optional>

namespace tolvaren {

// Flying bird: the framed field alone (360 : 520, no chip). A tap down on
// the field, Space or Up (key-down only) flaps with the tap sound while the
// session plays. The frame clock steps the engine; a pair passed plays the
// merge chime and reports the score; the crash finishes the game as lost
// with the score. The sky and grass are painted once per size and palette.
class FlyingBirdView : public SeededArcadeView<FlyingBirdEngine> {
    Q_OBJECT

public:
    explicit FlyingBirdView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~FlyingBirdView() override;

protected:
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    void pointAt(QPointF world) override;
    // Flaps: a tap down, Space or Up.
    void actionKey() override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
};

}  // namespace tolvaren
