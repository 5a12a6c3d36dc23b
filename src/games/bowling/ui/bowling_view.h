#pragma once

#include "games/bowling/logic/bowling_engine.h"
#include "games/common/kit/arcade_board_view.h"

#include <optional>

namespace tolvaren {

// Bowling: the frame and roll line above the framed lane (300 : 500).
// Dragging places the ball across the lane and the drag's end bowls it,
// curved by 0.15 of the end's sideways speed in pixels per second; a tap
// places the ball there and bowls it straight (in any session status). The
// frame clock rolls the ball while the session plays; falling pins play the
// merge chime and report the score; the tenth frame finishes the game as
// won. The arena and the lane are painted once per size and palette, the
// pins and the ball once per look and place within a pixel (sphere sprites).
class BowlingView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kCurvePerVelocity = 0.15;

    explicit BowlingView(GameSessionController* controller, QWidget* parent = nullptr,
                         FrameTicker* ticker = nullptr);
    ~BowlingView() override;

    const BowlingEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    bool chipOutdated(bool scored) const override;
    std::optional<ArcadeResult> result() const override;
    QString chipText() override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    void bowl(double curveVx);

    std::optional<BowlingEngine> engine_;
    int shownFrame_ = 0;
    int shownRoll_ = 0;
};

}  // namespace tolvaren
