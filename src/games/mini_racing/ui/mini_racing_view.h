#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/mini_racing/logic/mini_racing_engine.h"

#include <optional>

namespace tolvaren {

// Mini racing: the framed road alone (0.56 : 1, no chip), three lanes. A tap
// down takes the lane under the finger (clamped to the road) with the tap
// sound; Left/A and Right/D (key-down only) move one lane, without sound;
// both in any state. The frame clock steps the engine and reports
// distance / 8 on every frame; the crash finishes the game as lost with
// that score. The road, kerbs and lane marks are painted once per size and
// palette.
class MiniRacingView : public SeededArcadeView<MiniRacingEngine> {
    Q_OBJECT

public:
    // The road is 0.56 as wide as it is long.
    static constexpr double kRoadWidth = 0.56 * MiniRacingEngine::kLength;

    explicit MiniRacingView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~MiniRacingView() override;

protected:
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    void pointAt(QPointF world) override;
    bool directionKey(GameDirection direction) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
};

}  // namespace tolvaren
