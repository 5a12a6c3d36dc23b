#pragma once

#include "games/basketball_shot/logic/basketball_shot_engine.h"
#include "games/common/kit/arcade_board_view.h"

#include <optional>

namespace tolvaren {

// Basketball shot: the throws-left line above the court (360 : 500, no
// frame). A swipe throws with its end velocity in pixels per second
// (× 0.45 across, × 0.72 up); a tap throws towards where the hoop is now
// (in any session status). The frame clock moves the hoop and the ball
// while the session plays; a basket plays the merge chime and reports the
// score; the tenth ball leaving the court finishes the game as won. The
// arena and the court arc are painted once per size and palette.
class BasketballShotView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kSwipeAcross = 0.45;
    static constexpr double kSwipeUp = 0.72;
    static constexpr double kTapAim = 1.1;
    static constexpr double kTapThrow = -760;

    explicit BasketballShotView(GameSessionController* controller, QWidget* parent = nullptr,
                                FrameTicker* ticker = nullptr);
    ~BasketballShotView() override;

    const BasketballShotEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    QString chipText() override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    void shoot(double vx, double vy);

    std::optional<BasketballShotEngine> engine_;
    std::optional<QPointF> dragStart_;
};

}  // namespace tolvaren
